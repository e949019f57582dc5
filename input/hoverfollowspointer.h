#pragma once

#include <QObject>

class QWidget;

// The toolkit sends every movement to the widget that got the press, whatever
// the button. Only a held left button keeps the pointer that way: while only
// the right or the middle button is held, movement goes to whatever is under
// the pointer, exactly as with no button held, so the hover frames follow it.
class HoverFollowsPointer : public QObject
{
    Q_OBJECT

public:
    // Watches the movements over `window`, a top-level widget, for as long as it lives.
    explicit HoverFollowsPointer(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_window = nullptr;
};
