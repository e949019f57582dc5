#pragma once

#include <QAccessibleWidget>
#include <QList>

// A named container of the panel. Its members are its child widgets, except
// that a control's frame, which only draws the hover ring, is looked through:
// the swatches are siblings in one group, as radio buttons are.
class GroupAccessible : public QAccessibleWidget
{
public:
    GroupAccessible(QWidget *group, QAccessible::Role role, const QString &name);

    // The panels named pu... that surround a picture or swatch.
    static bool isFrame(const QWidget *widget);

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;

private:
    QList<QWidget *> members() const;
};
