#pragma once

#include "keycap.h"
#include "panelcontrol.h"

#include <QImage>
#include <optional>

// A picture shown one image pixel to one device pixel at the top-left of its
// box, in the drawing made for the scale factor, so it stays sharp and whole
// at any scale; whatever the picture leaves uncovered shows the parent.
class CommandImage : public PanelControl
{
    Q_OBJECT

public:
    enum class Box { SizedToPicture, Fixed };

    CommandImage(const QString &resource, Box box, QWidget *parent = nullptr);
    // A key cap with its label in the user's language, sized to its picture.
    explicit CommandImage(KeyCap::Key key, QWidget *parent = nullptr);

    // The drawing shown at the current scale factor, in device pixels.
    QImage picture() const { return m_picture; }
    // The picture's size on the 1x grid, which follows a translated label.
    QSize designedSize() const { return m_designedSize; }
    // Picks the drawing for the current scale factor.
    void updateScale();
    // Shown at this fraction of its designed size (a panel shrunk to fit).
    void setLayoutScale(qreal scale);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QImage drawing(qreal drawnScale);

    QString m_resource;
    std::optional<KeyCap::Key> m_key;
    QSize m_designedSize;
    QImage m_picture;
    qreal m_drawnScale = 0;
    qreal m_wantedScale = 0;
    qreal m_layoutScale = 1;
    Box m_box = Box::SizedToPicture;
};
