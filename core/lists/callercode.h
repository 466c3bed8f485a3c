#pragma once
// A table caller's code in a site list: written as its three bytes apart
// ("1E 02 03"), which spreadsheets keep as text where "1E0203" opens as
// the number 1E+203; read in both forms.
#include "common/memorymap.h"

#include <QString>
#include <QStringView>
#include <array>
#include <cstdint>
#include <optional>

namespace veluna::sitelist {

using CallerCode = std::array<std::uint8_t, memmap::tablerec::kCallerCodeSize>;

// "1E 02 03": upper-case hex pairs, one blank between them.
QString callerCodeText(const CallerCode &code);

// The code of "1E 02 03" or "1E0203" (either case, blanks around and
// between the pairs); none for any other text.
std::optional<CallerCode> callerCodeOfText(QStringView text);

} // namespace veluna::sitelist
