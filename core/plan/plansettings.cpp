/*
 * Converts each setting between its bytes in a host image and the words of a sheet's cell, driven
 * by one table whose index is the setting's number. settingNamed finds that number from an item's
 * text, settingWords goes from image to cell, and settingValue from cell to the bytes to write or
 * a refusal. Frequencies and intervals go through the setting commands' request builders, so a
 * cell obeys the same rules as a command. Codes have no parser: their words are found by trying
 * byte values on an erased image.
 */
#include "plansettings.h"

#include "core/commands/settingrequest.h"
#include "core/images/comparetexts.h"
#include "core/images/imagewords.h"
#include "core/texts/codenames.h"
#include "core/texts/language.h"

#include "common/codetables.h"
#include "common/memorymap.h"

#include <QCoreApplication>
#include <array>
#include <cmath>

namespace veluna::plan {

namespace {

using namespace memmap;
using Image = MemoryImages::Image;

// Picks the branch in both settingWords and settingValue, so a new kind needs a case in each.
enum class Kind { Frequency, Interval, Code };

// `words` is null for Frequency and Interval rows; only the Code branches may call it. `position`
// is the setting's byte in the image, for a frequency the first of three.
struct SettingRow {
    const char *name;    // the typed display's name of it
    const char *english; // what an English sheet may call it
    Kind kind;
    int position;
    // A Code setting's words for its byte: none where never set, "" for
    // the code of no words.
    std::optional<QString> (*words)(words::Memory host);
};

std::optional<QString> unitWords(words::Memory host) { return words::unitType(host); }
std::optional<QString> modeWords(words::Memory host) { return words::displayMode(host); }
// A plain function pointer cannot carry the phrase's number, so each key has its own function.
std::optional<QString> key1(words::Memory host) { return words::keyPhrase(host, 1); }
std::optional<QString> key2(words::Memory host) { return words::keyPhrase(host, 2); }
std::optional<QString> key3(words::Memory host) { return words::keyPhrase(host, 3); }
std::optional<QString> byTable(words::Memory host) { return words::handheldPrompt(host, words::HandheldCall::ByTable); }
std::optional<QString> byPager(words::Memory host) { return words::handheldPrompt(host, words::HandheldCall::ByPager); }

// The order fixes the settings' numbers, which planned settings carry and the export follows for
// its rows. Names must differ from each other, as settingNamed takes the first match.
const std::array<SettingRow, 11> kSettings = {{
    {QT_TRANSLATE_NOOP("veluna", "发射机频率"), "transmitter frequency", Kind::Frequency, host::kTxFrequency, nullptr},
    {QT_TRANSLATE_NOOP("veluna", "信息机类型"), "message unit type", Kind::Code, host::kMessageUnitType, unitWords},
    {QT_TRANSLATE_NOOP("veluna", "显示方式"), "display mode", Kind::Code, host::kDisplayMode, modeWords},
    {QT_TRANSLATE_NOOP("veluna", "间隔时间"), "display interval", Kind::Interval, host::kDisplayInterval, nullptr},
    {QT_TRANSLATE_NOOP("veluna", "提示语种类"), "prompt language", Kind::Code, host::kPromptLanguage, words::promptLanguage},
    {QT_TRANSLATE_NOOP("veluna", "呼叫发起人"), "call initiator", Kind::Code, host::kCallInitiator, words::callInitiator},
    {QT_TRANSLATE_NOOP("veluna", "按键1"), "key 1", Kind::Code, host::kKeyPhrases, key1},
    {QT_TRANSLATE_NOOP("veluna", "按键2"), "key 2", Kind::Code, host::kKeyPhrases + 1, key2},
    {QT_TRANSLATE_NOOP("veluna", "按键3"), "key 3", Kind::Code, host::kKeyPhrases + 2, key3},
    {QT_TRANSLATE_NOOP("veluna", "按餐桌号呼叫的方式"), "handheld by table", Kind::Code, host::kHandheldByTable, byTable},
    {QT_TRANSLATE_NOOP("veluna", "按传呼号呼叫的方式"), "handheld by pager", Kind::Code, host::kHandheldByPager, byPager},
}};

// A value's words as a cell holds them, in their source words (the
// file's, the same in every language): "没有设置" for never set, "无" for
// the code of no words.
QString cellWords(const std::optional<QString> &words)
{
    if (!words)
        return QString::fromUtf8(comparetexts::kNotSet);
    const QString bare = words->trimmed();
    return bare.isEmpty() ? QString::fromUtf8(comparetexts::kNoWords) : words::sourceWords(bare);
}

// What a cell and the words are compared by: no quotes, no blanks, no
// case, and a handheld prompt by its place alone.
QString loose(QString text)
{
    static const QString kQuotes = QStringLiteral("“”\"'‘’");
    for (const QChar quote : kQuotes)
        text.remove(quote);
    text.remove(QChar(' '));
    const QString rest = chineseName(codes::kPlaceSentenceRest);
    // Cut only when something stands before it; a text that is nothing but the ending stays whole
    // rather than becoming empty.
    if (text.endsWith(rest) && text.size() > rest.size())
        text.chop(rest.size());
    return text.toCaseFolded();
}

// The cell holds the display's words, in the file's words or the interface's.
bool means(const QString &cell, const QString &words)
{
    // Both the cell and the words are taken as given and in source words, so either may be in the
    // interface's language.
    const QStringList taken = {loose(cell), loose(words::sourceWords(cell.trimmed()))};
    return taken.contains(loose(words)) || taken.contains(loose(words::sourceWords(words.trimmed())));
}

bool meansText(const QString &cell, const char *source)
{
    return means(cell, QString::fromUtf8(source)) || means(cell, translated(source));
}

bool unset(const QString &cell)
{
    return cell.trimmed().isEmpty() || meansText(cell, comparetexts::kNotSet);
}

// A host on which nothing was ever set, so the words asked of it depend only on the bytes a caller
// then puts in.
Image erasedImage()
{
    Image image;
    image.fill(kErased);
    return image;
}

SettingValue refused(const SettingRow &row, const QString &cell)
{
    return {.refusal = QCoreApplication::translate("veluna", "“%1”不是%2的值").arg(cell, translated(row.name))};
}

SettingValue frequency(const SettingRow &row, const QString &cell)
{
    // An empty cell, the not-set words, or what the display says of an erased host all clear the
    // set mark alone; the three frequency bytes are left out of the plan.
    if (unset(cell) || means(cell, words::txFrequency(erasedImage())))
        return {.bytes = {{host::kTxFrequencySet, kErased}}};
    // The unit is optional and in any case: “152.650 MHz” loses its last three letters, then the
    // blank before them.
    QString megahertz = cell.trimmed();
    if (megahertz.endsWith(QLatin1String("MHz"), Qt::CaseInsensitive))
        megahertz.chop(3);
    const BuiltRequest request = setting::transmitterRequest(megahertz.trimmed());
    if (request.refusal)
        return {.refusal = request.refusal->text};
    // The size must be checked here, as three bytes are indexed below.
    if (request.failed || request.payload.size() != 3)
        return refused(row, cell);
    const QByteArray &units = request.payload;
    // The frequency goes with its set mark, so a host that had none set does not keep the new
    // bytes marked as unset.
    return {.bytes = {{host::kTxFrequency, std::uint8_t(units[0])},
                      {host::kTxFrequency + 1, std::uint8_t(units[1])},
                      {host::kTxFrequency + 2, std::uint8_t(units[2])},
                      {host::kTxFrequencySet, host::kTxIsSet}}};
}

SettingValue interval(const SettingRow &row, const QString &cell)
{
    if (unset(cell))
        return {.bytes = {{row.position, kErased}}};
    QString seconds = cell.trimmed();
    // Filling the format with nothing leaves the interface's own word for the unit.
    const QString unit = QCoreApplication::translate("veluna", "%1秒").arg(QString()).trimmed();
    for (const QString &word : {unit, QStringLiteral("秒"), QStringLiteral("s")})
        if (!word.isEmpty() && seconds.endsWith(word, Qt::CaseInsensitive)) {
            seconds.chop(word.size());
            // At most one unit is cut, the interface's word tried first: “10秒” becomes “10”, and a
            // second unit would stay for the request to judge.
            break;
        }
    // The display's own rules, on a mode it lists.
    const BuiltRequest request = setting::displayRequest({.mode = 0, .interval = seconds.trimmed()});
    if (request.refusal)
        return {.refusal = request.refusal->text};
    if (request.failed || request.payload.size() != 2)
        return refused(row, cell);
    // Only the second byte is kept, so the mode 0 given to build the request does not reach the
    // plan.
    return {.bytes = {{row.position, std::uint8_t(request.payload[1])}}};
}

SettingValue code(const SettingRow &row, const QString &cell)
{
    Image image = erasedImage();
    // The byte whose words the cell holds.
    for (int step = 0; step <= 0xFF; ++step) {
        // Step 0 gives 255, step 1 gives 0, and step 255 gives 254, so each byte value is tried
        // once. Where several bytes share the same words, the first tried wins.
        const int value = (step + 0xFF) % 0x100; // the erased byte first: what a host stores for a digital unit
        image[std::size_t(row.position)] = std::uint8_t(value);
        const std::optional<QString> words = row.words(image);
        // A byte without words cannot be named by a cell, so it is passed over.
        if (!words)
            continue;
        // Empty words are matched by the no-words text, the form in which cellWords writes them.
        if (words->isEmpty() ? meansText(cell, comparetexts::kNoWords) : means(cell, *words))
            return {.bytes = {{row.position, std::uint8_t(value)}}};
    }
    // The loop leaves 254 in the byte, so it is erased again before asking for its words. A blank
    // or not-set cell is taken only where the erased byte has no words; where it is a code of its
    // own, the cell is refused.
    image[std::size_t(row.position)] = kErased;
    if (unset(cell) && !row.words(image))
        return {.bytes = {{row.position, kErased}}};
    return refused(row, cell);
}

} // namespace

int settingCount()
{
    return int(kSettings.size());
}

// The number is not checked here or in the functions below that take one: it must be from 0 to
// settingCount() - 1, as settingNamed returns it.
QString settingSourceName(int setting)
{
    return QString::fromUtf8(kSettings[std::size_t(setting)].name);
}

QString settingName(int setting)
{
    return translated(kSettings[std::size_t(setting)].name);
}

std::optional<int> settingNamed(const QString &item)
{
    // Runs of blanks become one, so “key  1” with two blanks still finds “key 1”.
    const QString name = item.simplified();
    for (std::size_t i = 0; i < kSettings.size(); ++i)
        if (name == QString::fromUtf8(kSettings[i].name) || name.compare(translated(kSettings[i].name), Qt::CaseInsensitive) == 0
            || name.compare(QLatin1String(kSettings[i].english), Qt::CaseInsensitive) == 0)
            return int(i);
    return std::nullopt;
}

QString settingWords(int setting, const Image &host)
{
    const SettingRow &row = kSettings[std::size_t(setting)];
    switch (row.kind) {
    case Kind::Frequency:
        return words::sourceWords(words::txFrequency(host).trimmed());
    case Kind::Interval: // the seconds alone, in every language
        // The display's words only tell whether an interval is set; the number comes from the byte
        // itself. A byte of 10 is written as “10”, which interval() takes without a unit.
        return words::displayInterval(host) ? QString::number(host[std::size_t(row.position)]) : cellWords(std::nullopt);
    case Kind::Code:
        return cellWords(row.words(host));
    }
    return {};
}

SettingValue settingValue(int setting, const QString &cell)
{
    const SettingRow &row = kSettings[std::size_t(setting)];
    switch (row.kind) {
    case Kind::Frequency:
        return frequency(row, cell);
    case Kind::Interval:
        return interval(row, cell);
    case Kind::Code:
        return code(row, cell);
    }
    return refused(row, cell);
}

} // namespace veluna::plan
