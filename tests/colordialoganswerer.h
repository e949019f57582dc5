#pragma once

#include <QApplication>
#include <QColorDialog>
#include <QObject>
#include <QTimer>
#include <functional>

// Answers the colour dialog once it is up, from a timer, while whatever opened
// it runs the dialog's own modal loop. A dialog still open after the answer
// is rejected, so a failed check never leaves it up.
class ColorDialogAnswerer : public QObject
{
public:
    explicit ColorDialogAnswerer(std::function<void(QColorDialog *)> answer)
        : m_answer(std::move(answer))
    {
        connect(&m_poll, &QTimer::timeout, this, [this] {
            if (m_answered)
                return;
            // A window of its own, or a child of the screen window where the
            // chooser is embedded.
            QColorDialog *dialog = nullptr;
            for (QWidget *widget : QApplication::allWidgets()) {
                if (auto *candidate = qobject_cast<QColorDialog *>(widget); candidate && candidate->isVisible())
                    dialog = candidate;
            }
            if (!dialog)
                return;
            m_answered = true;
            m_answer(dialog);
            if (dialog->isVisible())
                dialog->reject();
        });
        m_poll.start(10);
    }

    bool answered() const { return m_answered; }

private:
    std::function<void(QColorDialog *)> m_answer;
    QTimer m_poll;
    bool m_answered = false;
};
