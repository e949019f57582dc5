#include "idleinhibitor.h"

// Where the program knows no way to ask: the desktop's own idle rules apply.
std::vector<std::unique_ptr<IdleInhibitor>> IdleInhibitor::forWindow(QWidget *)
{
    return {};
}
