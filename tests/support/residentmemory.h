#pragma once
// The resident memory of this process, as the system reports it (tests
// bound it, benchmarks print it).
#include <QFile>
#include <QRegularExpression>

namespace veluna::test {

// Whether the resident memory tells what the program holds: not under
// AddressSanitizer, which keeps freed memory aside to catch a use after
// it is freed.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kResidentMemoryTellsWhatIsHeld = false;
#else
inline constexpr bool kResidentMemoryTellsWhatIsHeld = true;
#endif

// VmRSS of /proc/self/status in kilobytes; 0 where there is none.
inline long residentKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const auto match = QRegularExpression(QStringLiteral("VmRSS:\\s*(\\d+)")).match(QString::fromLatin1(status.readAll()));
    return match.hasMatch() ? match.captured(1).toLong() : 0;
}

} // namespace veluna::test
