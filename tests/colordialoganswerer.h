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
            auto *dialog = qobject_cast<QColorDialog *>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible() || m_answered)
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
