#pragma once
// The window manager's request to close the main window (its × or Alt+F4)
// while a command runs. Qt drops a close request for a window that a modal
// window blocks, and a command's message boxes and a restore's progress
// block the main window; so the request is taken here, before Qt sees it,
// and kept for when the command ends. At other times Qt handles it.
#include <QAbstractNativeEventFilter>
#include <cstdint>

namespace veluna {

class Form1;

class KeptCloseRequests : public QAbstractNativeEventFilter {
public:
    // Does nothing off X11.
    explicit KeptCloseRequests(Form1 &window);
    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    Form1 &window_;
    std::uint32_t protocols_ = 0;    // WM_PROTOCOLS
    std::uint32_t deleteWindow_ = 0; // WM_DELETE_WINDOW
};

} // namespace veluna
