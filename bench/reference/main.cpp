#include "fillwindow.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);

    FillWindow window;
    // Without a window manager showFullScreen() alone leaves the window at its
    // default size, so cover the screen explicitly as well.
    window.setGeometry(window.screen()->geometry());
    window.showFullScreen();

    return app.exec();
}
