#pragma once
// What the screen tests share: the pixels on the X server, the window
// manager's frames, and screenshots to look at.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QString>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace veluna::test {

// The window manager the tier runs under ("openbox", "twm", "none").
inline QString windowManager()
{
    const QString wm = qEnvironmentVariable("VELUNA_SCREEN_WM");
    return wm.isEmpty() ? QStringLiteral("none") : wm;
}

// The pixels the X server holds under a rectangle of the screen (logical
// pixels), as device pixels.
inline QImage grabScreen(QRect logical)
{
    QScreen *screen = QGuiApplication::primaryScreen();
    return screen->grabWindow(0, logical.x(), logical.y(), logical.width(), logical.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

inline QImage grabScreen()
{
    return grabScreen(QGuiApplication::primaryScreen()->geometry());
}

// Keeps a grab where VELUNA_SCREENSHOTS names a folder.
inline void keepShot(const QImage &image, const QString &name)
{
    const QString folder = qEnvironmentVariable("VELUNA_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    const QString scale = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1"));
    const QSize screen = QGuiApplication::primaryScreen()->size();
    image.save(QStringLiteral("%1/%2-%3-%4x%5-x%6.png")
                   .arg(folder, name, windowManager())
                   .arg(screen.width())
                   .arg(screen.height())
                   .arg(scale));
}

// Dark pixels (writing) in a grab: where they are and the bands of rows
// they fill (a band per line of text).
struct Ink {
    QRect box;                              // bounding box of the dark pixels
    std::vector<std::pair<int, int>> bands; // first and last row of each band
};

inline bool isDark(QRgb pixel)
{
    return qGray(pixel) < 128;
}

inline Ink inkOf(const QImage &image)
{
    Ink ink;
    int bandStart = -1;
    for (int y = 0; y < image.height(); ++y) {
        bool dark = false;
        for (int x = 0; x < image.width(); ++x) {
            if (isDark(image.pixel(x, y))) {
                dark = true;
                ink.box |= QRect(x, y, 1, 1);
            }
        }
        if (dark && bandStart < 0)
            bandStart = y;
        if (!dark && bandStart >= 0) {
            ink.bands.emplace_back(bandStart, y - 1);
            bandStart = -1;
        }
    }
    if (bandStart >= 0)
        ink.bands.emplace_back(bandStart, image.height() - 1);
    return ink;
}

// The share of pixels of a grab that have (nearly) this colour.
inline double shareOf(const QImage &image, QColor colour)
{
    long same = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            same += std::abs(pixel.red() - colour.red()) <= 4 && std::abs(pixel.green() - colour.green()) <= 4
                    && std::abs(pixel.blue() - colour.blue()) <= 4;
        }
    return image.isNull() ? 0 : double(same) / (double(image.width()) * image.height());
}

// The dark pixels of one band of rows of a grab.
inline QRect inkOfRows(const QImage &image, int first, int last)
{
    QRect box;
    for (int y = first; y <= last; ++y)
        for (int x = 0; x < image.width(); ++x)
            if (isDark(image.pixel(x, y)))
                box |= QRect(x, y, 1, 1);
    return box;
}

// Shows a window and waits until it is on the screen and the window manager
// has framed and placed it.
inline bool showSettled(QWidget *window)
{
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        return false;
    QTest::qWait(windowManager() == QLatin1String("none") ? 50 : 300);
    return true;
}

// The window an X window hangs from: the root window for one that no
// window manager has framed.
struct XParent {
    xcb_window_t parent = 0;
    xcb_window_t root = 0;
};

inline XParent xParentOf(const QWidget *window)
{
    XParent found;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return found;
    xcb_connection_t *connection = x11->connection();
    xcb_query_tree_reply_t *reply =
        xcb_query_tree_reply(connection, xcb_query_tree(connection, xcb_window_t(window->winId())), nullptr);
    if (reply) {
        found = {reply->parent, reply->root};
        std::free(reply);
    }
    return found;
}

// Device pixels of a length in logical pixels.
inline int devicePixels(int logical)
{
    return qRound(logical * QGuiApplication::primaryScreen()->devicePixelRatio());
}

} // namespace veluna::test
