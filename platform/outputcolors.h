#pragma once

#include <QObject>

class QWindow;
class ScreenBackground;

// A desktop that manages colour takes a window's pixel values as sRGB and
// converts them into the screen's own gamut. On a wide-gamut screen the red
// test colour then lights green and blue subpixels too, and a stuck one of
// those hides in it. Attached to a window, this tells the compositor that
// the window's values are already in the encoding of the output it is on,
// so they reach the screen unchanged: FF0000 drives the red subpixels alone.
// It follows the window to another output, and the output to a new profile.
class OutputColors : public QObject
{
    Q_OBJECT

public:
    // Call before the window's first frame: a compositor may take the
    // window's encoding from its first frame on only. Null where nothing
    // converts the window's values or nothing can be asked (X11, a
    // compositor without colour management); they reach the screen as
    // they are there anyway. With `background`, whatever it shows the
    // colour on and the windows shown through it carry the same encoding.
    static OutputColors *attachTo(QWindow *window, ScreenBackground *background = nullptr);

protected:
    explicit OutputColors(QWindow *window);
};
