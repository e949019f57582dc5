#include "settingstrail.h"

// Settings are files here, kept off the disk: nothing to put back.
struct SettingsTrail::Before
{
};

SettingsTrail::SettingsTrail() = default;

SettingsTrail::~SettingsTrail() = default;
