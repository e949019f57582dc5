#include "settingstrail.h"

#include <QColorDialog>
#include <QSettings>
#include <QStringList>
#include <QVariantMap>

namespace {

// Where the dialog's QSettings(UserScope, "QtProject") keeps the slots, key by
// key below the user's Software key.
const QStringList SlotsKey = {QStringLiteral("QtProject"), QStringLiteral("OrganizationDefaults"),
                              QStringLiteral("Qt"), QStringLiteral("customColors")};

QString registryPath(qsizetype depth)
{
    return (QStringList{QStringLiteral("HKEY_CURRENT_USER\\Software")} + SlotsKey.mid(0, depth)).join(u'\\');
}

// The dialog has read another program's slots from the registry by now; they
// start white in every run, as where the settings are kept off the disk.
void startWhite()
{
    for (int i = 0; i < QColorDialog::customCount(); ++i)
        QColorDialog::setCustomColor(i, Qt::white);
}

} // namespace

struct SettingsTrail::Before
{
    // The first key of the path that did not exist, or -1 when all did.
    qsizetype firstMissing = -1;
    QVariantMap slotValues;
};

SettingsTrail::SettingsTrail()
    : m_before(std::make_unique<Before>())
{
    for (qsizetype depth = 0; depth < SlotsKey.size() && m_before->firstMissing < 0; ++depth) {
        const QSettings parent(registryPath(depth), QSettings::NativeFormat);
        if (!parent.childGroups().contains(SlotsKey[depth], Qt::CaseInsensitive))
            m_before->firstMissing = depth;
    }
    if (m_before->firstMissing < 0) {
        const QSettings stored(registryPath(SlotsKey.size()), QSettings::NativeFormat);
        for (const QString &key : stored.childKeys())
            m_before->slotValues.insert(key, stored.value(key));
    }
    startWhite();
}

SettingsTrail::~SettingsTrail()
{
    if (m_before->firstMissing >= 0) {
        QSettings parent(registryPath(m_before->firstMissing), QSettings::NativeFormat);
        parent.remove(SlotsKey[m_before->firstMissing]);
        return;
    }
    QSettings stored(registryPath(SlotsKey.size()), QSettings::NativeFormat);
    stored.remove(QString());
    for (auto it = m_before->slotValues.cbegin(); it != m_before->slotValues.cend(); ++it)
        stored.setValue(it.key(), it.value());
}
