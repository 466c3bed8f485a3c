// The window manager asks the main window to close (as its × and Alt+F4
// do) while a command waits: on a real X server the request comes in while
// the command's box blocks the main window, where Qt alone would drop it.
// It is kept: the command ends with its box, a restore stops between its
// commands, and then the window closes.
#include "mainwindowshown.h"

#include "fixtures/memoryfixtures.h"
#include "support/pagerexample.h"

#include "app/closerequests.h"
#include "windows/widgets/qtmessageboxes.h"
#include "core/images/imagefile.h"
#include "core/images/memoryimages.h"
#include "windows/read/form3.h"
#include "line/clock.h"
#include "line/frame.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

namespace veluna::test {
namespace {

using namespace std::chrono_literals;

// What the window manager sends to a window whose × is pressed.
void askToClose(const QWidget &window)
{
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    const auto atom = [connection](const char *name) {
        auto *reply = xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, std::uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t found = reply ? reply->atom : XCB_ATOM_NONE;
        std::free(reply);
        return found;
    };
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = xcb_window_t(window.windowHandle()->winId());
    request.type = atom("WM_PROTOCOLS");
    request.data.data32[0] = atom("WM_DELETE_WINDOW");
    request.data.data32[1] = XCB_CURRENT_TIME;
    // Checked: sent before the wait goes on.
    std::free(xcb_request_check(connection, xcb_send_event_checked(connection, 0, request.window, XCB_EVENT_MASK_NO_EVENT,
                                                                   reinterpret_cast<const char *>(&request))));
    xcb_disconnect(connection);
}

class CloseWhileRunningOnScreen : public MainWindowShown<SteadyClock, QtMessageBoxes> {
protected:
    std::unique_ptr<KeptCloseRequests> kept;
    QStringList boxTexts;
    QTimer operatorAtTheBox;
    int requests = 0;

    void SetUp() override
    {
        MainWindowShown::SetUp();
        link.setSecond(500ms);
        kept = std::make_unique<KeptCloseRequests>(*main);
        qApp->installNativeEventFilter(kept.get());
        // The operator reads each box and presses 确定.
        QObject::connect(&operatorAtTheBox, &QTimer::timeout, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->windowHandle() || !box->windowHandle()->isExposed()
                || box->property("answered").toBool())
                return;
            box->setProperty("answered", true);
            boxTexts.append(box->text());
            QTimer::singleShot(300, box, [box] { box->button(QMessageBox::Ok)->click(); });
        });
        operatorAtTheBox.start(20);
    }
    void TearDown() override { qApp->removeNativeEventFilter(kept.get()); }

    // The host: answers (or not), and the window manager asks the main
    // window to close while request `closeAt` waits.
    void hostAnswering(bool answers, int closeAt)
    {
        port.onRequest = [this, answers, closeAt](const QByteArray &request) {
            if (++requests == closeAt)
                askToClose(*main);
            if (answers)
                port.arriveAfter(50ms, frame::reply(std::uint8_t(request[4])));
        };
    }
};

TEST_F(CloseWhileRunningOnScreen, APagerWriteShowsItsBoxThenTheWindowCloses)
{
    if (windowManager() == QLatin1String("none"))
        GTEST_SKIP() << "no window manager to ask";
    fillPager3Example(*main);
    hostAnswering(false, 1);
    QTest::mouseClick(main->Command1, Qt::LeftButton);
    EXPECT_EQ(boxTexts, QStringList{"超时没有返回数据!!"});
    EXPECT_TRUE(QTest::qWaitFor([this] { return !main->isVisible(); }, 3000)) << "the kept close carried out";
}

TEST_F(CloseWhileRunningOnScreen, ARestoreStopsBetweenCommandsThenTheWindowCloses)
{
    if (windowManager() == QLatin1String("none"))
        GTEST_SKIP() << "no window manager to ask";
    takeFromFile(images, ImageKind::Host, readMemoryFixture(kFullHost));
    QTest::mouseClick(main->Command12, Qt::LeftButton);
    auto *reader = main->findChild<form3 *>();
    ASSERT_NE(reader, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(reader));
    hostAnswering(true, 2);
    QTest::mouseClick(reader->Command8, Qt::LeftButton);
    EXPECT_LE(requests, 3) << "the series stopped between commands";
    ASSERT_EQ(boxTexts.size(), 2); // the question and the summary
    EXPECT_TRUE(boxTexts[1].startsWith("恢复到主机已取消。")) << boxTexts[1].toStdString();
    EXPECT_TRUE(QTest::qWaitFor([this] { return !main->isVisible(); }, 3000)) << "the kept close carried out";
}

} // namespace
} // namespace veluna::test
