#pragma once
// What the tests of the window and of veluna-cli on a network port share:
// the Telnet server whose device starts at other settings, the line both
// programs set it to, and the ports whose opening fails.
#include "ser2netbridge.h"

#include <QString>
#include <gtest/gtest.h>
#include <termios.h>
#include <vector>

namespace veluna::test {

// ser2net's Telnet accepter with the COM-PORT option, its device at 19200
// baud, 7 data bits, even parity, 2 stop bits until a client sets it.
constexpr Ser2NetBridge::Accepter kTelnetAccepter = Ser2NetBridge::Accepter::Rfc2217;
inline const QString kTelnetDeviceLine = QStringLiteral("19200e72");

// The device's line is 9600 baud, 8 data bits, no parity, 1 stop bit.
inline ::testing::AssertionResult setTo9600n81(const QString &device)
{
    const DeviceLine line = deviceLine(device);
    if (line.speed == speed_t(B9600) && line.dataBits == tcflag_t(CS8) && !line.parity && !line.twoStopBits)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << device.toStdString() << ": speed code " << line.speed << ", data bits code "
                                         << line.dataBits << ", parity " << line.parity << ", two stop bits "
                                         << line.twoStopBits;
}

// A network port whose opening fails: the reason the log gives, and how
// long failing takes, for the window (to its box) and for veluna-cli (to
// its exit, the program's start included).
struct FailingOpening {
    const char *what;
    QString text;
    const char *windowReason;  // in the log of the windows' tests (no catalogue installed)
    const char *programReason; // as veluna-cli, in Chinese, prints it
    int atLeastMs;
    int windowAtMostMs;
    int programAtMostMs;
};

// A loopback port that refuses and one that never answers (held while
// this lives).
class FailingOpenings {
public:
    std::vector<FailingOpening> cases() const
    {
        return {
            {"refused", QStringLiteral("tcp://127.0.0.1:%1").arg(closedLoopbackPort()), "Connection refused",
             "连接被拒绝", 0, 1000, 1500},
            {"never answers", unanswered_.portText(), "3秒内没有连上", "3秒内没有连上", 2900, 3500, 3800},
        };
    }

private:
    UnansweredLoopbackPort unanswered_;
};

} // namespace veluna::test
