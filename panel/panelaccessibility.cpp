#include "panelaccessibility.h"

#include "commandimage.h"
#include "groupaccessible.h"
#include "swatch.h"
#include "swatchaccessible.h"

#include <QAccessible>

namespace {

QAccessibleInterface *panelInterface(const QString &className, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget)
        return nullptr;
    const QString name = widget->objectName();
    if (className == QLatin1String("Swatch")) {
        auto *swatch = static_cast<Swatch *>(widget);
        return new SwatchAccessible(swatch, name == QLatin1String("pCustom") ? QStringLiteral("Choose Color")
                                                                                : QString());
    }
    if (className == QLatin1String("CommandImage")) {
        const QAccessible::Role role = name == QLatin1String("imgAbout") ? QAccessible::Link : QAccessible::PushButton;
        return new ControlAccessible(static_cast<CommandImage *>(widget), role);
    }
    if (className == QLatin1String("ControlPanel"))
        return new GroupAccessible(widget, QAccessible::Grouping, QStringLiteral("Control Panel"));
    if (className == QLatin1String("ColorPanel")) {
        if (name == QLatin1String("pColor"))
            return new GroupAccessible(widget, QAccessible::Grouping, QStringLiteral("Test Colors"));
        if (name == QLatin1String("panelMenu"))
            return new GroupAccessible(widget, QAccessible::ToolBar, QStringLiteral("Commands"));
        return nullptr;
    }
    // A plain top-level widget is the program's screen window; the toolkit
    // would present it as an anonymous client area. Its name is its title.
    if (className == QLatin1String("QWidget") && widget->isWindow() && !widget->parentWidget())
        return new GroupAccessible(widget, QAccessible::Window, QString());
    return nullptr;
}

} // namespace

namespace PanelAccessibility {

void install()
{
    QAccessible::installFactory(panelInterface);
}

} // namespace PanelAccessibility
