#pragma once

namespace RuntimeFolder {

// The toolkit asks for the user's runtime folder while it starts and again
// when it opens a web page. Without XDG_RUNTIME_DIR it says so on stderr and
// creates a folder under the temporary one. This names a private folder that
// already exists instead, so nothing is said and nothing is created: the
// session's own /run/user/<uid>, else the home folder. Call it before the
// application object exists.
void provideIfUnset();

} // namespace RuntimeFolder
