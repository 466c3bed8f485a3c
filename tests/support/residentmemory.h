#pragma once
// The resident memory of this process, as the kernel counts it.
#include <QByteArray>
#include <QFile>

namespace veluna::test {

// VmRSS in KB; -1 where /proc cannot tell.
inline long residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine())
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

} // namespace veluna::test
