/*
 * Turns the text that names a port into something that can be opened, in two stages. parsePortName
 * judges the text alone and hands back either a name or a one-line problem; configuredPort sends a
 * VELUNA_COM variable through the same parser. resolvePort then replaces a COM name by the target
 * its variable or the machine gives, and throws PortError when there is none. A parsed name is
 * therefore well formed, but its device or server may not exist.
 */
#include "portname.h"

#include "lineport.h"
#include "portnames.h"

#include <QCoreApplication>
#include <QDebug>
#include <QHostAddress>
#include <QRegularExpression>
#include <array>

namespace veluna {

namespace {

struct Scheme {
    QLatin1StringView prefix;
    PortName::Kind kind;
};
constexpr std::array kSchemes = {
    Scheme{QLatin1StringView("tcp://"), PortName::Kind::Tcp},
    Scheme{QLatin1StringView("rfc2217://"), PortName::Kind::Rfc2217},
};

QString whatPortsAre()
{
    return QCoreApplication::translate("veluna", "端口可以是COM1至COM9、设备路径、tcp://主机:端口或rfc2217://主机:端口");
}

ParsedPortName refused(const QString &text, const QString &problem)
{
    return {std::nullopt, QCoreApplication::translate("veluna", "端口“%1”：%2").arg(text, problem)};
}

const Scheme *schemeOf(const QString &text)
{
    for (const auto &scheme : kSchemes)
        if (text.startsWith(scheme.prefix, Qt::CaseInsensitive))
            return &scheme;
    return nullptr;
}

// The problem with a port number's text, or nothing.
std::optional<QString> portNumberProblem(const QString &digits, std::uint16_t &port)
{
    if (digits.isEmpty())
        return QCoreApplication::translate("veluna", "主机后面缺少端口号");
    static const QRegularExpression allDigits(QStringLiteral("^[0-9]{1,5}$"));
    // The pattern allows five digits at most, so toInt cannot overflow; text that fails it becomes
    // 0 and falls to the same range check. "70000" passes the pattern and fails the range,
    // "123456" and "+80" fail the pattern.
    const int value = allDigits.match(digits).hasMatch() ? digits.toInt() : 0;
    if (value < 1 || value > 65535)
        return QCoreApplication::translate("veluna", "端口号“%1”无效（1至65535）").arg(digits);
    port = std::uint16_t(value);
    return std::nullopt;
}

// HOST:PORT after the scheme into the name.
std::optional<QString> parseHostAndPort(const QString &rest, PortName &name)
{
    QString digits;
    if (rest.startsWith(QLatin1Char('['))) {
        const qsizetype close = rest.indexOf(QLatin1Char(']'));
        if (close < 0)
            return QCoreApplication::translate("veluna", "IPv6地址前有“[”，后面缺少“]”");
        // For "[::1]:4001" `close` is 4, so the host is the three characters "::1", `after` is
        // ":4001" and the digits are "4001".
        name.host = rest.mid(1, close - 1);
        if (QHostAddress(name.host).protocol() != QAbstractSocket::IPv6Protocol)
            return QCoreApplication::translate("veluna", "方括号中的“%1”不是IPv6地址").arg(name.host);
        const QString after = rest.mid(close + 1);
        if (!after.isEmpty() && !after.startsWith(QLatin1Char(':')))
            return QCoreApplication::translate("veluna", "“]”后面应是“:端口”，而不是“%1”").arg(after);
        digits = after.mid(1);
    } else {
        // An IPv6 address without brackets has to be turned away before the split: in "::1:4001"
        // nothing tells where the address ends and the port begins.
        if (rest.count(QLatin1Char(':')) > 1)
            return QCoreApplication::translate("veluna", "IPv6地址要写在方括号中，例如tcp://[::1]:4001");
        const qsizetype colon = rest.indexOf(QLatin1Char(':'));
        name.host = colon < 0 ? rest : rest.left(colon);
        digits = colon < 0 ? QString() : rest.mid(colon + 1);
        if (name.host.isEmpty())
            return QCoreApplication::translate("veluna", "缺少主机");
        static const QRegularExpression hostName(QStringLiteral("^[A-Za-z0-9._-]+$"));
        if (!hostName.match(name.host).hasMatch())
            return QCoreApplication::translate("veluna", "主机“%1”无效").arg(name.host);
        // The system reads short, octal and hex forms as addresses too
        // ("192.168.1" is 192.168.0.1, "010.0.0.1" is 8.0.0.1): an address
        // is taken only as four decimal numbers.
        const QHostAddress address(name.host);
        if (address.protocol() == QAbstractSocket::IPv4Protocol && address.toString() != name.host)
            return QCoreApplication::translate("veluna", "“%1”会连到%2；IPv4地址请写成四个数，例如192.0.2.7")
                .arg(name.host, address.toString());
    }
    return portNumberProblem(digits, name.tcpPort);
}

QString comVariable(int number)
{
    return QStringLiteral("VELUNA_COM%1").arg(number);
}

// Logs the reason before throwing, so a caller that catches the PortError need not log it again.
// resolvePort relies on this call not returning: it uses the device or the parsed name straight
// afterwards.
[[noreturn]] void fail(OpenProblem problem, const QString &port, const QString &reason)
{
    qWarning().noquote() << reason;
    throw PortError(OpenFailure{.problem = problem, .port = port, .reason = reason});
}

} // namespace

PortName PortName::com(int number)
{
    return {.kind = Kind::Com, .comNumber = number, .text = QStringLiteral("COM%1").arg(number)};
}

ParsedPortName parsePortName(const QString &typed)
{
    const QString text = typed.trimmed();
    if (text.isEmpty())
        return refused(text, QCoreApplication::translate("veluna", "没有指定端口；%1").arg(whatPortsAre()));
    if (const Scheme *scheme = schemeOf(text)) {
        PortName name{.kind = scheme->kind, .text = text};
        if (const auto problem = parseHostAndPort(text.mid(scheme->prefix.size()), name))
            return refused(text, *problem);
        return {name, {}};
    }
    if (text.startsWith(QLatin1Char('/')))
        return {PortName{.kind = PortName::Kind::Device, .device = text, .text = text}, {}};
    static const QRegularExpression com(QStringLiteral("^COM([0-9]+)$"), QRegularExpression::CaseInsensitiveOption);
    const auto match = com.match(text);
    if (!match.hasMatch())
        return refused(text, whatPortsAre());
    const int number = match.captured(1).toInt();
    // The length check refuses "COM01", which toInt reads as 1. A number too long for int comes
    // back from toInt as 0 and is refused too.
    if (number < 1 || number > 9 || match.captured(1).size() > 1)
        return refused(text, QCoreApplication::translate("veluna", "COM端口是COM1至COM9"));
    PortName name = PortName::com(number);
    // Puts back the spelling that was typed: "com3" keeps its own text while `comNumber` is 3.
    name.text = text;
    return {name, {}};
}

std::optional<ParsedPortName> configuredPort(int comNumber)
{
    const QString variable = comVariable(comNumber);
    const QString text = qEnvironmentVariable(variable.toLatin1().constData()).trimmed();
    if (text.isEmpty())
        return std::nullopt;
    ParsedPortName parsed = parsePortName(text);
    // With VELUNA_COM1 set to "COM2" the name parses but is refused here, so resolvePort never has
    // to follow one COM name to another.
    if (parsed.name && parsed.name->kind == PortName::Kind::Com)
        parsed = refused(text, QCoreApplication::translate("veluna", "COM端口的变量应为设备路径、tcp://主机:端口或rfc2217://主机:端口"));
    if (!parsed.name)
        parsed.problem = QStringLiteral("%1: %2").arg(variable, parsed.problem);
    return parsed;
}

ResolvedPort resolvePort(const PortName &name)
{
    if (name.kind != PortName::Kind::Com)
        return {name, name.text};
    const QString com = QStringLiteral("COM%1").arg(name.comNumber);
    const auto configured = configuredPort(name.comNumber);
    if (!configured) {
        const QString device = deviceForPort(name.comNumber);
        if (device.isEmpty())
            fail(OpenProblem::NotFound, com, QCoreApplication::translate("veluna", "%1：本机没有这个串口").arg(com));
        return {{.kind = PortName::Kind::Device, .device = device, .text = device},
                QStringLiteral("%1 (%2)").arg(com, device)};
    }
    // A variable that is set but wrong ends the search. The machine's own n-th port is not tried
    // instead, so a typing error cannot quietly lead to another device.
    if (!configured->name)
        fail(OpenProblem::BadName, com, configured->problem);
    return {*configured->name, QStringLiteral("%1 (%2)").arg(com, configured->name->text)};
}

} // namespace veluna
