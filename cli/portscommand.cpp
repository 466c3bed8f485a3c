/*
 * Prints one line for each COM number up to a fixed count, looking up its device and testing
 * whether that path exists, without opening a port.
 */
#include "portscommand.h"

#include "cliwords.h"
#include "exitstatus.h"
#include "terminal.h"

#include "line/portnames.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace veluna::cli {

namespace {

constexpr int kListedPorts = 8;

QString portLine(int number)
{
    const QString name = QStringLiteral("COM%1").arg(number);
    const QString device = deviceForPort(number);
    const QByteArray variable = "VELUNA_COM" + QByteArray::number(number);
    // Names the variable whenever it is set, even to an empty value, so the user sees where to
    // look: for COM3 that is " (VELUNA_COM3)".
    const QString from = qEnvironmentVariableIsSet(variable.constData())
                             ? QStringLiteral(" (") + QString::fromLatin1(variable) + QLatin1Char(')')
                             : QString();
    // No device means no path to test, so the line ends early, with a dash in the device's place.
    if (device.isEmpty())
        return name + QStringLiteral("  -  ") + QCoreApplication::translate("veluna", "没有此端口");
    const bool there = QFileInfo::exists(device);
    return QStringLiteral("%1  %2%3  %4")
        .arg(name, device, from,
             there ? QCoreApplication::translate("veluna", "存在") : QCoreApplication::translate("veluna", "不存在"));
}

int listPorts(const Terminal &terminal)
{
    for (int number = 1; number <= kListedPorts; ++number)
        terminal.result(portLine(number));
    // A missing device is part of the listing and not a failure, so the status does not depend on
    // what was found.
    return kConfirmed;
}

} // namespace

void addPortsCommand(CLI::App &app, std::function<void(std::function<int(const Terminal &)>)> chosen)
{
    CLI::App *ports = app.add_subcommand(
        "ports", said(QT_TRANSLATE_NOOP("veluna", "COM1至COM8：各自在本机所指的设备，以及它是否存在")));
    ports->callback([chosen] { chosen(listPorts); });
}

} // namespace veluna::cli
