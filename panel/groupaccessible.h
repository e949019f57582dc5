#pragma once

#include <QAccessibleWidget>
#include <QList>

// A named container of the panel, the screen window, or a plain area right
// inside it (the chooser's shield). Its members are its child widgets,
// except that a control's frame, which only draws the hover ring, is looked
// through: the swatches are siblings in one group, as radio buttons are. A
// child widget shown in a window of its own inside its parent's (where the
// compositor fills the background) stays a member, and has its parent as
// before: the toolkit would leave it out of the tree.
class GroupAccessible : public QAccessibleWidget
{
public:
    GroupAccessible(QWidget *group, QAccessible::Role role, const QString &name);

    // The panels named pu... that surround a picture or swatch.
    static bool isFrame(const QWidget *widget);

    QAccessibleInterface *parent() const override;
    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;

private:
    QList<QWidget *> members() const;

    QString m_name;
};
