/*
 * Paints a captioned colour rectangle and keeps two separate states: the mark, stored in the font,
 * and the current flag, reported to assistive technology. Setting one does not change the other,
 * so callers must set both.
 */
#include "swatch.h"

#include <QAccessible>
#include <QPainter>

Swatch::Swatch(const QString &caption, const QColor &color, QWidget *parent)
    : PanelControl(parent)
    , m_caption(caption)
    , m_color(color)
{
    // Qt no longer clears the background first, so paintEvent() has to fill the whole rectangle.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Swatch::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    update();
}

void Swatch::setCaptionColor(const QColor &color)
{
    m_captionColor = color;
    update();
}

bool Swatch::isMarked() const
{
    return font().bold() && font().underline();
}

void Swatch::setMarked(bool on)
{
    // Only weight and underline change; the rest of the font stays as it is.
    QFont f = font();
    f.setBold(on);
    f.setUnderline(on);
    setFont(f);
}

void Swatch::setCurrent(bool on)
{
    if (on == m_current)
        return;
    m_current = on;
    // Assistive technology reports the current swatch as checked.
    QAccessible::State changed;
    // This bit says which state changed, not its new value, so it is set on switching off too.
    changed.checked = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

void Swatch::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_color);
    painter.setPen(m_captionColor);
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, m_caption);
}
