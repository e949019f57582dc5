#include "tooltipstyle.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>
#include <QToolTip>
#include <qdrawutil.h>

TooltipStyle *TooltipStyle::instance()
{
    static QPointer<TooltipStyle> style;
    if (!style) {
        style = new TooltipStyle;
        // Owned by the application so it outlives every widget that uses it.
        style->setParent(qApp);
        qApp->installEventFilter(style);
    }
    return style;
}

int TooltipStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                            QStyleHintReturn *returnData) const
{
    if (hint == SH_ToolTip_WakeUpDelay)
        return WakeUpDelayMs;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

void TooltipStyle::polish(QWidget *widget)
{
    QProxyStyle::polish(widget);
    // The base style may have put its theme's text colour in.
    if (isTooltip(widget))
        widget->setPalette(QToolTip::palette());
}

void TooltipStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                 const QWidget *widget) const
{
    if (element != PE_PanelTipLabel) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    const QBrush background = option->palette.toolTipBase();
    qDrawPlainRect(painter, option->rect, option->palette.toolTipText().color(), 1, &background);
}

bool TooltipStyle::eventFilter(QObject *watched, QEvent *event)
{
    // A tooltip is polished as it is made, before it is shown: the style is
    // in place when the polish reaches the widget itself. The toolkit gives
    // a tooltip no parent on Windows, so it cannot be told whose it is; the
    // panel's controls are the only ones with tooltips.
    if (event->type() == QEvent::Polish && watched->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(watched);
        if (isTooltip(widget) && widget->style() != this)
            widget->setStyle(this);
    }
    return QProxyStyle::eventFilter(watched, event);
}

bool TooltipStyle::isTooltip(const QWidget *widget)
{
    return widget && widget->windowType() == Qt::ToolTip && widget->inherits("QTipLabel");
}
