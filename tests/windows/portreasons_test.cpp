// Why a port cannot be opened, each cause made for real: the box keeps its
// sentence and names the cause on a line under it, the status row in
// short, in either language.
#include "support/ptypair.h"
#include "support/toolparts.h"

#include "core/texts/language.h"
#include "line/qtlineport.h"
#include "windows/main/form1.h"
#include "windows/widgets/listcombo.h"

#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace veluna::test {
namespace {

// Provokes real failures to open a port, through pseudo-terminals, a plain file, file permissions
// and a closed TCP port, and compares what the window says about them. The test first prepares the
// obstacles, which must stay in place while the cases run, then types each port into the window
// and presses the button in Chinese and in English. For each press it checks the sentence in the
// box, the detail line recorded beside it and the short form in the status row. The user id here
// is the one a test running as root takes on to be refused.
constexpr uid_t kNobody = 65534;

// A loopback port nobody listens on.
QString closedNetworkPort()
{
    QTcpServer server;
    // No port number is given, so the system picks a free one.
    server.listen(QHostAddress::LocalHost);
    // Read before close(), after which the server reports 0.
    const quint16 number = server.serverPort();
    server.close();
    return QStringLiteral("tcp://127.0.0.1:%1").arg(number);
}

class PortReasons : public ::testing::Test, protected RealLineTool {
protected:
    // A member of the derived class, so it is destroyed before the link, boxes and images of the
    // base that it was built on.
    std::unique_ptr<Form1> window;
    QTemporaryDir dir;

    void SetUp() override
    {
        window = std::make_unique<Form1>(link, boxes, images);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    // The cases end in English, and the language would otherwise stay installed for the tests that
    // follow.
    void TearDown() override { installLanguage(Language::Chinese); }

    // Types `port` and presses 打开, with `around` wrapped round the press.
    void open(const QString &port, const std::function<void(const std::function<void()> &)> &around = {})
    {
        boxes.clear();
        // With the old text selected, the first key typed replaces it; otherwise the new name
        // would be added to the last one.
        window->Combo5->lineEdit()->selectAll();
        QTest::keyClicks(window->Combo5->lineEdit(), port);
        const auto press = [this] { QTest::mouseClick(window->Command15, Qt::LeftButton); };
        // An empty std::function tests false and must not be called, so without a wrapper the
        // press is made directly.
        around ? around(press) : press();
    }
};

TEST_F(PortReasons, EachCauseIsNamedUnderTheSentence)
{
    PtyPair held;
    // Must outlive the loop, since the port is in use as long as this holds it. The holder is this
    // very process, so the expected texts name its own program and process id.
    QtLinePort holder; // another opener of the device, holding its lock
    holder.open({.kind = PortName::Kind::Device, .device = held.devicePath(), .text = held.devicePath()});
    const QString plainFile = dir.filePath(QStringLiteral("not-a-line"));
    // Opening for writing creates the file, and the temporary closes it again at the end of the
    // statement. An empty file is enough, as it exists and can be opened but is no terminal.
    QFile(plainFile).open(QIODevice::WriteOnly);
    PtyPair guarded;
    // Only root may open it: the test opens it as nobody where it is root,
    // and else takes its own rights away.
    const bool root = ::geteuid() == 0;
    ::chmod(guarded.devicePath().toLocal8Bit().constData(), root ? 0600 : 0);
    // Changes the effective user alone and just for the press. The real user stays root, which is
    // what allows the change back; the remaining steps need root's rights again. The lambda
    // returns nothing, as the ASSERT macros require, and a failed one leaves the lambda, not the
    // test.
    const auto asNobody = [root](const std::function<void()> &press) {
        if (root)
            ASSERT_EQ(::seteuid(kNobody), 0);
        press();
        if (root)
            ASSERT_EQ(::seteuid(0), 0);
    };
    const QString network = closedNetworkPort();
    const QString program = QCoreApplication::applicationName();

    // In the texts for the held lock, arg() with two strings fills %1 and %2 in one pass, and the
    // next arg() puts the process id into %3, the lowest marker left.
    const struct {
        const char *what;
        QString port;
        std::function<void(const std::function<void()> &)> around;
        QString chinese, chineseStatus, english, englishStatus;
    } cases[] = {
        {"a missing path", QStringLiteral("/dev/veluna-missing"), {}, QStringLiteral("/dev/veluna-missing：没有这个端口。"),
         QStringLiteral("/dev/veluna-missing：没有此端口"), QStringLiteral("/dev/veluna-missing: there is no such port."),
         QStringLiteral("/dev/veluna-missing: no such port")},
        {"a held lock", held.devicePath(), {},
         QStringLiteral("%1：端口正被%2 (%3)使用。").arg(held.devicePath(), program).arg(::getpid()),
         held.devicePath() + QStringLiteral("：端口被占用"),
         QStringLiteral("%1: the port is in use by %2 (%3).").arg(held.devicePath(), program).arg(::getpid()),
         held.devicePath() + QStringLiteral(": port in use")},
        {"a file that is no tty", plainFile, {}, plainFile + QStringLiteral("：不是串口设备。"),
         plainFile + QStringLiteral("：不是串口"), plainFile + QStringLiteral(": not a serial device."),
         plainFile + QStringLiteral(": not a serial port")},
        {"a device only root may open", guarded.devicePath(), asNobody,
         guarded.devicePath() + QStringLiteral("：没有打开此端口的权限，用户须加入dialout组。"),
         guarded.devicePath() + QStringLiteral("：没有权限（dialout组）"),
         guarded.devicePath() + QStringLiteral(": no permission to open the port; the user must be in the dialout group."),
         guarded.devicePath() + QStringLiteral(": no permission (dialout group)")},
        {"a device server not reachable", network, {}, network + QStringLiteral("：连不上设备服务器。"),
         network + QStringLiteral("：连不上服务器"), network + QStringLiteral(": the device server cannot be reached."),
         network + QStringLiteral(": server unreachable")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        for (const Language language : {Language::Chinese, Language::English}) {
            // Installed before the press, because the texts compared are made when the opening
            // fails. The same window serves both languages.
            installLanguage(language);
            const bool english = language == Language::English;
            open(c.port, c.around);
            EXPECT_FALSE(link.portopen());
            // Stops the test here if there is no box, as the lines below take the first entry.
            ASSERT_EQ(boxes.shown.size(), 1);
            EXPECT_EQ(boxes.shown[0].kind, BoxKind::Error);
            EXPECT_EQ(boxes.shown[0].text, english ? QStringLiteral("The port was not found, or another program is using it!")
                                                   : QStringLiteral("没发现此端口或端口已被其它程序占用!"));
            ASSERT_EQ(boxes.details.size(), 1);
            EXPECT_EQ(boxes.details[0], english ? c.english : c.chinese);
            EXPECT_EQ(window->Label11->text(), english ? c.englishStatus : c.chineseStatus);
        }
    }
}

} // namespace
} // namespace veluna::test
