#include "startupvariable.h"

#include <QByteArray>
#include <QtGlobal>

void StartupVariable::set()
{
    if (qEnvironmentVariableIsSet(m_name))
        return;
    qputenv(m_name, QByteArray(m_value));
    m_setHere = true;
}

void StartupVariable::restore()
{
    if (m_setHere)
        qunsetenv(m_name);
    m_setHere = false;
}
