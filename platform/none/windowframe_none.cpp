#include "windowframe.h"

#include <QWindow>

namespace WindowFrame {

QMargins margins(QWindow *window)
{
    return window->frameMargins();
}

} // namespace WindowFrame
