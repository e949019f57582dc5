#pragma once

#include <QByteArray>
#include <QObject>

#include <memory>

class QWidget;

// One running program for the user's session. A second start (a double
// click on a launcher, an impatient second click) would stack a second
// full-screen window whose Escape seems to reset the screen; instead it hands
// over to the first, which comes forward as it was, and ends.
//
// Over the session bus the first owns the application id as a well-known name
// and serves org.freedesktop.Application there; a later start calls Activate
// with the launcher's activation token. Where no bus runs, none is started
// and nothing is written: two may run. On Windows a named mutex marks the
// first and the later start lets its window take the foreground.
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    // Keeps the launcher's activation token for a hand-over: the toolkit
    // takes it out of the environment. Construct before the application
    // object exists.
    SingleInstance();
    ~SingleInstance() override;

    // After the application object exists, before any window: true when an
    // earlier start runs and has taken the request to come forward, so this
    // one ends. Otherwise this one is the first from now on.
    bool handOverToFirst();
    // The first's window, which later starts bring forward.
    void serve(QWidget *window);

    // Raises and activates `window`, with the activation token or startup id
    // a later start was given (empty: none), so that the desktop lets it
    // take the focus from whatever has it now.
    static void bringForward(QWidget *window, const QByteArray &token);

signals:
    // A later start asks for the window, with its launcher's token.
    void activationRequested(const QByteArray &token);

private:
    struct Private;
    std::unique_ptr<Private> d;
};
