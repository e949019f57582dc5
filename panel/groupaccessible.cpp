/*
 * Answers accessibility queries about a container from its live widget tree. members() rebuilds
 * its list on each call, and childCount(), child() and indexOfChild() all read that list, so their
 * indexes agree while the tree stays unchanged. A widget whose native window is nested in another
 * is treated as a plain child when parent, name, state and members are worked out.
 */
#include "groupaccessible.h"

#include <QWidget>
#include <QWindow>

namespace {

bool insideParentWindow(const QWidget *widget)
{
    // The native handle exists only once the window has been created; until then the widget counts
    // as an ordinary window.
    return widget->isWindow() && widget->parentWidget() && widget->windowHandle()
           && widget->windowHandle()->parent();
}

QList<QWidget *> childWidgets(const QWidget *parent)
{
    QList<QWidget *> children;
    for (QObject *object : parent->children()) {
        auto *widget = qobject_cast<QWidget *>(object);
        if (widget && (!widget->isWindow() || insideParentWindow(widget)))
            children << widget;
    }
    return children;
}

} // namespace

GroupAccessible::GroupAccessible(QWidget *group, QAccessible::Role role, const QString &name)
    : QAccessibleWidget(group, role, name)
    , m_name(name)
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
        // A frame gives up its place to its own child widgets: two frames holding one swatch each,
        // plus a label, make three members.
        if (isFrame(child))
            members << childWidgets(child);
        else
            members << child;
    }
    return members;
}

QAccessibleInterface *GroupAccessible::parent() const
{
    if (insideParentWindow(widget()))
        return QAccessible::queryAccessibleInterface(widget()->parentWidget());
    return QAccessibleWidget::parent();
}

QString GroupAccessible::text(QAccessible::Text t) const
{
    // Named as a child widget is, not after a window's title (Qt 6.11 gives
    // an untitled window the program's name).
    if (t == QAccessible::Name && insideParentWindow(widget()))
        return m_name.isEmpty() ? widget()->accessibleName() : m_name;
    return QAccessibleWidget::text(t);
}

QAccessible::State GroupAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    // Sized and placed by the program alone, as a child widget is.
    if (insideParentWindow(widget())) {
        state.sizeable = false;
        state.movable = false;
    }
    return state;
}

int GroupAccessible::childCount() const
{
    return int(members().size());
}

QAccessibleInterface *GroupAccessible::child(int index) const
{
    // value() yields null for an index out of range, and the answer is then null too.
    return QAccessible::queryAccessibleInterface(members().value(index));
}

int GroupAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    if (!child)
        return -1;
    return int(members().indexOf(qobject_cast<QWidget *>(child->object())));
}
