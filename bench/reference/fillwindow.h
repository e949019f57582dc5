#pragma once

#include <QColor>
#include <QWidget>

// The plainest Qt Widgets way to fill the screen with a test colour. The
// benchmark compares brivanto against this to see what its own code costs.
class FillWindow : public QWidget
{
    Q_OBJECT

public:
    explicit FillWindow(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    int m_index = 0;
};
