#include "panelaccessibility.h"

#include "commandimage.h"
#include "groupaccessible.h"
#include "swatch.h"
#include "swatchaccessible.h"

#include <QAccessible>
#include <QCoreApplication>

namespace {

QString translated(const char *text)
{
    return QCoreApplication::translate("PanelAccessibility", text);
}

QAccessibleInterface *panelInterface(const QString &className, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget)
        return nullptr;
    const QString name = widget->objectName();
    if (className == QLatin1String("Swatch")) {
        auto *swatch = static_cast<Swatch *>(widget);
        return new SwatchAccessible(swatch, name == QLatin1String("pCustom") ? translated(QT_TRANSLATE_NOOP("PanelAccessibility", "Choose Color"))
                                                                                : QString());
    }
    if (className == QLatin1String("CommandImage")) {
        const QAccessible::Role role = name == QLatin1String("imgAbout") ? QAccessible::Link : QAccessible::PushButton;
        return new ControlAccessible(static_cast<CommandImage *>(widget), role);
    }
    if (className == QLatin1String("ControlPanel"))
        return new GroupAccessible(widget, QAccessible::Grouping, translated(QT_TRANSLATE_NOOP("PanelAccessibility", "Control Panel")));
    if (className == QLatin1String("ColorPanel")) {
        if (name == QLatin1String("pColor"))
            return new GroupAccessible(widget, QAccessible::Grouping, translated(QT_TRANSLATE_NOOP("PanelAccessibility", "Test Colors")));
        if (name == QLatin1String("panelMenu"))
            return new GroupAccessible(widget, QAccessible::ToolBar, translated(QT_TRANSLATE_NOOP("PanelAccessibility", "Commands")));
        return nullptr;
    }
    if (className == QLatin1String("QWidget")) {
        // A plain top-level widget is the program's screen window; the toolkit
        // would present it as an anonymous client area. Its name is its title.
        if (widget->isWindow() && !widget->parentWidget())
            return new GroupAccessible(widget, QAccessible::Window, QString());
        // A plain area right inside it, such as the embedded chooser's
        // shield: the toolkit's own client area, but where it becomes a
        // window of its own it keeps the screen window as its parent.
        if (QWidget *parent = widget->parentWidget(); parent && !parent->parentWidget())
            return new GroupAccessible(widget, QAccessible::Client, QString());
    }
    return nullptr;
}

} // namespace

namespace PanelAccessibility {

void install()
{
    QAccessible::installFactory(panelInterface);
}

} // namespace PanelAccessibility
