#include "tooltipstyle.h"

#include <QApplication>
#include <QPointer>

TooltipStyle *TooltipStyle::instance()
{
    static QPointer<TooltipStyle> style;
    if (!style) {
        style = new TooltipStyle;
        // Owned by the application so it outlives every widget that uses it.
        style->setParent(qApp);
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
