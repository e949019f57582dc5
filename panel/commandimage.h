#pragma once

#include "panelcontrol.h"

#include <QImage>

// A picture shown 1:1 in device pixels at the top-left of its box, so it stays
// sharp at any scale factor; whatever the picture leaves uncovered shows the parent.
class CommandImage : public PanelControl
{
    Q_OBJECT

public:
    enum class Box { SizedToPicture, Fixed };

    CommandImage(const QString &resource, Box box, QWidget *parent = nullptr);

    QImage picture() const { return m_picture; }
    // Keeps the picture at its pixel size for the current scale factor.
    void updateScale();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_picture;
    Box m_box = Box::SizedToPicture;
};
