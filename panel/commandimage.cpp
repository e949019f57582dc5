#include "commandimage.h"

#include <QPainter>
#include <cmath>

CommandImage::CommandImage(const QString &resource, Box box, QWidget *parent)
    : PanelControl(parent)
    , m_picture(resource)
    , m_box(box)
{
    updateScale();
}

void CommandImage::updateScale()
{
    const qreal ratio = devicePixelRatioF();
    m_picture.setDevicePixelRatio(ratio);
    if (m_box == Box::SizedToPicture)
        setFixedSize(int(std::ceil(m_picture.width() / ratio)), int(std::ceil(m_picture.height() / ratio)));
    update();
}

void CommandImage::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), m_picture);
}
