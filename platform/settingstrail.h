#pragma once

#include <memory>

// The colour dialog writes its sixteen slots to the toolkit's "QtProject"
// settings when it goes away. Where those settings are files they are pointed
// away from the disk beforehand (CustomColorChooser::keepSettingsOffDisk);
// where they are the registry, which cannot be pointed elsewhere, this notes
// what is there and puts it back once the dialog is gone.
class SettingsTrail
{
public:
    // Before any colour dialog exists, and only when one is about to: on the
    // registry even reading the dialog's settings creates their key.
    SettingsTrail();
    // After the last colour dialog is gone.
    ~SettingsTrail();

    SettingsTrail(const SettingsTrail &) = delete;
    SettingsTrail &operator=(const SettingsTrail &) = delete;

private:
    struct Before;
    std::unique_ptr<Before> m_before;
};
