#pragma once
// A host's memory as a restore gives it back: everything but the
// table-caller records and their count, which only a key press makes again.
#include "common/memorymap.h"

#include <QByteArray>

namespace veluna::test {

inline QByteArray withoutTableCallers(QByteArray memory)
{
    using namespace memmap::host;
    memory.replace(kTableRecords, kPromptLanguage - kTableRecords, QByteArray());
    memory.chop(1); // the table count
    return memory;
}

} // namespace veluna::test
