#include "sessionbus.h"

// Elsewhere the toolkit starts no bus of its own.
void SessionBus::keepFromAutolaunching() {}
