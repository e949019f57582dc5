#include "customcolorchooser.h"

#include <QEvent>
#include <QRect>
#include <QScreen>
#include <QSettings>
#include <QWidget>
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
    if (watched == m_dialog && event->type() == QEvent::Show) {
        if (QScreen *screen = m_owner->screen())
            m_dialog->move(placement(screen->geometry(), m_dialog->frameGeometry().size()));
    }
    return QObject::eventFilter(watched, event);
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
