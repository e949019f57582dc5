#pragma once

#include <QByteArray>
#include <QObject>

class QWidget;

// Ends a launcher's startup feedback (its busy cursor) once the first frame is
// on screen. On X11 the toolkit does this itself when the window maps. On
// Wayland it hands the launcher's activation token to the compositor as soon
// as the window asks to be activated, before it has a frame, where
// compositors may drop it; so the token is held back until then. Qt 6.4.2,
// 6.8.2 and 6.11.2 all spend it before the first frame.
class LaunchFeedback : public QObject
{
    Q_OBJECT

public:
    // Takes the Wayland token out of the environment. Construct before the
    // application object exists.
    LaunchFeedback();

    // Activates `window` with the token once it is first exposed.
    void completeOnFirstFrame(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void complete();

    QByteArray m_token;
    QWidget *m_window = nullptr;
};
