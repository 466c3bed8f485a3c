#pragma once
// What the operator is told of the host read around a series of writes:
// the choice of writing only what differs, what that left alone, and what
// the check after writing found. The same in the window and on the
// terminal.
#include "readback.h"
#include "restore.h"

#include <QString>
#include <QtGlobal>

namespace veluna::readbacktexts {

// The choice in the restore's question.
inline constexpr char kChangedOnly[] = QT_TRANSLATE_NOOP("veluna", "只写入与主机不同的项目（先读取主机）");

// A restore's summary: what was written, refused, failed and not run; for a
// restore of only what differs, what it left alone, or that the host read
// first did not come. Each side adds where its list of table callers stands.
QString restoreSummary(const RestoreReport &report);

// What the check came to; the differences that matter under a heading that
// names `meantName` and the host read back.
QString checkText(const CheckReport &check, const QString &meantName);

} // namespace veluna::readbacktexts
