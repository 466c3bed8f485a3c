/*
 * Turns the rows of a table list into checked bindings, each with the payload that its caller's
 * binding sends. Rows read from bytes or from a path go to readKind together with the kind built
 * in tableKind, which joins the columns, the table sheet and checkRow. For one row, checkRow fills
 * the bind group's fields from the cells, lets bindRequest judge them, and gives back either a
 * caller or a refusal tied to the column at fault.
 */
#include "tablelist.h"

#include "listkind.h"
#include "sitelisttexts.h"

#include "common/numbertext.h"
#include "core/texts/language.h"

#include <array>

namespace veluna::sitelist {

namespace {

using tablecaller::kPagerSlots;

// In the order of TableColumn, whose values index a row's cells in checkRow; the two must change
// together.
constexpr std::array<ListColumn, kTableColumnCount> kColumnNames = {{
    {QT_TRANSLATE_NOOP3("veluna", "餐桌号", "list heading"), {"table"}},
    // The export writes the typed display's headings: 对应传呼号1, Pellora特征码.
    {QT_TRANSLATE_NOOP3("veluna", "传呼号1", "list heading"), {"对应传呼号1", "pager1"}},
    {QT_TRANSLATE_NOOP3("veluna", "传呼号2", "list heading"), {"对应传呼号2", "pager2"}},
    {QT_TRANSLATE_NOOP3("veluna", "传呼号3", "list heading"), {"对应传呼号3", "pager3"}},
    {QT_TRANSLATE_NOOP3("veluna", "特征码", "list heading"), {"Pellora特征码", "code", "caller code"}},
}};
constexpr int kRequiredColumns = 1;          // the table number
constexpr int kColumnsWithoutHeader = 4;     // all but the caller code
const ListColumns kColumns{.columns = kColumnNames, .required = kRequiredColumns, .withoutHeader = kColumnsWithoutHeader};

// The column of each field of the bind group.
constexpr std::array<std::pair<int, TableColumn>, 1 + kPagerSlots> kColumnOfField = {{
    {tablecaller::kTableField, TableColumn::Table},
    {tablecaller::kFirstPagerField, TableColumn::Pager1},
    {tablecaller::kFirstPagerField + 1, TableColumn::Pager2},
    {tablecaller::kFirstPagerField + 2, TableColumn::Pager3},
}};

// Leads from a field the bind group refuses back to the column to name; a field outside the table
// gives kNoColumn.
int columnOfField(int field)
{
    for (const auto &[member, column] : kColumnOfField)
        if (member == field)
            return int(column);
    return kNoColumn;
}

bool isEmptySlot(const QString &cell)
{
    return cell.isEmpty() || cell == QString::fromUtf8(texts::kNoPager.source)
           || cell.trimmed().compare(englishOf(texts::kNoPager.source, texts::kNoPager.comment), Qt::CaseInsensitive) == 0;
}

// A number with a fraction in a field: refused with the field's own words,
// where the bind group, checking its fields in order, would come to it.
struct Fraction {
    int field;
    const char *text;
};

// A row as the bind group would take it: its caller, or what refuses it.
CheckedRow<ListedTable> checkRow(const QStringList &cells, int line)
{
    // The first cell that wholeCell refuses; later ones do not replace it.
    std::optional<Fraction> fraction;
    const auto whole = [&](const QString &cell, int field, const char *text) {
        const std::optional<QString> taken = wholeCell(cell);
        if (!taken && !fraction)
            fraction = Fraction{field, text};
        // An empty text stands in for the refused cell so that bindRequest can still judge the
        // other fields.
        return taken.value_or(QString());
    };
    tablecaller::BindFields fields{
        .table = whole(cells[int(TableColumn::Table)], tablecaller::kTableField, tablecaller::kTableRangeRefusal)};
    for (int slot = 0; slot < kPagerSlots; ++slot) {
        const QString &cell = cells[int(TableColumn::Pager1) + slot];
        fields.pagers[std::size_t(slot)]
            = isEmptySlot(cell) ? QString() : whole(cell, tablecaller::kFirstPagerField + slot, tablecaller::kPagerRefusal);
    }
    const BuiltRequest request = tablecaller::bindRequest(fields);
    if (fraction && (!request.refusal || request.refusal->field >= fraction->field))
        return {.refusal = translated(fraction->text), .column = columnOfField(fraction->field)};
    if (request.refusal)
        return {.refusal = request.refusal->text, .column = columnOfField(request.refusal->field)};
    if (request.failed)
        return {.refusal = translated(tablecaller::kBind.failure.text)};
    // Reached only once bindRequest has neither refused nor failed; the unchecked dereferences of
    // numberFromText here and below depend on that.
    ListedTable caller{line, int(wordFromNumber(*numberFromText(fields.table))), fields, request.payload, {},
                       callerCodeOfText(cells[int(TableColumn::CallerCode)])};
    for (int slot = 0; slot < kPagerSlots; ++slot)
        if (const QString &pager = fields.pagers[std::size_t(slot)]; !pager.isEmpty())
            caller.pagers[std::size_t(slot)] = byteFromNumber(*numberFromText(pager));
    // Taken before the caller is moved from; as the key it makes rows of one table count as
    // repeated.
    const int table = caller.table;
    return {.row = std::move(caller), .key = table};
}

} // namespace

const ListKindOf<ListedTable> &tableKind()
{
    static const ListKindOf<ListedTable> kKind{
        singleList(ListKind::Tables, kColumns, kTableSheet, texts::noTableCallers), checkRow};
    return kKind;
}

TableList tableListOfBytes(QByteArrayView bytes, const BadRowSink &sink)
{
    return readKind(listRowsOfBytes(bytes, kTableSheet), tableKind(), &TableList::callers, sink);
}

TableList readTableList(const QString &path, const BadRowSink &sink)
{
    return readKind(readListRows(path, kTableSheet), tableKind(), &TableList::callers, sink);
}

} // namespace veluna::sitelist
