#include "pagerrecord.h"

#include "common/codetables.h"
#include "common/memorymap.h"

namespace veluna {

namespace {
using namespace memmap;
constexpr int kNibble = 4;
constexpr int kLowNibble = 0x0F;
} // namespace

pager::WriteFields pagerFields(const MemoryImages::Image &host, int number)
{
    const int at = host::pagerRecord(number);
    const std::uint8_t kind = host[at + pagerrec::kKind];
    const bool normal = pagerrec::isNormalPolarity(kind);
    const auto letter = codes::letterForCode(pagerrec::modelCode(kind));
    QString address;
    for (int i = 0; i < 3; ++i) {
        const int pair = host[at + pagerrec::kAddress + i];
        address += QString::number(pair >> kNibble, 16).toUpper() + QString::number(pair & kLowNibble, 16).toUpper();
    }
    const int last = host[at + pagerrec::kDigit7Tone];
    address += QString::number(last >> kNibble, 16).toUpper();
    return {
        .number = QString::number(number),
        .address = address,
        .model = letter ? letter->model : -1,
        .polarity = normal ? 1 : 0,
        .rate = letter ? letter->rate : -1,
        .tone = last & kLowNibble,
    };
}

} // namespace veluna
