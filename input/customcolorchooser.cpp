#include "customcolorchooser.h"

#include "windowframe.h"

#include <QEvent>
#include <QRect>
#include <QScreen>
#include <QSettings>
#include <QWidget>
#include <QWindow>
#include <array>

CustomColorChooser::CustomColorChooser(QWidget *owner)
    : QObject(owner)
    , m_owner(owner)
{
    keepSettingsOffDisk();
}

void CustomColorChooser::keepSettingsOffDisk()
{
#ifdef Q_OS_WIN
    // Angle brackets are not allowed in Windows file names.
    const QString nowhere = QStringLiteral("C:/<brivanto keeps no settings>");
#else
    // Nothing can exist below a character device, not even for root.
    const QString nowhere = QStringLiteral("/dev/null/brivanto");
#endif
    QSettings::setDefaultFormat(QSettings::IniFormat);
    for (const auto format : {QSettings::NativeFormat, QSettings::IniFormat}) {
        QSettings::setPath(format, QSettings::UserScope, nowhere);
        QSettings::setPath(format, QSettings::SystemScope, nowhere);
    }
}

QPoint CustomColorChooser::placement(const QRect &screen, const QSize &dialog)
{
    return {screen.x() + (screen.width() - dialog.width()) / 2, screen.y() + (screen.height() - dialog.height()) / 3};
}

QColorDialog *CustomColorChooser::ensureDialog()
{
    if (!m_dialog) {
        m_dialog = new QColorDialog(m_owner);
        m_dialog->setObjectName(QStringLiteral("ColorDialog1"));
        // The toolkit's own dialog, so the user slots behave the same everywhere.
        m_dialog->setOption(QColorDialog::DontUseNativeDialog);
        // Placed when shown, once its layout has settled on a size.
        m_dialog->installEventFilter(this);
    }
    return m_dialog;
}

bool CustomColorChooser::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_dialog) {
        // A window manager frames the dialog only once it is mapped, and the
        // frame is what is placed: so again once the manager has activated it.
        if (event->type() == QEvent::Show) {
            place();
            m_awaitingFrame = true;
        } else if (event->type() == QEvent::WindowActivate && m_awaitingFrame) {
            m_awaitingFrame = false;
            place();
        }
    }
    return QObject::eventFilter(watched, event);
}

void CustomColorChooser::place()
{
    QScreen *screen = m_owner->screen();
    QWindow *window = m_dialog->windowHandle();
    if (!screen || !window)
        return;
    const QMargins frame = WindowFrame::margins(window);
    const QPoint frameTopLeft = placement(screen->geometry(), m_dialog->size().grownBy(frame));
    // The dialog's own area goes inside the frame; set on the widget, so that
    // showing the dialog does not put back an older position.
    m_dialog->setGeometry(QRect(frameTopLeft + QPoint(frame.left(), frame.top()), m_dialog->size()));
}

QColor CustomColorChooser::choose(const QColor &current)
{
    QColorDialog *dialog = ensureDialog();
    dialog->setCurrentColor(current);

    // "Add to Custom Colors" writes the slots at once; a cancel must undo that.
    std::array<QColor, 16> savedSlots;
    for (int i = 0; i < int(savedSlots.size()); ++i)
        savedSlots[std::size_t(i)] = QColorDialog::customColor(i);

    const bool confirmed = dialog->exec() == QDialog::Accepted;
    if (!confirmed) {
        for (int i = 0; i < int(savedSlots.size()); ++i)
            QColorDialog::setCustomColor(i, savedSlots[std::size_t(i)]);
    }
    m_owner->activateWindow();
    return confirmed ? dialog->selectedColor() : current;
}
