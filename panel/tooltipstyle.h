#pragma once

#include <QProxyStyle>

// The panel's tooltips come up after half a second of rest rather than the
// toolkit's longer default.
class TooltipStyle : public QProxyStyle
{
    Q_OBJECT

public:
    static constexpr int WakeUpDelayMs = 500;

    static TooltipStyle *instance();

    int styleHint(StyleHint hint, const QStyleOption *option = nullptr, const QWidget *widget = nullptr,
                  QStyleHintReturn *returnData = nullptr) const override;
};
