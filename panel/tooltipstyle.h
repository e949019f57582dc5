#pragma once

#include <QProxyStyle>

// The panel's tooltips: they come up after half a second of rest rather than
// the toolkit's longer default, and are drawn in the desktop's tooltip
// colours (the toolkit's tooltip palette: on Windows the system colours for
// tooltip background and text) with a plain frame of the text colour.
//
// The Windows visual style would draw them with its theme's own background
// and text colour instead; Wine's light theme gives grey text there (A6A6A6)
// on white, which is hard to read.
class TooltipStyle : public QProxyStyle
{
    Q_OBJECT

public:
    static constexpr int WakeUpDelayMs = 500;

    static TooltipStyle *instance();

    int styleHint(StyleHint hint, const QStyleOption *option = nullptr, const QWidget *widget = nullptr,
                  QStyleHintReturn *returnData = nullptr) const override;
    void polish(QWidget *widget) override;
    using QProxyStyle::polish;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;

protected:
    // Gives the program's tooltips this style too.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static bool isTooltip(const QWidget *widget);
};
