// The tool's port over real pseudo-terminals: what its log on standard
// error says when a device cannot be opened or goes away mid-exchange.
#include "hostsimharness.h"

#include "support/loggedwarnings.h"

#include "line/frame.h"
#include "line/qtlineport.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <unistd.h>

namespace veluna::test {
namespace {

// Warnings logged while a test runs.
class PortLog : public ::testing::Test {
protected:
    void TearDown() override { qunsetenv("VELUNA_COM1"); }

    static QStringList &lines() { return LoggedWarnings::lines(); }

    LoggedWarnings warnings;
    QtLinePort line;
};

TEST_F(PortLog, ADeviceThatGoesAwayMidExchangeIsLoggedOnceAsGone)
{
    auto host = std::make_unique<HostSimHarness>();
    host->exportAsComPort(1);
    const QString device = host->devicePath();
    line.open(PortName::com(1));
    line.write(frame::request(9));
    ASSERT_TRUE(host->waitForRequests(1, std::chrono::seconds(5)));
    host.reset(); // the simulator ends before its reply is taken

    const std::string gone = QStringLiteral("COM1 (%1): 设备已断开").arg(device).toStdString();
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            line.takeReceived(4096);
            FAIL() << "a read of a vanished device succeeded";
        } catch (const PortError &failure) {
            EXPECT_EQ(failure.what(), gone);
        }
        try {
            line.write(frame::request(9));
            FAIL() << "a write to a vanished device succeeded";
        } catch (const PortError &failure) {
            EXPECT_EQ(failure.what(), gone);
        }
    }
    EXPECT_EQ(lines(), QStringList{QString::fromStdString(gone)});
}

TEST_F(PortLog, TheDialoutHintIsOnlyForAPermissionError)
{
    struct Case {
        QByteArray device;
        bool hinted;
    };
    QList<Case> cases = {
        {"/dev/" + QByteArray(5000, 'a'), false}, // once blamed on permissions
        {"/tmp/" + QByteArray(300, 'b'), false},  // too long for the lock file
        {"/nonexistent/veluna-line", false},
    };
    // A device the user may not open (root may open anything).
    QTemporaryDir dir;
    const QString refused = dir.filePath(QStringLiteral("ttyS9"));
    if (geteuid() != 0) {
        QFile node(refused);
        ASSERT_TRUE(node.open(QIODevice::WriteOnly));
        node.setPermissions({});
        cases.append({refused.toLocal8Bit(), true});
    }
    for (const auto &c : cases) {
        lines().clear();
        qputenv("VELUNA_COM1", c.device);
        EXPECT_THROW(line.open(PortName::com(1)), PortError);
        ASSERT_EQ(lines().size(), 1);
        EXPECT_EQ(lines().first().contains(QLatin1String("dialout")), c.hinted) << lines().first().left(80).toStdString();
        EXPECT_FALSE(lines().first().contains(QLatin1String("lock"))) << lines().first().right(80).toStdString();
    }
}

} // namespace
} // namespace veluna::test
