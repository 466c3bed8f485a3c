/*
 * Decides which text a list field gets from a worksheet cell, or why the cell is refused. A number
 * format is first reduced to a date flag and a zero width, by its built-in id or by its code.
 * shownCell then goes by the cell's type, and for a number applies that format to what wholeNumber
 * makes of the text. Nothing is kept between calls.
 */
#include "xlsxcells.h"

#include <QLocale>
#include <array>
#include <cmath>
#include <utility>

namespace veluna::sitelist {

namespace {

// The built-in ids of dates and times, the East Asian ones included.
constexpr std::array<std::pair<int, int>, 5> kDateIds = {{{14, 22}, {27, 36}, {45, 47}, {50, 58}, {71, 81}}};

// Past this a double no longer holds every whole number.
constexpr double kLargestExact = 9007199254740992.0; // 2^53

// The first section of a format code with its quoted and escaped text and
// its bracketed parts ([Red], [$-804]) left out; elapsed times ([h]) kept
// as their letters.
QString formatLetters(QStringView code)
{
    QString letters;
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code[i];
        if (c == QLatin1Char(';'))
            break;
        if (c == QLatin1Char('"')) {
            // A quote never closed takes the rest of the code with it: the index is set to the end
            // and the loop stops.
            const qsizetype close = code.indexOf(QLatin1Char('"'), i + 1);
            i = close < 0 ? code.size() : close;
        } else if (c == QLatin1Char('\\') || c == QLatin1Char('_') || c == QLatin1Char('*')) {
            ++i; // the next character is shown as it is, or is padding
        } else if (c == QLatin1Char('[')) {
            const qsizetype close = code.indexOf(QLatin1Char(']'), i + 1);
            const QStringView inside = code.mid(i + 1, (close < 0 ? code.size() : close) - i - 1);
            const bool elapsed = !inside.isEmpty() && QStringView(u"hHmMsS").contains(inside.front());
            if (elapsed)
                letters += inside;
            i = close < 0 ? code.size() : close;
        } else {
            letters += c;
        }
    }
    return letters;
}

} // namespace

NumberFormat builtInFormat(int id)
{
    for (const auto &[first, last] : kDateIds)
        if (id >= first && id <= last)
            return {.date = true};
    return {};
}

NumberFormat formatOfCode(QStringView code)
{
    const QString letters = formatLetters(code);
    if (letters.compare(QLatin1String("General"), Qt::CaseInsensitive) == 0)
        return {};
    // Quoted text is gone by now, so 0"d" leaves just 0 and is no date, while yyyy-mm-dd is one.
    for (const QChar c : letters)
        if (QStringView(u"yYmMdDhHsS").contains(c) || QStringView(u"年月日时分秒").contains(c))
            return {.date = true};
    // Only a section made of nothing but zeros pads: 0000000 gives a width of 7, while 0.00 and
    // #,##0 give none.
    const bool zeros = !letters.isEmpty() && std::ranges::all_of(letters, [](QChar c) { return c == QLatin1Char('0'); });
    return {.zeroWidth = zeros ? int(letters.size()) : 0};
}

std::optional<QString> wholeNumber(QStringView value)
{
    value = value.trimmed();
    // Told by its length before it is parsed.
    if (value.size() > kLongestNumber)
        return std::nullopt;
    bool ok = false;
    const double number = QLocale::c().toDouble(value, &ok);
    // 5.0 and 1E3 pass as 5 and 1000; 5.5 fails because its truncation, 5, differs from it. The
    // size bound also keeps the cast to qint64 below in range.
    if (!ok || !std::isfinite(number) || std::trunc(number) != number || std::fabs(number) > kLargestExact)
        return std::nullopt;
    return QString::number(qint64(number));
}

ShownCell shownCell(const SheetCell &cell, const std::vector<QString> &sharedStrings)
{
    const QString &type = cell.type;
    // Tested before the type, since a formula without a stored value has nothing to show whatever
    // type it claims.
    if (cell.formula && !cell.valued)
        return {.refusal = CellRefusal::UncalculatedFormula};
    if (type == QLatin1String("s")) {
        if (!cell.valued)
            return {};
        bool ok = false;
        // For this type the value is an index into the shared strings, from 0, and not the text
        // itself.
        const qsizetype index = cell.value.trimmed().toLongLong(&ok);
        if (!ok || index < 0 || std::size_t(index) >= sharedStrings.size())
            return {.brokenReference = true};
        return {.text = sharedStrings[std::size_t(index)].trimmed()};
    }
    if (type == QLatin1String("str") || type == QLatin1String("inlineStr"))
        return {.text = cell.value.trimmed()};
    if (type == QLatin1String("b"))
        return {.text = cell.value.trimmed(), .refusal = CellRefusal::Boolean};
    if (type == QLatin1String("e"))
        return {.text = cell.value.trimmed(), .refusal = CellRefusal::Error};
    if (type == QLatin1String("d"))
        return {.text = cell.value.trimmed(), .refusal = CellRefusal::Date};
    // A number (no type, or n).
    const QString value = cell.value.trimmed();
    if (value.isEmpty())
        return cell.formula ? ShownCell{.refusal = CellRefusal::UncalculatedFormula} : ShownCell{};
    // Must come before the whole-number step: a date is stored as a day count such as 45000, which
    // would otherwise pass as an ordinary number.
    if (cell.format.date)
        return {.text = value, .refusal = CellRefusal::Date};
    const auto whole = wholeNumber(value);
    if (!whole)
        return {.text = value};
    // With a width of 7, 42 becomes 0000042. A number already longer is not cut, and a negative
    // one is left unpadded.
    if (cell.format.zeroWidth > 0 && !whole->startsWith(QLatin1Char('-')))
        return {.text = whole->rightJustified(cell.format.zeroWidth, QLatin1Char('0'))};
    return {.text = *whole};
}

QString columnLetters(int column)
{
    QString letters;
    // Letters count from 1 with no zero digit, hence the n - 1 in both places. Column 26 starts at
    // n = 27, gives A, goes on with n = 1 and gives A again: AA. Column 25 gives Z and stops.
    for (int n = column + 1; n > 0; n = (n - 1) / 26)
        letters.prepend(QChar(u'A' + (n - 1) % 26));
    return letters;
}

} // namespace veluna::sitelist
