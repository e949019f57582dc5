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

CustomColorChooser::~CustomColorChooser()
{
    // The dialog writes its slots as it goes: before the trail is put back.
    // Unwatched first: a half-destroyed dialog is no QColorDialog any more.
    if (m_dialog)
        m_dialog->removeEventFilter(this);
    if (m_shield)
        m_shield->removeEventFilter(this);
    delete m_dialog;
    delete m_shield;
    m_settingsTrail.reset();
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
        m_settingsTrail = std::make_unique<SettingsTrail>();
        if (m_embedded) {
            m_shield = new QWidget(m_owner);
            m_shield->hide();
            m_shield->installEventFilter(this);
            emit shieldCreated(m_shield);
            m_dialog = new QColorDialog(m_shield);
            m_dialog->setWindowFlags(Qt::Widget);
            m_dialog->setAutoFillBackground(true);
        } else {
            m_dialog = new QColorDialog(m_owner);
        }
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
            m_shownSize = m_dialog->size();
            place();
            m_awaitingFrame = !m_embedded;
        } else if (event->type() == QEvent::WindowActivate && m_awaitingFrame) {
            m_awaitingFrame = false;
            place();
        }
    }
    if (isShieldInput(watched, event))
        return true;
    return QObject::eventFilter(watched, event);
}

void CustomColorChooser::place()
{
    if (m_embedded) {
        m_dialog->move(placement(m_shield->rect(), m_dialog->size()));
        // A window would take the keyboard when shown; inside one, it is given.
        m_dialog->setFocus(Qt::ActiveWindowFocusReason);
        return;
    }
    QScreen *screen = m_owner->screen();
    QWindow *window = m_dialog->windowHandle();
    if (!screen || !window)
        return;
    const QMargins frame = WindowFrame::margins(window);
    const QPoint frameTopLeft = placement(screen->geometry(), m_shownSize.grownBy(frame));
    // The dialog's own area goes inside the frame; set on the widget, so that
    // showing the dialog does not put back an older position.
    m_dialog->setGeometry(QRect(frameTopLeft + QPoint(frame.left(), frame.top()), m_shownSize));
}

bool CustomColorChooser::isShieldInput(QObject *watched, QEvent *event) const
{
    if (watched != m_shield)
        return false;
    // Also what the dialog leaves unhandled, on its way up to the owner.
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
        return true;
    default:
        return false;
    }
}

QColor CustomColorChooser::choose(const QColor &current)
{
    QColorDialog *dialog = ensureDialog();
    dialog->setCurrentColor(current);

    // "Add to Custom Colors" writes the slots at once; a cancel must undo that.
    std::array<QColor, 16> savedSlots;
    for (int i = 0; i < int(savedSlots.size()); ++i)
        savedSlots[std::size_t(i)] = QColorDialog::customColor(i);

    if (m_embedded) {
        m_shield->setGeometry(m_owner->rect());
        m_shield->raise();
        m_shield->show();
    }
    const bool confirmed = dialog->exec() == QDialog::Accepted;
    if (!confirmed) {
        for (int i = 0; i < int(savedSlots.size()); ++i)
            QColorDialog::setCustomColor(i, savedSlots[std::size_t(i)]);
    }
    if (m_embedded) {
        m_shield->hide();
        m_owner->setFocus(Qt::ActiveWindowFocusReason);
    }
    m_owner->activateWindow();
    return confirmed ? dialog->selectedColor() : current;
}
