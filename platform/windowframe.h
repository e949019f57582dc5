#pragma once

#include <QMargins>

class QWindow;

namespace WindowFrame {

// The window manager's frame around `window` as the window system has it now,
// in the window's own pixels. The toolkit's figure can lag behind: on X11 it
// refreshes it only when the window is configured again.
QMargins margins(QWindow *window);

} // namespace WindowFrame
