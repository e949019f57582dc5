#include "singleinstance.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QThread>
#include <QWidget>

#include <windows.h>

namespace {

// Named after the application id: one per user session ("Local\"), so
// another user logged in beside keeps their own.
std::wstring appName()
{
    return QGuiApplication::desktopFileName().toStdWString();
}

// Marks the first's window, so a later start finds it among all the desktop's.
const wchar_t WindowMark[] = L"BrivantoFirstWindow";

UINT activationMessage()
{
    static const UINT message = RegisterWindowMessageW((appName() + L".Activate").c_str());
    return message;
}

BOOL CALLBACK findMarked(HWND window, LPARAM found)
{
    if (!GetPropW(window, WindowMark))
        return TRUE;
    *reinterpret_cast<HWND *>(found) = window;
    return FALSE;
}

// Hears a later start's message on the first's window.
class ActivationFilter : public QAbstractNativeEventFilter
{
public:
    explicit ActivationFilter(SingleInstance *instance)
        : m_instance(instance)
    {
    }

    bool nativeEventFilter(const QByteArray &, void *message, qintptr *result) override
    {
        const auto *msg = static_cast<const MSG *>(message);
        if (msg->message != activationMessage())
            return false;
        emit m_instance->activationRequested(QByteArray());
        *result = 0;
        return true;
    }

private:
    SingleInstance *m_instance = nullptr;
};

} // namespace

struct SingleInstance::Private
{
    HANDLE mutex = nullptr;
    std::unique_ptr<ActivationFilter> filter;
};

SingleInstance::SingleInstance()
    : d(std::make_unique<Private>())
{
}

SingleInstance::~SingleInstance()
{
    if (d->filter)
        QCoreApplication::instance()->removeNativeEventFilter(d->filter.get());
    if (d->mutex)
        CloseHandle(d->mutex);
}

bool SingleInstance::handOverToFirst()
{
    d->mutex = CreateMutexW(nullptr, FALSE, (L"Local\\" + appName()).c_str());
    if (!d->mutex || GetLastError() != ERROR_ALREADY_EXISTS)
        return false;
    CloseHandle(d->mutex);
    d->mutex = nullptr;

    // The first may still be starting: its window comes within moments.
    HWND first = nullptr;
    const QDeadlineTimer deadline(10000);
    for (;;) {
        EnumWindows(findMarked, reinterpret_cast<LPARAM>(&first));
        if (first)
            break;
        if (deadline.hasExpired())
            return false;
        QThread::msleep(50);
    }
    // This start was just made by the user, so it may let another process
    // take the foreground; the first on its own may not.
    DWORD firstProcess = 0;
    GetWindowThreadProcessId(first, &firstProcess);
    AllowSetForegroundWindow(firstProcess);
    DWORD_PTR answer = 0;
    return SendMessageTimeoutW(first, activationMessage(), 0, 0, SMTO_ABORTIFHUNG, 10000, &answer) != 0;
}

void SingleInstance::serve(QWidget *window)
{
    if (d->filter)
        return;
    d->filter = std::make_unique<ActivationFilter>(this);
    QCoreApplication::instance()->installNativeEventFilter(d->filter.get());
    SetPropW(reinterpret_cast<HWND>(window->winId()), WindowMark, reinterpret_cast<HANDLE>(1));
}
