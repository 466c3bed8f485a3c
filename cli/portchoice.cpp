#include "portchoice.h"

#include "serial/seriallink.h"

#include <QRegularExpression>

namespace veluna::cli {

std::optional<PortChoice> portChoice(const std::string &text)
{
    const QString name = QString::fromStdString(text).trimmed();
    static const QRegularExpression com(QStringLiteral("^COM([1-9])$"), QRegularExpression::CaseInsensitiveOption);
    if (const auto match = com.match(name); match.hasMatch())
        return PortChoice{.comNumber = match.captured(1).toInt()};
    if (name.startsWith(QLatin1Char('/')))
        return PortChoice{.comNumber = 1, .device = name};
    return std::nullopt;
}

bool openChosenPort(SerialLink &link, const PortChoice &port)
{
    // A device path is this run's COM1.
    if (!port.device.isEmpty())
        qputenv("VELUNA_COM1", port.device.toLocal8Bit());
    return link.openPort(port.comNumber);
}

} // namespace veluna::cli
