#pragma once
// The rows of a walk that the host read back does not hold as listed: a
// row left unbound (skipped, no reply, failed, not reached) whose table
// the host holds no binding of with the row's pagers.
#include "tablewalk.h"

#include <QByteArrayView>
#include <QString>
#include <vector>

namespace veluna {

// Row indices, in order. `host` is a host's memory (2048 bytes).
std::vector<std::size_t> rowsNotHeld(const WalkReport &walk, QByteArrayView host);

// The check's lines for them: a heading and one line a row; empty for none.
QString rowsNotHeldText(const WalkReport &walk, const std::vector<std::size_t> &rows);

} // namespace veluna
