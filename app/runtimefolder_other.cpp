#include "runtimefolder.h"

namespace RuntimeFolder {

// Only the freedesktop.org platforms have a runtime folder.
void provideIfUnset()
{
}

} // namespace RuntimeFolder
