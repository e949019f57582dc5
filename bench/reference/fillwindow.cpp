/*
 * Keeps an index into a fixed colour table: Right advances it and schedules a repaint, and the
 * paint handler fills the exposed area with the current entry.
 */
#include "fillwindow.h"

#include <QKeyEvent>
#include <QPainter>

#include <array>

namespace {
const std::array<QColor, 6> colors{QColor(0, 0, 0),   QColor(255, 255, 255), QColor(255, 0, 0),
                                   QColor(0, 255, 0), QColor(0, 0, 255),     QColor(204, 204, 0)};
}

FillWindow::FillWindow(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
}

void FillWindow::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), colors[m_index]);
}

void FillWindow::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Right:
        // Wraps after the last colour: (5 + 1) % 6 is 0.
        m_index = (m_index + 1) % int(colors.size());
        update();
        break;
    case Qt::Key_Escape:
        close();
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}
