#pragma once

#include <QColor>
#include <QWidget>

// A plain rectangle of one colour, optionally with a 1-pixel raised bevel.
// The containers and the hover frames of the control panel are all of this kind.
class ColorPanel : public QWidget
{
    Q_OBJECT

public:
    // A raised bevel's edges as the usual light desktop theme draws them. They
    // frame fixed colours, so a dark theme's edges would read as a dark outline.
    static const QColor BevelHighlight;
    static const QColor BevelShadow;

    explicit ColorPanel(QWidget *parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    void setRaisedBevel(bool on);
    // Containers reset the hover frames when the pointer crosses their own area.
    void setTracksPointer(bool on);

signals:
    void pointerMoved();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    QColor m_color = Qt::black;
    bool m_raisedBevel = false;
};
