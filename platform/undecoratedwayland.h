#pragma once

// Qt's Wayland plugin asks its OpenGL buffer integration whether it can draw
// window frames, and so loads EGL and the GL driver when the first window is
// shown: tens of megabytes resident (a software rasteriser with its compiler
// where there is no GPU) in a program that never draws with OpenGL. None of
// its windows has a client-drawn frame anyway: the screen window is frameless
// and on Wayland the colour chooser is drawn inside it. The toolkit's own
// switch for frames skips the question. Qt 6.8 and later no longer load the
// driver for it (the same libraries and the same peak memory with and
// without the switch, seen with 6.8.2 and 6.11.2), so there it is left alone.
namespace UndecoratedWayland {

// Turns client-drawn frames off with a Qt before 6.8, unless the user has
// chosen either way. Must run before the application object exists.
void skipFrameProbe();

// Takes the switch out of the environment again once the first window is
// shown (the toolkit has read it by then), so that programs started from here,
// such as the browser, draw their frames as usual.
void restoreEnvironment();

} // namespace UndecoratedWayland
