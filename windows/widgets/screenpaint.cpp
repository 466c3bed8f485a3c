#include "screenpaint.h"

#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <functional>

#if defined(VELUNA_HAVE_XCB)
#include <cstdlib>
#include <xcb/xcb.h>
#endif

namespace veluna {

namespace {

// Ends `loop` once the window system has exposed `window`. An expose that
// takes the window off the screen (a late one from an earlier hiding) does
// not count.
class ExposeWatch : public QObject {
public:
    ExposeWatch(QWindow *window, QEventLoop &loop) : window_(window), loop_(loop)
    {
        window_->installEventFilter(this);
    }
    ~ExposeWatch() override
    {
        if (window_)
            window_->removeEventFilter(this);
    }
    bool exposed() const { return exposed_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == window_ && event->type() == QEvent::Expose && window_->isExposed()) {
            exposed_ = true;
            loop_.quit();
        }
        return false;
    }

private:
    QPointer<QWindow> window_;
    QEventLoop &loop_;
    bool exposed_ = false;
};

// Waits until the server has carried out every request sent so far, the
// painted pixels included, without handling any event.
void reachServer()
{
#if defined(VELUNA_HAVE_XCB)
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    if (auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
        xcb_connection_t *connection = x11->connection();
        if (connection)
            std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    }
#endif
}

bool paintOnceExposed(QWidget *window, const std::function<void()> &change, std::chrono::milliseconds limit)
{
    window->winId(); // the native window exists, so that its expose can be watched
    QEventLoop loop;
    ExposeWatch watch(window->windowHandle(), loop);
    change();
    if (!watch.exposed()) {
        QTimer::singleShot(limit, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    window->repaint();
    reachServer();
    return watch.exposed();
}

} // namespace

bool showExposed(QWidget *window, std::chrono::milliseconds limit)
{
    return paintOnceExposed(window, [window] {
        window->show();
        window->raise();
    }, limit);
}

bool resizeExposed(QWidget *window, QSize size, std::chrono::milliseconds limit)
{
    // Only a window that grows has a part the window system must expose.
    const bool grows = size.width() > window->width() || size.height() > window->height();
    if (!window->isVisible() || !grows) {
        window->setFixedSize(size);
        return true;
    }
    return paintOnceExposed(window, [window, size] { window->setFixedSize(size); }, limit);
}

} // namespace veluna
