// What the log says about a port that cannot be opened or fails while open.
#include "line/portproblems.h"

#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>

namespace veluna {
namespace {

// The wording of strerror depends on the system and its locale, so the expected lines are built
// from it at run time instead of being spelled out.
QString systemText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}


// This one port text comes with EACCES, ENAMETOOLONG and 0 below, and a different line is expected
// each time, so the choice has to rest on the probe's error.
const QString kLockRefused = QStringLiteral("Permission error while locking the device");

TEST(PortProblems, OnlyARefusedDeviceGetsTheDialoutHint)
{
    struct Case {
        const char *what;
        QString portReason;
        // An errno value. Zero keeps the port's own reason; the other values used here replace it
        // with the system's text.
        int probeError;
        QString expected;
    };
    // Follows the system text with no space, and is expected for EACCES and EPERM alone.
    const QString hint = QStringLiteral("（用户须加入dialout组）");
    const Case cases[] = {
        {"refused by the system", kLockRefused, EACCES, "COM1 (/dev/ttyUSB0): " + systemText(EACCES) + hint},
        {"not permitted", QStringLiteral("Permission denied"), EPERM, "COM1 (/dev/ttyUSB0): " + systemText(EPERM) + hint},
        // A path too long for the lock file: the port blames a lock.
        {"path too long", kLockRefused, ENAMETOOLONG, "COM1 (/dev/ttyUSB0): " + systemText(ENAMETOOLONG)},
        {"missing", QStringLiteral("No such file or directory"), ENOENT, "COM1 (/dev/ttyUSB0): " + systemText(ENOENT)},
        // Reachable, but held by another program: the port's own word.
        {"held elsewhere", kLockRefused, 0, "COM1 (/dev/ttyUSB0): " + kLockRefused},
        {"not a terminal", QStringLiteral("Inappropriate ioctl for device"), 0,
         QStringLiteral("COM1 (/dev/ttyUSB0): Inappropriate ioctl for device")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(openFailureText(QStringLiteral("COM1 (/dev/ttyUSB0)"), c.portReason, c.probeError), c.expected) << c.what;
}

TEST(PortProblems, ADeviceThatWentAwayIsNamedSo)
{
    struct Case {
        const char *what;
        LineFailure failure;
        QString expected;
    };
    const QString gone = QStringLiteral("COM2 (/dev/ttyUSB0): 设备已断开");
    const QString badIoctl = QStringLiteral("Inappropriate ioctl for device");
    // A removal reported by the port is enough even with errno 0; otherwise ENOENT or ENXIO
    // decides. A closed port comes before both: its row has ENOENT too, yet expects the closed
    // text, without the port's name.
    const Case cases[] = {
        {"removed (the port says so)", {"read", true, true, QStringLiteral("Resource error"), 0}, gone},
        {"node gone", {"read", true, false, badIoctl, ENOENT}, gone},
        {"node gone, writing", {"write", true, false, QStringLiteral("No such file or directory"), ENOENT}, gone},
        {"no device behind the node", {"write", true, false, badIoctl, ENXIO}, gone},
        {"still there", {"read", true, false, badIoctl, 0}, "COM2 (/dev/ttyUSB0): 读取失败：" + badIoctl},
        {"closed", {"write", false, false, badIoctl, ENOENT}, QStringLiteral("写入失败：端口没有打开")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(lineFailureText(QStringLiteral("COM2 (/dev/ttyUSB0)"), c.failure), c.expected) << c.what;
}

} // namespace
} // namespace veluna
