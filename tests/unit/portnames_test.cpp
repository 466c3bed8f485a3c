// From the port text the operator types to what it opens.
#include "line/lineport.h"
#include "line/portname.h"
#include "line/portnames.h"

#include <gtest/gtest.h>

namespace veluna {
namespace {

using Kind = PortName::Kind;

// Covers each kind of name in its accepted forms. Fields that a kind does not use stay 0 or empty,
// which the rows check as well.
TEST(PortNames, TheTextNamesAComPortADeviceOrANetworkPort)
{
    struct Case {
        const char *text;
        Kind kind;
        int comNumber;
        const char *deviceOrHost;
        int tcpPort;
    };
    // COM names are read in either case and with blanks around them. An IPv6 address loses its
    // brackets in the host but keeps its zone, as in fe80::1%eth0. A host may begin with a digit
    // if it is no number, as 1host.
    const Case cases[] = {
        {"COM1", Kind::Com, 1, "", 0},
        {"COM8", Kind::Com, 8, "", 0},
        {"com9", Kind::Com, 9, "", 0},
        {"  COM3 ", Kind::Com, 3, "", 0},
        {"/dev/ttyUSB0", Kind::Device, 0, "/dev/ttyUSB0", 0},
        {"/dev/serial/by-id/usb-FTDI_FT232R-if00-port0", Kind::Device, 0,
         "/dev/serial/by-id/usb-FTDI_FT232R-if00-port0", 0},
        {"tcp://192.0.2.7:4001", Kind::Tcp, 0, "192.0.2.7", 4001},
        {"tcp://ser2net.example:1", Kind::Tcp, 0, "ser2net.example", 1},
        {"tcp://10.0.0.255:4001", Kind::Tcp, 0, "10.0.0.255", 4001},
        {"tcp://1host:4001", Kind::Tcp, 0, "1host", 4001},
        {"TCP://localhost:65535", Kind::Tcp, 0, "localhost", 65535},
        {"tcp://[::1]:4001", Kind::Tcp, 0, "::1", 4001},
        {"tcp://[fe80::1%eth0]:23", Kind::Tcp, 0, "fe80::1%eth0", 23},
        {"rfc2217://127.0.0.1:2217", Kind::Rfc2217, 0, "127.0.0.1", 2217},
    };
    for (const auto &c : cases) {
        const auto parsed = parsePortName(QString::fromLatin1(c.text));
        // ASSERT rather than EXPECT, because the lines below read through the optional name.
        ASSERT_TRUE(parsed.name) << c.text << ": " << parsed.problem.toStdString();
        EXPECT_EQ(parsed.name->kind, c.kind) << c.text;
        EXPECT_EQ(parsed.name->comNumber, c.comNumber) << c.text;
        // A device path and a network host are kept in separate fields; for a COM port the host is
        // read and has to be empty.
        const QString where = c.kind == Kind::Device ? parsed.name->device : parsed.name->host;
        EXPECT_EQ(where, QLatin1String(c.deviceOrHost)) << c.text;
        EXPECT_EQ(parsed.name->tcpPort, c.tcpPort) << c.text;
        // The text keeps the operator's own spelling apart from the outer blanks: "com9" is not
        // turned into "COM9".
        EXPECT_EQ(parsed.name->text, QString::fromLatin1(c.text).trimmed()) << c.text;
        EXPECT_TRUE(parsed.problem.isEmpty()) << c.text;
    }
}

TEST(PortNames, ABadTextSaysWhatIsWrongWithIt)
{
    struct Case {
        const char *text;
        const char *problem;
    };
    const Case cases[] = {
        {"", "没有指定端口"},
        {"COM0", "COM1至COM9"},
        {"COM10", "COM1至COM9"},
        {"COM01", "COM1至COM9"},
        {"COMx", "端口可以是COM1至COM9"},
        {"x3", "端口可以是COM1至COM9"},
        {"ttyUSB0", "端口可以是COM1至COM9"},
        {"udp://127.0.0.1:4001", "端口可以是COM1至COM9"},
        {"tcp://127.0.0.1", "缺少端口号"},
        {"tcp://127.0.0.1:", "缺少端口号"},
        {"tcp://127.0.0.1:0", "端口号“0”无效"},
        {"tcp://127.0.0.1:65536", "端口号“65536”无效"},
        {"tcp://127.0.0.1:40x1", "端口号“40x1”无效"},
        {"tcp://127.0.0.1:-1", "端口号“-1”无效"},
        {"tcp://127.0.0.1:4001/", "端口号“4001/”无效"},
        {"tcp://:4001", "缺少主机"},
        {"tcp://", "缺少主机"},
        {"tcp://a b:4001", "主机“a b”无效"},
        {"tcp://::1:4001", "IPv6地址要写在方括号中"},
        {"tcp://[::1:4001", "后面缺少“]”"},
        {"tcp://[::1]4001", "而不是“4001”"},
        {"tcp://[::1]", "缺少端口号"},
        {"tcp://[example.com]:4001", "方括号中的“example.com”不是IPv6地址"},
        {"tcp://[]:4001", "方括号中的“”不是IPv6地址"},
        {"tcp://host]:4001", "主机“host]”无效"},
        {"rfc2217://:2217", "缺少主机"},
        {"tcp://user@192.0.2.7:4001", "主机“user@192.0.2.7”无效"},
        {"tcp://192.0.2.7:4001/path", "端口号“4001/path”无效"},
        // Forms the system would read as another address than it seems.
        {"tcp://192.168.1:4001", "“192.168.1”会连到192.168.0.1"},
        {"tcp://010.0.0.1:4001", "“010.0.0.1”会连到8.0.0.1"},
        {"tcp://0:4001", "“0”会连到0.0.0.0"},
        {"tcp://2130706433:4001", "“2130706433”会连到127.0.0.1"},
        {"tcp://0x7f000001:4001", "“0x7f000001”会连到127.0.0.1"},
    };
    for (const auto &c : cases) {
        const auto parsed = parsePortName(QString::fromLatin1(c.text));
        // A text gives either a name or a problem, never both: here the name is empty, and in the
        // test above the problem is.
        EXPECT_FALSE(parsed.name) << c.text;
        // One line for the log, naming the text.
        EXPECT_TRUE(parsed.problem.startsWith(QStringLiteral("端口“%1”：").arg(QString::fromLatin1(c.text).trimmed())))
            << parsed.problem.toStdString();
        EXPECT_TRUE(parsed.problem.contains(QString::fromUtf8(c.problem))) << c.text << ": " << parsed.problem.toStdString();
        EXPECT_FALSE(parsed.problem.contains(QLatin1Char('\n'))) << c.text;
    }
}

TEST(PortNames, OnboardPortsComeFirstThenAdaptersThenModems)
{
    // Within a group the number decides and not the spelling, so ttyS2 comes before ttyS10.
    // rfcomm0 belongs to none of the groups and is left out.
    EXPECT_EQ(orderSerialDevices({"ttyACM0", "ttyUSB1", "ttyS10", "ttyUSB0", "ttyS2", "rfcomm0"}),
              QStringList({"ttyS2", "ttyS10", "ttyUSB0", "ttyUSB1", "ttyACM0"}));
}

TEST(PortNames, TheEnvironmentNamesTheDevice)
{
    // The variable belongs to the whole process, so it is removed at the end; a value left behind
    // would redirect COM4 in later tests.
    qputenv("VELUNA_COM4", "/tmp/some-line");
    EXPECT_EQ(deviceForPort(4), "/tmp/some-line");
    qunsetenv("VELUNA_COM4");
}

// The value of the variable is parsed like a typed name, which lets a COM port stand for a device
// or a network port.
TEST(PortNames, AComPortStandsForWhatItsVariableNames)
{
    struct Case {
        const char *variable;
        Kind kind;
        const char *label;
    };
    const Case cases[] = {
        {"/tmp/some-line", Kind::Device, "COM4 (/tmp/some-line)"},
        {"tcp://127.0.0.1:4001", Kind::Tcp, "COM4 (tcp://127.0.0.1:4001)"},
        {"rfc2217://[::1]:2217", Kind::Rfc2217, "COM4 (rfc2217://[::1]:2217)"},
        // Trimmed as a typed name is, never a device path of blanks.
        {" \ttcp://127.0.0.1:4001 ", Kind::Tcp, "COM4 (tcp://127.0.0.1:4001)"},
        {"  /tmp/some-line\n", Kind::Device, "COM4 (/tmp/some-line)"},
    };
    for (const auto &c : cases) {
        qputenv("VELUNA_COM4", c.variable);
        // The same port resolves differently in each pass, so the variable has to be read at every
        // call and must not be remembered from the first.
        const ResolvedPort resolved = resolvePort(PortName::com(4));
        EXPECT_EQ(resolved.target.kind, c.kind) << c.variable;
        // The label shows both the COM name and the trimmed target, so the operator can see where
        // the port really leads.
        EXPECT_EQ(resolved.label, QLatin1String(c.label)) << c.variable;
    }
    // Judged as a typed name is; a COM name would lead to another variable.
    const struct {
        // The message starts with the variable's name, then quotes its trimmed value. COM2 would
        // do as a typed name but is refused here.
        const char *variable;
        const char *problem;
    } refusals[] = {
        {"tcp://127.0.0.1:99999", "VELUNA_COM4: 端口“tcp://127.0.0.1:99999”：端口号“99999”无效"},
        {" tcp://127.0.0.1:99999", "VELUNA_COM4: 端口“tcp://127.0.0.1:99999”：端口号“99999”无效"},
        {"relative-line", "VELUNA_COM4: 端口“relative-line”：端口可以是COM1至COM9"},
        {"COM2", "VELUNA_COM4: 端口“COM2”：COM端口的变量应为设备路径"},
    };
    for (const auto &refusal : refusals) {
        qputenv("VELUNA_COM4", refusal.variable);
        const auto configured = configuredPort(4);
        // configuredPort() has three outcomes: nullopt when the variable says nothing, a name when
        // it is good, and a problem without a name when it is bad. Only the first falls back to
        // the machine's own port.
        ASSERT_TRUE(configured.has_value()) << refusal.variable;
        EXPECT_FALSE(configured->name.has_value()) << refusal.variable;
        EXPECT_TRUE(configured->problem.startsWith(QString::fromUtf8(refusal.problem))) << configured->problem.toStdString();
        // A bad variable stops the opening with an error; it must not quietly lead to another port
        // than the one configured.
        EXPECT_THROW(resolvePort(PortName::com(4)), PortError) << refusal.variable;
    }
    for (const char *unset : {"", "  "}) {
        qputenv("VELUNA_COM4", unset);
        EXPECT_EQ(configuredPort(4), std::nullopt) << "blank: the machine's own port";
    }
    qunsetenv("VELUNA_COM4");
    // Other names stand for themselves.
    const auto network = *parsePortName(QStringLiteral("tcp://127.0.0.1:4001")).name;
    // A network name is returned unchanged and looks up no variable, and its label is its own text
    // without a COM name in front.
    EXPECT_EQ(resolvePort(network).target, network);
    EXPECT_EQ(resolvePort(network).label, QStringLiteral("tcp://127.0.0.1:4001"));
}

} // namespace
} // namespace veluna
