// A launcher as a desktop's would be: a window of its own that, at a key
// press, asks the compositor for an activation token for a program it starts,
// and prints it ("none" when none came). A key, not a click: Qt hands on the
// click after its release has come in, and a token made with the release's
// serial names no input that GNOME Shell lets activate.

#include "nativewayland.h"

#include <QGuiApplication>
#include <QPainter>
#include <QRasterWindow>

#include <cstdio>

class LauncherWindow : public QRasterWindow
{
protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(QRect(QPoint(), size()), QColor(0, 128, 128)); }

    void keyPressEvent(QKeyEvent *) override
    {
        const QByteArray token = NativeWayland::activationToken(this);
        std::printf("%s\n", token.isEmpty() ? "none" : token.constData());
        std::fflush(stdout);
    }
};

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    LauncherWindow window;
    window.setTitle(QStringLiteral("Launcher"));
    window.resize(1200, 700);
    window.show();
    return app.exec();
}
