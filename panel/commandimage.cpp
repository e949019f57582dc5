#include "commandimage.h"

#include "picturescale.h"

#include <QEvent>
#include <QPainter>
#include <cmath>

CommandImage::CommandImage(const QString &resource, Box box, QWidget *parent)
    : PanelControl(parent)
    , m_resource(resource)
    , m_designedSize(QImage(resource).size())
    , m_box(box)
{
    updateScale();
}

CommandImage::CommandImage(KeyCap::Key key, QWidget *parent)
    : PanelControl(parent)
    , m_resource(QStringLiteral(":/brivanto/") + KeyCap::fileName(key))
    , m_key(key)
    , m_designedSize(KeyCap::designedSize(key))
{
    updateScale();
}

QImage CommandImage::drawing(qreal drawnScale)
{
    // English shows the pictures drawn ahead; a translated label is drawn now.
    if (m_key) {
        const QString label = KeyCap::label(*m_key);
        if (label != KeyCap::englishLabel(*m_key)) {
            const KeyCap::Picture picture = KeyCap::draw(*m_key, drawnScale, label);
            m_designedSize.setWidth(picture.designedWidth);
            return picture.image;
        }
    }
    return QImage(PictureScale::fileName(m_resource, drawnScale));
}

void CommandImage::setLayoutScale(qreal scale)
{
    if (scale == m_layoutScale)
        return;
    m_layoutScale = scale;
    updateScale();
}

void CommandImage::updateScale()
{
    const qreal ratio = devicePixelRatioF();
    const qreal wanted = ratio * m_layoutScale;
    const qreal drawnScale = PictureScale::drawnScaleFor(wanted);
    if (drawnScale != m_drawnScale || wanted != m_wantedScale) {
        m_picture = drawing(drawnScale);
        // Below the smallest drawing, the one picture that is shrunk.
        if (drawnScale > wanted * (1 + 1e-6))
            m_picture = m_picture.scaled((QSizeF(m_picture.size()) * wanted / drawnScale).toSize().expandedTo({1, 1}),
                                         Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // The reader takes "@2x" in a name as a ratio; this picture is painted in device pixels.
        m_picture.setDevicePixelRatio(1);
        m_drawnScale = drawnScale;
        m_wantedScale = wanted;
    }
    if (m_box == Box::SizedToPicture)
        setFixedSize(int(std::ceil(m_picture.width() / ratio)), int(std::ceil(m_picture.height() / ratio)));
    update();
}

bool CommandImage::event(QEvent *event)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    // A fractional Wayland scale arrives after the window is shown, on the same screen.
    if (event->type() == QEvent::DevicePixelRatioChange)
        updateScale();
#endif
    return PanelControl::event(event);
}

void CommandImage::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QTransform toDevice = painter.deviceTransform();
    if (toDevice.type() > QTransform::TxScale) {
        // No whole device pixels to land on under a rotation: fill the box.
        painter.drawImage(QRectF(QPointF(0, 0), QSizeF(m_picture.size()) / devicePixelRatioF()), m_picture);
        return;
    }
    // At a fractional scale the box's corner may fall inside a device pixel.
    // Put on the nearest whole one here, the picture is copied as it is,
    // whatever the painter would make of a fractional corner.
    const QPointF corner = toDevice.map(QPointF(0, 0));
    const QPointF shift(std::round(corner.x()) - corner.x(), std::round(corner.y()) - corner.y());
    const qreal sx = toDevice.m11();
    const qreal sy = toDevice.m22();
    painter.setWorldTransform(QTransform(1 / sx, 0, 0, 1 / sy, shift.x() / sx, shift.y() / sy), true);
    painter.drawImage(QPointF(0, 0), m_picture);
}
