/*
 * Turns a host memory image into a restore plan without touching the device. Pager records become
 * steps that reuse the write command's own rules and builder, so a restored pager passes the same
 * checks as a typed one. Table caller records cannot be sent without a key press, so they are only
 * described as text for the operator.
 */
#include "restorecommands.h"

#include "pagerrequest.h"

#include "common/codetables.h"
#include "common/memorymap.h"

namespace veluna {

namespace {

using Image = MemoryImages::Image;
using namespace memmap;

constexpr int kNibble = 4;
constexpr int kLowNibble = 0x0F;

bool emptyPagerKind(std::uint8_t kind)
{
    return kind == 0 || kind == kErased;
}

// The write group's fields that make pager `number`'s record. A record no
// write could make (a letter without a model, a digit above 9) gives
// fields the builder refuses.
pager::WriteFields pagerFields(const Image &host, int number)
{
    const int at = host::pagerRecord(number);
    const int kind = host[at + pagerrec::kKind];
    const bool normal = kind >= pagerrec::kFirstNormalPolarity;
    // Kinds from kFirstNormalPolarity on are the same letter codes shifted by an offset, which is
    // taken off before the lookup.
    const auto letter = codes::letterForCode(normal ? kind - pagerrec::kNormalPolarityOffset : kind);
    QString address;
    for (int i = 0; i < 3; ++i) {
        const int pair = host[at + pagerrec::kAddress + i];
        // Each byte holds two digits, high nibble first: 0x12 adds "12". Base 16 keeps a bad
        // nibble visible, so 0x1A adds "1A" and the builder refuses the letter.
        address += QString::number(pair >> kNibble, 16).toUpper() + QString::number(pair & kLowNibble, 16).toUpper();
    }
    // The last byte is shared: 0x73 gives the seventh digit 7 and tone 3.
    const int last = host[at + pagerrec::kDigit7Tone];
    address += QString::number(last >> kNibble, 16).toUpper();
    // Without a letter, model and rate are both -1, which makes the type code -1 * 16 - 1 = -17;
    // the builder refuses a negative code.
    return {
        .number = QString::number(number),
        .address = address,
        .model = letter ? letter->model : -1,
        .polarity = normal ? 1 : 0,
        .rate = letter ? letter->rate : -1,
        .tone = last & kLowNibble,
    };
}

void addPagers(RestorePlan &plan, const Image &host)
{
    for (int number = 1; number <= host::kPagerCount; ++number) {
        if (emptyPagerKind(host[host::pagerRecord(number) + pagerrec::kKind]))
            continue;
        // The fields are captured by value, so the step stays valid after the image has changed or
        // gone.
        plan.steps.push_back({
            .group = QStringLiteral("传呼机"),
            .item = QString::number(number),
            .rules = &pager::kWrite,
            .build = [fields = pagerFields(host, number)] { return pager::writeRequest(fields); },
        });
    }
}

QString pagerOfTable(int value)
{
    return value >= tablerec::kFirstNoPager ? QStringLiteral("无") : QString::number(value);
}

void addKeyPresses(RestorePlan &plan, const Image &host)
{
    const int count = host[host::kTableCount];
    // A count outside 1 to the capacity yields no records at all, which also keeps the loop from
    // reading past the table area.
    if (count < 1 || count > host::kTableCapacity)
        return;
    for (int index = 0; index < count; ++index) {
        const int at = host::tableRecord(index);
        // The high byte comes first in weight: high 1 and low 2 give table 258.
        const int table = host[at + tablerec::kTableHigh] << 8 | host[at + tablerec::kTableLow];
        QStringList code, pagers;
        for (int i = 0; i < tablerec::kCallerCodeSize; ++i)
            code.append(QStringLiteral("%1").arg(host[at + tablerec::kCallerCode + i], 2, 16, QLatin1Char('0')).toUpper());
        for (int slot = 0; slot < tablerec::kPagerSlots; ++slot)
            pagers.append(pagerOfTable(host[at + tablerec::kPagers + slot]));
        plan.keyPressNeeded.push_back({
            .table = table,
            .record = QStringLiteral("餐桌号 %1，特征码 %2，传呼号 %3")
                          .arg(table)
                          .arg(code.join(QLatin1Char(' ')), pagers.join(QStringLiteral("、"))),
        });
    }
}

} // namespace

RestorePlan hostRestorePlan(const MemoryImages::Image &host)
{
    RestorePlan plan;
    addPagers(plan, host);
    addKeyPresses(plan, host);
    return plan;
}

} // namespace veluna
