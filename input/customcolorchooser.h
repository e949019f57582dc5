#pragma once

#include "settingstrail.h"

#include <QColor>
#include <QColorDialog>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QScrollArea>
#include <QSize>

#include <memory>


class QRect;
class QSize;
class QWidget;

// Runs the toolkit's own colour dialog for the custom test colour. The dialog
// is made on first use, so it costs nothing at start. Its sixteen user slots
// live only as long as the run and only keep what the user confirmed.
class CustomColorChooser : public QObject
{
    Q_OBJECT

public:
    explicit CustomColorChooser(QWidget *owner);
    ~CustomColorChooser() override;

    // Runs the dialog modally and returns its colour afterwards, which on
    // cancel is still `current`.
    QColor choose(const QColor &current);

    QColorDialog *dialog() const { return m_dialog; }

    // Shows the dialog inside the owner's window instead of as a window of
    // its own: for desktops that neither place a program's windows nor hand
    // the keyboard to a dialog over a full-screen window (Wayland). Still
    // modal: the rest of the owner takes no input while it is open. Set
    // before the first choose().
    void setEmbedded(bool embedded) { m_embedded = embedded; }
    bool isEmbedded() const { return m_embedded; }
    // What covers the owner under an embedded dialog, the dialog inside it;
    // null until the first choose().
    QWidget *shield() const { return m_shield; }

    // Where the dialog does not fit, it is shown in this scroll area, the
    // window of its own or the part of the shield that is placed in its stead;
    // null until the dialog first does not fit.
    QScrollArea *scroller() const { return m_scroller; }

    // Centred across the screen, top at a third of the height left over.
    static QPoint placement(const QRect &screen, const QSize &dialog);
    // The size of a view of `dialog` within `room`, with a scroll bar
    // `bar` pixels thick wherever the dialog does not fit.
    static QSize scrolledSize(const QSize &dialog, const QSize &room, int bar);
    // Logical pixels left for a window manager's title bar and borders.
    static constexpr int FrameAllowance = 40;

    // The colour dialog keeps its slots in a "QtProject" settings file. This
    // points every settings file of the process at a place that can be neither
    // read nor written, so nothing is picked up from or left behind on disk.
    // Must run before any colour dialog exists.
    static void keepSettingsOffDisk();

signals:
    // An embedded dialog's shield was made, hidden; the dialog follows.
    void shieldCreated(QWidget *shield);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QColorDialog *ensureDialog();
    void place();
    // The room the dialog has: the screen, or the owner where embedded.
    QRect room() const;
    // Shows the dialog in the scroll area where it does not fit the room,
    // as itself where it does.
    void fitInto(const QRect &room);
    // The dialog is shown in the scroll area now, not as itself.
    bool isScrolled() const;
    bool isShieldInput(QObject *watched, QEvent *event) const;

    // Made with the dialog, which is when the toolkit first touches its
    // settings; put back after the dialog is gone.
    std::unique_ptr<SettingsTrail> m_settingsTrail;
    QWidget *m_owner = nullptr;
    // Covers the owner under an embedded dialog and takes its input.
    QPointer<QWidget> m_shield;
    QPointer<QColorDialog> m_dialog;
    QPointer<QScrollArea> m_scroller;
    Qt::WindowFlags m_dialogFlags;
    bool m_embedded = false;
    bool m_awaitingFrame = false;
    // The dialog's laid-out size when shown. Qt 6.8 shrinks a dialog for a
    // moment to its unpolished 100x30 when it moves it to another monitor.
    QSize m_shownSize;
};
