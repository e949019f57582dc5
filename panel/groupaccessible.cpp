#include "groupaccessible.h"

#include <QWidget>

namespace {

QList<QWidget *> childWidgets(const QWidget *parent)
{
    QList<QWidget *> children;
    for (QObject *object : parent->children()) {
        auto *widget = qobject_cast<QWidget *>(object);
        if (widget && !widget->isWindow())
            children << widget;
    }
    return children;
}

} // namespace

GroupAccessible::GroupAccessible(QWidget *group, QAccessible::Role role, const QString &name)
    : QAccessibleWidget(group, role, name)
{
}

bool GroupAccessible::isFrame(const QWidget *widget)
{
    return widget && widget->objectName().startsWith(QLatin1String("pu"));
}

QList<QWidget *> GroupAccessible::members() const
{
    QList<QWidget *> members;
    for (QWidget *child : childWidgets(widget())) {
        if (isFrame(child))
            members << childWidgets(child);
        else
            members << child;
    }
    return members;
}

int GroupAccessible::childCount() const
{
    return int(members().size());
}

QAccessibleInterface *GroupAccessible::child(int index) const
{
    return QAccessible::queryAccessibleInterface(members().value(index));
}

int GroupAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    if (!child)
        return -1;
    return int(members().indexOf(qobject_cast<QWidget *>(child->object())));
}
