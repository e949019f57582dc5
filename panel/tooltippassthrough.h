#pragma once

#include <QObject>

class QPoint;
class QSinglePointEvent;
class QWidget;

// Tooltips let the pointer through to what lies under them, as the desktop's
// own hint windows do: a pointer moved onto a tooltip is over the panel, and
// its moves reach the panel there (the tooltip goes away by itself soon after).
// On Wayland it also gives each tooltip the top-level it shows over.
class TooltipPassThrough : public QObject
{
    Q_OBJECT

public:
    // Installs the one application-wide instance; later calls do nothing.
    static void install();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit TooltipPassThrough(QObject *parent);

    static void giveParent(QWidget *tooltip);
    static void dropOtherTooltip(QWidget *widget);
    static QWidget *widgetUnderTooltip(const QPoint &globalPosition);
    static void passOn(const QSinglePointEvent &move);
};
