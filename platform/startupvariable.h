#pragma once

// A variable the toolkit reads only while it starts, set for that time alone:
// not where the user has set it either way, and taken out again once the
// toolkit has read it, so that programs started from here (the browser) see
// the environment as it was.
class StartupVariable
{
public:
    StartupVariable(const char *name, const char *value)
        : m_name(name)
        , m_value(value)
    {
    }

    // Must run before the application object exists.
    void set();
    void restore();

private:
    const char *m_name = nullptr;
    const char *m_value = nullptr;
    bool m_setHere = false;
};
