/*
 * Translates between a host's packed pager record and the write command's fields, in both
 * directions. Unpacking splits bytes into hex digits and list indices. Packing runs the fields
 * through pager::writeRequest and reads the finished payload, so the write's own checks decide
 * which fields yield a record.
 */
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
    // Three bytes hold six digits, high nibble first: 0x12 adds "12", and 0xA3 adds "A3", whose
    // letter writeRequest refuses.
    for (int i = 0; i < 3; ++i) {
        const int pair = host[at + pagerrec::kAddress + i];
        address += QString::number(pair >> kNibble, 16).toUpper() + QString::number(pair & kLowNibble, 16).toUpper();
    }
    // The seventh digit shares its byte with the tone: 0x52 is digit 5, tone 2.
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

std::optional<PagerRecord> recordOfWrite(const pager::WriteFields &fields)
{
    // Indices into writeRequest's payload, whose byte 0 is the hundreds flag; seven digits from 5
    // on put Tone at 12.
    enum { Number = 1, TypeTens, TypeUnits, Polarity, Digits, Tone = Digits + 7 };
    const BuiltRequest request = pager::writeRequest(fields);
    if (request.refusal || request.failed)
        return std::nullopt;
    const QByteArray &payload = request.payload;
    const auto at = [&payload](int index) { return std::uint8_t(payload[index]); };
    // The type arrives as two decimal digits, so 1 and 2 select entry 12; that entry is model * 16
    // + rate, which the nibbles split again.
    const int modelRate = codes::pagertypes[std::size_t(at(TypeTens) * 10 + at(TypeUnits))];
    const auto letter = codes::letterForModelRate(modelRate >> kNibble, modelRate & kLowNibble);
    if (!letter)
        return std::nullopt;
    PagerRecord record{};
    record[pagerrec::kKind] = std::uint8_t(*letter + at(Polarity) * pagerrec::kNormalPolarityOffset);
    for (int i = 0; i < 3; ++i)
        record[std::size_t(pagerrec::kAddress + i)] = std::uint8_t(at(Digits + 2 * i) << kNibble | at(Digits + 2 * i + 1));
    record[pagerrec::kDigit7Tone] = std::uint8_t(at(Digits + 6) << kNibble | at(Tone));
    return record;
}

} // namespace veluna
