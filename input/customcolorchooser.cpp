#include "customcolorchooser.h"

#include "windowframe.h"

#include <QEvent>
#include <QLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QRect>
#include <QScreen>
#include <QSettings>
#include <QWidget>
#include <QWindow>
#include <algorithm>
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
    if (m_scroller)
        m_scroller->removeEventFilter(this);
    delete m_dialog;
    delete m_scroller;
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

QSize CustomColorChooser::scrolledSize(const QSize &dialog, const QSize &room, int bar)
{
    bool across = dialog.width() > room.width();
    bool down = dialog.height() > room.height();
    // One scroll bar can take the room that makes the other needed.
    across = across || (down && dialog.width() + bar > room.width());
    down = down || (across && dialog.height() + bar > room.height());
    return QSize(std::min(dialog.width() + (down ? bar : 0), room.width()),
                 std::min(dialog.height() + (across ? bar : 0), room.height()));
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
        m_dialogFlags = m_dialog->windowFlags();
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
    const bool scrolled = isScrolled();
    if (watched == m_dialog || (scrolled && watched == m_scroller)) {
        // A window manager frames the dialog only once it is mapped, and the
        // frame is what is placed: so again once the manager has activated it.
        if (event->type() == QEvent::Show && watched == m_dialog) {
            m_shownSize = scrolled ? m_scroller->size() : m_dialog->size();
            place();
            m_awaitingFrame = !m_embedded;
        } else if (event->type() == QEvent::WindowActivate && m_awaitingFrame) {
            m_awaitingFrame = false;
            place();
        } else if (event->type() == QEvent::Close && watched == m_scroller) {
            // Closed by the window manager: as the dialog's own window would be.
            m_dialog->reject();
            event->ignore();
            return true;
        }
    }
    if (isShieldInput(watched, event))
        return true;
    return QObject::eventFilter(watched, event);
}

void CustomColorChooser::place()
{
    const bool scrolled = isScrolled();
    QWidget *shown = scrolled ? static_cast<QWidget *>(m_scroller) : m_dialog.data();
    if (m_embedded) {
        shown->move(placement(m_shield->rect(), shown->size()));
        // A window would take the keyboard when shown; inside one, it is given.
        m_dialog->setFocus(Qt::ActiveWindowFocusReason);
        return;
    }
    QScreen *screen = m_owner->screen();
    QWindow *window = shown->windowHandle();
    if (!screen || !window)
        return;
    if (scrolled)
        m_dialog->setFocus(Qt::ActiveWindowFocusReason);
    const QMargins frame = WindowFrame::margins(window);
    const QPoint frameTopLeft = placement(screen->geometry(), m_shownSize.grownBy(frame));
    // The dialog's own area goes inside the frame; set on the widget, so that
    // showing the dialog does not put back an older position.
    shown->setGeometry(QRect(frameTopLeft + QPoint(frame.left(), frame.top()), m_shownSize));
}

QRect CustomColorChooser::room() const
{
    if (m_embedded)
        return m_owner->rect();
    QScreen *screen = m_owner->screen();
    return screen ? screen->geometry().adjusted(0, 0, -FrameAllowance, -FrameAllowance) : QRect();
}

void CustomColorChooser::fitInto(const QRect &room)
{
    const bool scrolled = isScrolled();
    m_dialog->ensurePolished();
    if (QLayout *layout = m_dialog->layout())
        layout->activate();
    const QSize size = m_dialog->sizeHint().expandedTo(m_dialog->minimumSizeHint());
    const bool fits = room.isEmpty() || (size.width() <= room.width() && size.height() <= room.height());
    if (fits) {
        if (scrolled) {
            m_scroller->takeWidget();
            m_dialog->setParent(m_embedded ? m_shield.data() : m_owner, m_dialogFlags);
        }
        return;
    }
    if (!m_scroller) {
        // The dialog's own title, so the window reads as the dialog would.
        m_scroller = m_embedded ? new QScrollArea(m_shield) : new QScrollArea(m_owner);
        m_scroller->setObjectName(QStringLiteral("ColorDialog1Scroller"));
        if (!m_embedded) {
            m_scroller->setWindowFlags(Qt::Dialog);
            m_scroller->setWindowModality(Qt::ApplicationModal);
        }
        m_scroller->setFrameShape(QFrame::NoFrame);
        m_scroller->setWindowTitle(m_dialog->windowTitle());
        m_scroller->installEventFilter(this);
    }
    if (!scrolled) {
        m_dialog->setParent(nullptr, Qt::Widget);
        // A window paints its background; a widget in a scroll area must be told to.
        m_dialog->setAutoFillBackground(true);
        m_scroller->setWidget(m_dialog);
    }
    const int bar = m_scroller->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_scroller);
    m_scroller->resize(scrolledSize(size, room.size(), bar));
}

bool CustomColorChooser::isScrolled() const
{
    return m_scroller && m_scroller->widget() == m_dialog;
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
    fitInto(room());
    const bool scrolled = isScrolled();
    if (scrolled) {
        m_scroller->ensureVisible(0, 0);
        m_scroller->show();
    }
    const bool confirmed = dialog->exec() == QDialog::Accepted;
    if (scrolled)
        m_scroller->hide();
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
