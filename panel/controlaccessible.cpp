#include "controlaccessible.h"

#include "groupaccessible.h"
#include "panelcontrol.h"

ControlAccessible::ControlAccessible(PanelControl *control, QAccessible::Role role, const QString &doubleClickAction)
    : QAccessibleWidget(control, role)
    , m_doubleClickAction(doubleClickAction)
{
}

PanelControl *ControlAccessible::control() const
{
    return static_cast<PanelControl *>(widget());
}

QAccessibleInterface *ControlAccessible::parent() const
{
    QWidget *parent = widget()->parentWidget();
    if (GroupAccessible::isFrame(parent))
        parent = parent->parentWidget();
    return QAccessible::queryAccessibleInterface(parent);
}

QStringList ControlAccessible::actionNames() const
{
    QStringList names{pressAction()};
    if (!m_doubleClickAction.isEmpty())
        names << m_doubleClickAction;
    return names;
}

void ControlAccessible::doAction(const QString &actionName)
{
    // A hidden control cannot be clicked either.
    if (!widget()->isVisible())
        return;
    // Queued, so the action runs from the event loop like a real click and the
    // caller has its answer at once, even when the action opens a modal dialog.
    PanelControl *target = control();
    if (actionName == pressAction()) {
        QMetaObject::invokeMethod(target, &PanelControl::clicked, Qt::QueuedConnection);
    } else if (!m_doubleClickAction.isEmpty() && actionName == m_doubleClickAction) {
        // The first press of a double click is a click of its own.
        QMetaObject::invokeMethod(target, &PanelControl::clicked, Qt::QueuedConnection);
        QMetaObject::invokeMethod(target, &PanelControl::doubleClicked, Qt::QueuedConnection);
    }
}
