#pragma once

#include "panelcontrol.h"

#include <QColor>

// A test-colour swatch: a rectangle of its colour with a centred caption.
// The swatch of the current colour is marked by a bold, underlined caption;
// the caption font is the only record of the mark.
class Swatch : public PanelControl
{
    Q_OBJECT

public:
    Swatch(const QString &caption, const QColor &color, QWidget *parent = nullptr);

    QString caption() const { return m_caption; }
    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    QColor captionColor() const { return m_captionColor; }
    void setCaptionColor(const QColor &color);

    bool isMarked() const;
    void setMarked(bool on);

    // Whether this swatch's colour is the one on screen. It follows the mark,
    // except at start, where Black is shown but nothing is marked yet.
    bool isCurrent() const { return m_current; }
    void setCurrent(bool on);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_caption;
    QColor m_color;
    QColor m_captionColor = Qt::white;
    bool m_current = false;
};
