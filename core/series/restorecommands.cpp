/*
 * Decodes the bytes of a host image into the ordered commands that would put its settings back.
 * Each add function reads its part of the image, decides whether there is anything to write, and
 * appends steps that pair a text for the operator with the command's rules, a builder and the
 * entries it writes. The builders capture decoded values, not the image, so they can run after the
 * image has changed. Table-caller bindings become key presses to ask for instead of steps.
 */
#include "restorecommands.h"

#include "core/commands/pagerrecord.h"
#include "core/images/imagewords.h"

#include "core/commands/pagerrequest.h"
#include "core/commands/settingrequest.h"

#include "common/codetables.h"
#include "common/memorymap.h"
#include "core/texts/codenames.h"
#include "core/texts/punctuation.h"
#include "core/commands/handheldrequest.h"
#include "core/commands/voicepromptrequest.h"

#include <QCoreApplication>
#include <QLocale>

namespace veluna {

namespace {

using Image = MemoryImages::Image;
using namespace memmap;

// An empty record gives no step, so a restore does not clear a pager that the host holds under
// that number.
void addPagers(RestorePlan &plan, const Image &host)
{
    for (int number = 1; number <= host::kPagerCount; ++number) {
        if (pagerrec::isEmpty(host[host::pagerRecord(number) + pagerrec::kKind]))
            continue;
        plan.steps.push_back(pagerWriteStep(number, pagerFields(host, number)));
    }
}

// A number as the operator would type it into a box.
QString typed(double value)
{
    // The default locale sets the decimal mark, and no thousands mark is put in. Fifteen
    // significant digits hide the binary remainder and trailing zeros go: 450.0125 gives
    // "450.0125" with a decimal point, 450.0 gives "450".
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'g', 15);
}

// The shown name of a code in its list, or the code itself when the list lacks it.
QString entryText(CodeNames table, int code)
{
    // The last valid code is the table's size less one: with 5 names, code 4 gives the fifth name
    // and code 5 gives "5".
    return code >= 0 && std::size_t(code) < table.size() ? shownName(table[std::size_t(code)]) : QString::number(code);
}

bool erased(const Image &host, int position)
{
    return host[position] == kErased;
}

// A step is made even when the image has no frequency set: the empty text then goes to the
// request, and the operator is shown that the setting is cleared. The unit is added only to the
// shown value; the request gets the bare number.
void addTransmitter(RestorePlan &plan, const Image &host)
{
    QString megahertz;
    if (host::txFrequencyIsSet(host[host::kTxFrequencySet])) {
        const int units = host::txUnits(host[host::kTxFrequency], host[host::kTxFrequency + 1], host[host::kTxFrequency + 2]);
        megahertz = typed(units / host::kTxUnitsPerMHz);
    }
    plan.steps.push_back({
        .group = QCoreApplication::translate("veluna", "发射机频率"),
        .value = megahertz.isEmpty() ? QCoreApplication::translate("veluna", "清除设置（出厂默认频率）") : megahertz + QStringLiteral("MHz"),
        .rules = &setting::kTransmitter,
        .build = [megahertz] { return setting::transmitterRequest(megahertz); },
        .writes = {{compare::Item::TxFrequency}},
    });
}

bool isVoiceUnit(const Image &host)
{
    return host::isVoiceUnit(host[host::kMessageUnitType]);
}

// The unit type is written for every image, and a type byte that isVoiceUnit does not accept goes
// as digital. The rules and the list entry hang on the same flag, so they must be changed
// together.
void addUnitType(RestorePlan &plan, const Image &host)
{
    constexpr int kDigitalEntry = 0, kVoiceEntry = 1;
    const bool voice = isVoiceUnit(host);
    plan.steps.push_back({
        .group = QCoreApplication::translate("veluna", "信息机类型"),
        .value = voice ? QCoreApplication::translate("veluna", "语音机") : QCoreApplication::translate("veluna", "数字机"),
        .rules = voice ? &setting::kVoiceUnit : &setting::kDigitalUnit,
        .build = [entry = voice ? kVoiceEntry : kDigitalEntry] { return setting::unitTypeRequest(entry); },
        .writes = {{compare::Item::UnitType}},
    });
}

void addDisplay(RestorePlan &plan, const Image &host)
{
    // Skipped only when both bytes are erased. With one of them set, both are sent as they stand,
    // and the command's own rules decide on the other when restoreHost tries the step.
    if (erased(host, host::kDisplayMode) && erased(host, host::kDisplayInterval))
        return;
    const setting::DisplayFields fields{
        .mode = host[host::kDisplayMode],
        .interval = QString::number(host[host::kDisplayInterval]),
    };
    plan.steps.push_back({
        .group = QCoreApplication::translate("veluna", "显示屏"),
        .value = QCoreApplication::translate("veluna", "%1，间隔%2秒")
                    .arg(words::displayModeName(fields.mode), fields.interval),
        .rules = &setting::kDisplay,
        .build = [fields] { return setting::displayRequest(fields); },
        .writes = {{compare::Item::Display}},
    });
}

// The lists of the voice caller prompt window that send these codes.
voiceprompt::PromptFields promptFields(const Image &host)
{
    // An unset code becomes an empty list, not an entry with that code. Keys 2 and 3 use a tick
    // instead: for an unset one `index` still holds the unset code, and `checked` is what tells.
    const auto clearable = [&host](int position, const auto &table) {
        const int code = host[position];
        return code == codes::kNotSet ? voiceprompt::ClearableList{}
                                      : voiceprompt::ClearableList{entryText(table, code), code};
    };
    const auto key = [&host](int position) {
        const int code = host[position];
        return voiceprompt::KeyList{.checked = code != codes::kNotSet, .index = code};
    };
    return {
        .language = host[host::kPromptLanguage],
        .initiator = clearable(host::kCallInitiator, codes::kCallInitiators),
        .key1 = clearable(host::kKeyPhrases, codes::kKeyPhrases),
        .key2 = key(host::kKeyPhrases + 1),
        .key3 = key(host::kKeyPhrases + 2),
    };
}

QString promptValue(const Image &host)
{
    const auto word = [&host](int position, const auto &table) {
        const int code = host[position];
        return code == codes::kNotSet ? QCoreApplication::translate("veluna", "无") : QStringLiteral("“%1”").arg(entryText(table, code));
    };
    return QCoreApplication::translate("veluna", "%1，呼叫发起人%2，1键%3，2键%4，3键%5")
        .arg(entryText(codes::kLanguages, host[host::kPromptLanguage]), word(host::kCallInitiator, codes::kCallInitiators),
             word(host::kKeyPhrases, codes::kKeyPhrases), word(host::kKeyPhrases + 1, codes::kKeyPhrases),
             word(host::kKeyPhrases + 2, codes::kKeyPhrases));
}

// Prompts of a voice unit that were ever set.
void addPrompts(RestorePlan &plan, const Image &host)
{
    // This leaves out the handheld prompts below as well, even when a digital unit's image has
    // bytes there.
    if (!isVoiceUnit(host))
        return;
    bool anySet = false;
    // Walks every byte from the language to the last key phrase. One byte that is not erased is
    // enough, and then the single command carries all of the prompts, unset ones included, so its
    // step names all three items.
    for (int position = host::kPromptLanguage; position < host::kKeyPhrases + host::kKeyCount; ++position)
        anySet = anySet || !erased(host, position);
    if (anySet)
        plan.steps.push_back({
            .group = QCoreApplication::translate("veluna", "呼叫器语音提示"),
            .value = promptValue(host),
            .rules = &voiceprompt::kPrompts,
            .build = [fields = promptFields(host)] { return voiceprompt::promptRequest(fields); },
            .writes = {{compare::Item::PromptLanguage}, {compare::Item::CallInitiator}, {compare::Item::KeyPhrases}},
        });
    // The group names are only marked for translation here and translated when the step is made,
    // so they follow the language of that moment.
    const struct {
        int position;
        const char *group;
        const CommandRules *rules;
        compare::Field field;
    } places[] = {
        {host::kHandheldByTable, QT_TRANSLATE_NOOP("veluna", "手持呼叫器（餐桌号方式）"), &handheld::kByTable, compare::Field::ByTable},
        {host::kHandheldByPager, QT_TRANSLATE_NOOP("veluna", "手持呼叫器（传呼号方式）"), &handheld::kByPager, compare::Field::ByPager},
    };
    for (const auto &place : places) {
        if (erased(host, place.position))
            continue;
        const int code = host[place.position];
        // Both places share one request builder and one comparison item; the rules choose the
        // command, and the field keeps the two apart when differences are matched. Each is skipped
        // on its own when erased.
        plan.steps.push_back({
            .group = translated(place.group),
            .value = entryText(codes::kPlaces, code),
            .rules = place.rules,
            .build = [code] { return handheld::placeRequest(code); },
            .writes = {{.item = compare::Item::HandheldPrompts, .field = place.field}},
        });
    }
}

QString pagerOfTable(std::uint8_t value)
{
    return tablerec::isNoPager(value) ? QCoreApplication::translate("veluna", "无") : QString::number(value);
}

// Nothing here becomes a step. Records are taken in image order, as many as the count byte gives
// through tableRecordsInUse, and `index` counts them from 0.
void addKeyPresses(RestorePlan &plan, const Image &host)
{
    const int count = host::tableRecordsInUse(host[host::kTableCount]);
    for (int index = 0; index < count; ++index) {
        const int at = host::tableRecord(index);
        const int table = tablerec::tableNumber(host[at + tablerec::kTableHigh], host[at + tablerec::kTableLow]);
        QStringList code, pagers;
        // Two upper-case hex digits a byte, padded with a zero: bytes 10, 255 and 0 join to "0A FF
        // 00", the form in which a WrittenEntry names a caller.
        for (int i = 0; i < tablerec::kCallerCodeSize; ++i)
            code.append(QStringLiteral("%1").arg(host[at + tablerec::kCallerCode + i], 2, 16, QLatin1Char('0')).toUpper());
        for (int slot = 0; slot < tablerec::kPagerSlots; ++slot)
            pagers.append(pagerOfTable(host[at + tablerec::kPagers + slot]));
        plan.keyPressNeeded.push_back({
            .table = table,
            .record = QCoreApplication::translate("veluna", "餐桌号 %1，特征码 %2，传呼号 %3")
                          .arg(table)
                          .arg(code.join(QLatin1Char(' ')), pagers.join(translated(kListSeparator))),
            .callerCode = code.join(QLatin1Char(' ')),
            .index = index,
        });
    }
}

} // namespace

// The number serves only the name and the written entry; the request is built from `fields` alone.
// The caller must pass fields that belong to the same pager, or the comparison would look at
// another one.
RestoreStep pagerWriteStep(int number, const pager::WriteFields &fields)
{
    return {
        .group = QCoreApplication::translate("veluna", "传呼机", "a group of the items a restore writes"),
        .item = QString::number(number),
        .rules = &pager::kWrite,
        .build = [fields] { return pager::writeRequest(fields); },
        .writes = {{compare::Item::Pagers, number}},
    };
}

// The order of these calls is the order of sending, so the unit type goes out before the prompts
// that only a voice unit gets. Transmitter and unit type are unconditional, so a new plan has at
// least two steps.
RestorePlan hostRestorePlan(const MemoryImages::Image &host)
{
    RestorePlan plan;
    addPagers(plan, host);
    addTransmitter(plan, host);
    addUnitType(plan, host);
    addDisplay(plan, host);
    addPrompts(plan, host);
    addKeyPresses(plan, host);
    return plan;
}

} // namespace veluna
