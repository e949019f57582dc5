#pragma once

// On GNOME and other GTK desktops the toolkit takes the desktop's palette, fonts and dark preference
// from GTK 3 (Qt's GTK platform theme). When GTK opens its X display it asks
// OpenGL for the best visuals, unless another GTK program has left its answer
// on the root window, and so loads the GL driver: with Mesa's software
// rasteriser over 50 MB resident, most of it the LLVM compiler, in a program
// in which GTK draws nothing, not even a dialog. GTK's own switch for OpenGL
// skips the question; the palette, fonts and theme stay the desktop's. GTK 3
// on Wayland asks only when it draws with OpenGL, which it never does here.
namespace DesktopTheme {

// Turns GTK's OpenGL off while the toolkit starts, unless the user has chosen
// either way. Must run before the application object exists.
void skipGlProbe();

// Takes the switch out of the environment again once the first window is
// shown (GTK has read it by then), so that programs started from here, such
// as the browser, use OpenGL as usual.
void restoreEnvironment();

} // namespace DesktopTheme
