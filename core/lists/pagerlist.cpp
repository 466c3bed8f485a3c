#include "pagerlist.h"

#include "listkind.h"
#include "listreader.h"
#include "sitelisttexts.h"

#include "common/codetables.h"
#include "common/numbertext.h"
#include "core/texts/codenames.h"
#include "core/texts/language.h"
#include "core/texts/punctuation.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <optional>
#include <span>

namespace veluna::sitelist {

namespace {

constexpr std::array<ListColumn, kColumnCount> kColumnNames = {{
    {QT_TRANSLATE_NOOP3("veluna", "传呼号", "list heading"), {"number"}},
    {QT_TRANSLATE_NOOP3("veluna", "地址码", "list heading"), {"address"}},
    {QT_TRANSLATE_NOOP3("veluna", "机型", "list heading"), {"model"}},
    {QT_TRANSLATE_NOOP3("veluna", "极性", "list heading"), {"polarity"}},
    {QT_TRANSLATE_NOOP3("veluna", "速率", "list heading"), {"rate"}},
    {QT_TRANSLATE_NOOP3("veluna", "音调", "list heading"), {"tone"}},
}};
const ListColumns kColumns{.columns = kColumnNames, .required = kRequiredColumns, .withoutHeader = kColumnCount};

// A column that takes a list text; an empty or missing cell takes the
// entry the write group shows when the main window opens.
struct ListTextColumn {
    Column column;
    std::span<const codes::CodeName> texts;
    int pager::WriteFields::*field;
    bool number = false; // its texts are numbers: a whole one however written
};
const std::array<ListTextColumn, 4> kLists = {{
    {Column::Model, codes::kPagerModels, &pager::WriteFields::model},
    {Column::Polarity, codes::kPolarities, &pager::WriteFields::polarity},
    {Column::Rate, codes::kPagerRates, &pager::WriteFields::rate, true},
    {Column::Tone, codes::kTones, &pager::WriteFields::tone},
}};

QString utf8(const char *text)
{
    return QString::fromUtf8(text);
}

// "机型应为数字标准、数字新型、中文字符或英文！"
QString listRefusal(const ListTextColumn &list)
{
    QStringList texts = shownNames(list.texts);
    const QString last = texts.takeLast();
    return QCoreApplication::translate("veluna", "%1应为%2或%3！").arg(heading(list.column), texts.join(translated(kListSeparator)), last);
}

CheckedRow<ListedPager> refusedRow(const QString &text, Column column)
{
    return {.refusal = text, .column = int(column)};
}

// A row as the write group would take it: its pager, or the refusal of
// its first bad field in the group's order.
CheckedRow<ListedPager> checkRow(const QStringList &cells, int line)
{
    const std::optional<QString> number = wholeCell(cells[int(Column::Number)]);
    if (!number || !pager::numberAccepted(*number))
        return refusedRow(translated(pager::kNumberRefusal), Column::Number);
    const std::optional<QString> address = wholeCell(cells[int(Column::Address)]);
    pager::WriteFields fields{.number = *number, .address = address.value_or(cells[int(Column::Address)])};
    std::optional<std::pair<QString, Column>> listRefused;
    for (const ListTextColumn &list : kLists) {
        const std::optional<QString> cell = list.number ? wholeCell(cells[int(list.column)]) : cells[int(list.column)];
        const int entry = cell ? entryNamed(list.texts, *cell) : -1;
        if (!cell || cell->isEmpty() || entry < 0) {
            fields.*list.field = pager::kListDefaults.*list.field;
            if ((!cell || !cell->isEmpty()) && !listRefused)
                listRefused = {listRefusal(list), list.column};
        } else {
            fields.*list.field = entry;
        }
    }
    // With the number taken and every list chosen, the group refuses only
    // what the address makes: a box out of range, or a text it cannot send
    // digit by digit.
    const BuiltRequest request = pager::writeRequest(fields);
    if (!address || request.refusal || request.failed)
        return refusedRow(translated(pager::kAddressRefusal), Column::Address);
    if (listRefused)
        return refusedRow(listRefused->first, listRefused->second);
    const int pagerNumber = byteFromNumber(*numberFromText(fields.number));
    return {.row = ListedPager{line, pagerNumber, fields, request.payload, recordOfWrite(fields)}, .key = pagerNumber};
}

} // namespace

// A row of a pager number that other rows give too, naming them; past a
// few, their count (a file may repeat one row thousands of times).
QString repeatedPagerText(int number, int line, const QList<int> &same)
{
    constexpr qsizetype kNamedRows = 3;
    const qsizetype otherCount = same.size() - 1;
    QStringList others;
    for (qsizetype i = 0; i < same.size() && others.size() < kNamedRows; ++i)
        if (same[i] != line)
            others.append(QString::number(same[i]));
    const QString named = others.join(translated(kListSeparator));
    return otherCount > kNamedRows ? QCoreApplication::translate("veluna", "传呼号%1与第 %2 等 %3 行重复！").arg(number).arg(named).arg(otherCount)
                                   : QCoreApplication::translate("veluna", "传呼号%1与第 %2 行重复！").arg(number).arg(named);
}

QString heading(Column column)
{
    return translated(kColumnNames[std::size_t(column)].heading);
}

const ListKindOf<ListedPager> &pagerKind()
{
    static const ListKindOf<ListedPager> kKind{
        singleList(ListKind::Pagers, kColumns, kPagerSheet, [] { return QCoreApplication::translate("veluna", "文件中没有传呼机"); }),
        checkRow};
    return kKind;
}

PagerList pagerListOfRows(const CsvRows &rows, const BadRowSink &sink)
{
    return readKind(ListRows{.rows = rows}, pagerKind(), &PagerList::pagers, sink);
}

PagerList pagerListOfBytes(QByteArrayView bytes, const BadRowSink &sink)
{
    return readKind(listRowsOfBytes(bytes, kPagerSheet), pagerKind(), &PagerList::pagers, sink);
}

PagerList readPagerList(const QString &path, const BadRowSink &sink)
{
    return readKind(readListRows(path, kPagerSheet), pagerKind(), &PagerList::pagers, sink);
}

} // namespace veluna::sitelist
