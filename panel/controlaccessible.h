#pragma once

#include <QAccessibleWidget>

class PanelControl;

// What assistive technology finds of a picture or swatch: a control of the
// given role that offers what its click does, and, where a double click does
// something of its own, that too as a second action.
class ControlAccessible : public QAccessibleWidget
{
public:
    ControlAccessible(PanelControl *control, QAccessible::Role role, const QString &doubleClickAction = {});

    // The control's frame only draws its hover ring; the control belongs to
    // the group around that.
    QAccessibleInterface *parent() const override;

    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;

protected:
    PanelControl *control() const;

private:
    QString m_doubleClickAction;
};
