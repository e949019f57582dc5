#pragma once

#include <QObject>

#include <memory>
#include <vector>

class IdleInhibitor;
class QWidget;

// Keeps the desktop from dimming, blanking or locking the screen for
// idleness while the test colour fills it alone: the panel hidden, and the
// window active and not minimised. Looking for one faint pixel takes
// minutes without a key pressed. With the panel up the desktop's own rules
// apply, so a forgotten program still lets the screen sleep.
class ScreenAwake : public QObject
{
    Q_OBJECT

public:
    // Follows `window` and `panel`, one of its children, by their events.
    ScreenAwake(QWidget *window, QWidget *panel);
    ~ScreenAwake() override;

    bool isHeld() const { return m_held; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void update();

    QWidget *m_window = nullptr;
    QWidget *m_panel = nullptr;
    // Asked for when first needed: a run that never hides the panel asks the
    // desktop nothing.
    std::vector<std::unique_ptr<IdleInhibitor>> m_inhibitors;
    bool m_asked = false;
    bool m_held = false;
};
