/*
 * Reads the rows of the wanted sheets out of a workbook's bytes. workbookSheets follows the
 * package's relationships to the workbook part, and that part's own relationships to its
 * worksheets, styles and shared strings; the last two are loaded before any sheet, because cells
 * refer to them by index. A SheetReader then walks each chosen sheet and gathers its rows. The
 * part readers fill a reference parameter and return a problem only when they stop on a fault. A
 * fault found before the sheets are read fails every wanted sheet, a later one only the sheet it
 * is in.
 */
#include "xlsxrows.h"

#include "sitelisttexts.h"
#include "xlsxcells.h"
#include "xlsxzip.h"

#include <QHash>
#include <algorithm>
#include <map>

namespace veluna::sitelist {

namespace {

using Reader = QXmlStreamReader;

constexpr int kLastSheetRow = 1048576; // the last row a sheet has

// Compares the local name, so a part that writes its elements with a namespace prefix is read
// alike.
bool named(const Reader &reader, QLatin1StringView name)
{
    return reader.name() == name;
}

// An absent attribute and an empty one both give an empty view. Use the view, or copy it with
// toString(), before the reader moves on.
QStringView attribute(const Reader &reader, QLatin1StringView name)
{
    return reader.attributes().value(name);
}

// r:id: the attribute of that name in a namespace.
QString relationshipId(const Reader &reader)
{
    for (const QXmlStreamAttribute &attribute : reader.attributes())
        if (attribute.name() == QLatin1String("id") && !attribute.namespaceUri().isEmpty())
            return attribute.value().toString();
    return {};
}

// A relationship's type is a URI; only its last step is compared, so the transitional and the
// strict forms of the standard both match.
bool typeIs(const QString &type, QLatin1StringView last)
{
    return type.endsWith(QLatin1Char('/') + last);
}

WorkbookProblem wrong(const Reader &reader, const QString &part)
{
    return {WorkbookFault::WrongPart, part, int(reader.lineNumber())};
}

// The children of the current element: true at each child's start.
bool nextChild(Reader &reader)
{
    // Each child must be read to its end before the next call, by skipCurrentElement or by an
    // inner loop that ran until false. Otherwise the next call would step into the child instead
    // of on to its sibling.
    return reader.readNextStartElement();
}

// The text of an element that holds text only (<t>, <v>), added to `text`:
// refused when an element is inside it (read without recursion however
// deep the nesting) or when the text grows past a cell's bound.
PartProblem plainText(Reader &reader, const QString &part, QString &text)
{
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case Reader::Characters:
            // Checked before adding, and against what `text` already holds, so the runs of one
            // rich text share a single bound.
            if (text.size() + reader.text().size() > kLongestText)
                return WorkbookProblem{WorkbookFault::TextTooLong, part, int(reader.lineNumber())};
            text += reader.text();
            break;
        case Reader::StartElement:
            return wrong(reader, part);
        case Reader::EndElement:
            // A child's start has already been refused above, so the first end met is the
            // element's own.
            return std::nullopt;
        default:
            break;
        }
    }
    return std::nullopt; // the reader's own error ends the part
}

// The text of an <si> or <is>: its <t>, or its runs' <t>, phonetic runs aside.
PartProblem richText(Reader &reader, const QString &part, QString &text)
{
    // Counts the open elements, beginning with the <si> or <is> the reader already stands in; the
    // loop ends when that one closes.
    int depth = 1;
    int phonetic = 0;
    while (depth > 0 && !reader.atEnd()) {
        switch (reader.readNext()) {
        case Reader::StartElement:
            if (named(reader, QLatin1String("rPh"))) {
                ++phonetic, ++depth;
            } else if (named(reader, QLatin1String("t")) && phonetic == 0) {
                // plainText consumes the closing tag of this <t>, so depth is not raised for it. A
                // <t> inside a phonetic run goes to the branch below instead, where it is counted
                // and its text dropped.
                if (PartProblem problem = plainText(reader, part, text))
                    return problem;
            } else {
                ++depth;
            }
            break;
        case Reader::EndElement:
            if (named(reader, QLatin1String("rPh")))
                --phonetic;
            --depth;
            break;
        default:
            break;
        }
    }
    return std::nullopt;
}

// A part's name from a relationship's target: relative to the folder of
// the part whose relationship it is, or from the root with a slash.
QString resolved(const QString &fromPart, const QString &target)
{
    // From xl/workbook.xml, the target worksheets/sheet1.xml gives xl/worksheets/sheet1.xml, and
    // /xl/styles.xml gives xl/styles.xml. An empty fromPart, used for the package itself, splits
    // into one empty step, which removeLast takes off again.
    QStringList path;
    if (!target.startsWith(QLatin1Char('/'))) {
        path = fromPart.split(QLatin1Char('/'));
        path.removeLast();
    }
    for (const QString &step : target.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        // A step up from the root is ignored, since removeLast must not be called on an empty
        // list.
        if (step == QLatin1String(".."))
            path.isEmpty() ? void() : path.removeLast();
        else if (step != QLatin1String("."))
            path.append(step);
    }
    return path.join(QLatin1Char('/'));
}

// "xl/_rels/workbook.xml.rels" for "xl/workbook.xml".
QString relationshipsOf(const QString &part)
{
    // Without a slash the index is -1, so the folder is empty and the whole name is kept; an empty
    // part gives _rels/.rels, the package's own relationships.
    const qsizetype slash = part.lastIndexOf(QLatin1Char('/'));
    return part.left(slash + 1) + QStringLiteral("_rels/") + part.mid(slash + 1) + QStringLiteral(".rels");
}

struct Relationship {
    QString type;
    // Already resolved to a name within the package, ready for zip.read.
    QString part;
};

// Gathers the relationships of `ofPart` by their id; of two with the same id the later one stays.
PartProblem readRelationships(WorkbookZip &zip, const QString &ofPart, QHash<QString, Relationship> &found)
{
    const QString part = relationshipsOf(ofPart);
    return zip.read(part, [&](Reader &reader) -> PartProblem {
        if (!named(reader, QLatin1String("Relationships")))
            return wrong(reader, part);
        while (nextChild(reader)) {
            if (named(reader, QLatin1String("Relationship")))
                found.insert(attribute(reader, QLatin1String("Id")).toString(),
                             {attribute(reader, QLatin1String("Type")).toString(),
                              resolved(ofPart, attribute(reader, QLatin1String("Target")).toString())});
            reader.skipCurrentElement();
        }
        return std::nullopt;
    });
}

struct Sheet {
    QString name;
    QString part;
};

// The workbook's worksheets, in its order.
PartProblem readSheets(WorkbookZip &zip, const QString &part, const QHash<QString, Relationship> &relationships,
                       std::vector<Sheet> &sheets)
{
    return zip.read(part, [&](Reader &reader) -> PartProblem {
        if (!named(reader, QLatin1String("workbook")))
            return WorkbookProblem{WorkbookFault::NotAWorkbook, part};
        while (nextChild(reader)) {
            if (!named(reader, QLatin1String("sheets"))) {
                reader.skipCurrentElement();
                continue;
            }
            while (nextChild(reader)) {
                // A sheet whose id leads nowhere, or to something other than a worksheet such as a
                // chart sheet, is left out. The list can therefore end up empty, which
                // workbookSheets reports as NoSheet.
                const auto relationship = relationships.find(relationshipId(reader));
                if (named(reader, QLatin1String("sheet")) && relationship != relationships.end() &&
                    typeIs(relationship->type, QLatin1String("worksheet")))
                    sheets.push_back({attribute(reader, QLatin1String("name")).toString(), relationship->part});
                reader.skipCurrentElement();
            }
        }
        return std::nullopt;
    });
}

// The number format of each cell style, by the style's index.
PartProblem readStyles(WorkbookZip &zip, const QString &part, std::vector<NumberFormat> &styles)
{
    return zip.read(part, [&](Reader &reader) -> PartProblem {
        if (!named(reader, QLatin1String("styleSheet")))
            return wrong(reader, part);
        // Format codes and style ids are gathered apart and joined after the loop, so the result
        // does not depend on which of the two elements comes first.
        QHash<int, NumberFormat> codes;
        std::vector<int> ids;
        while (nextChild(reader)) {
            const bool formats = named(reader, QLatin1String("numFmts"));
            const bool cellStyles = named(reader, QLatin1String("cellXfs"));
            if (!formats && !cellStyles) {
                reader.skipCurrentElement();
                continue;
            }
            while (nextChild(reader)) {
                // A style without the attribute gives 0 and is still added: cells refer to styles
                // by position, so skipping one would shift all that follow.
                const int id = attribute(reader, QLatin1String("numFmtId")).toInt();
                if (formats)
                    codes.insert(id, formatOfCode(attribute(reader, QLatin1String("formatCode"))));
                else if (ids.size() < std::size_t(kMostCells))
                    ids.push_back(id);
                reader.skipCurrentElement();
            }
        }
        // A code the workbook defines itself takes precedence over the built-in meaning of the
        // same id.
        for (int id : ids)
            styles.push_back(codes.value(id, builtInFormat(id)));
        return std::nullopt;
    });
}

PartProblem readSharedStrings(WorkbookZip &zip, const QString &part, std::vector<QString> &strings)
{
    return zip.read(part, [&](Reader &reader) -> PartProblem {
        if (!named(reader, QLatin1String("sst")))
            return wrong(reader, part);
        while (nextChild(reader)) {
            if (!named(reader, QLatin1String("si"))) {
                reader.skipCurrentElement();
                continue;
            }
            // Bounds the table itself, whether or not a cell refers to its strings.
            if (strings.size() >= std::size_t(kMostCells))
                return WorkbookProblem{WorkbookFault::TooManyCells, part};
            QString text;
            if (PartProblem problem = richText(reader, part, text))
                return problem;
            // Trimmed once: every cell that refers to it shares it.
            strings.push_back(text.trimmed());
        }
        return std::nullopt;
    });
}

// "C12": its column from 0, or -1 for no reference. Columns past the
// sheet's last are all kMostColumns.
int columnOfReference(QStringView reference)
{
    int column = 0;
    qsizetype i = 0;
    for (; i < reference.size() && reference[i].isLetter(); ++i) {
        const char16_t letter = reference[i].toUpper().unicode();
        if (letter < u'A' || letter > u'Z')
            return -1;
        // Letters are read as digits from 1 to 26: for AB7, A gives 1 and B gives 1 * 26 + 2 = 28,
        // so the column is 27 from 0. The cap in each step keeps a long run of letters from
        // overflowing the int.
        column = std::min(column * 26 + (letter - u'A' + 1), kMostColumns + 1);
    }
    return i == 0 ? -1 : column - 1;
}

// The sheet's rows, bounded.
class SheetReader {
public:
    // The sheet, styles and strings are held by reference and must outlive the reader.
    SheetReader(const Sheet &sheet, const std::vector<NumberFormat> &styles, const std::vector<QString> &strings,
                bool haveStrings)
        : sheet_(sheet), styles_(styles), strings_(strings), haveStrings_(haveStrings)
    {
    }

    // Expects the reader to stand on the part's root element, and passes over whatever is not a
    // row inside sheetData.
    PartProblem read(Reader &reader)
    {
        if (!named(reader, QLatin1String("worksheet")))
            return wrong(reader, sheet_.part);
        while (nextChild(reader)) {
            if (!named(reader, QLatin1String("sheetData"))) {
                reader.skipCurrentElement();
                continue;
            }
            while (nextChild(reader)) {
                if (!named(reader, QLatin1String("row"))) {
                    reader.skipCurrentElement();
                    continue;
                }
                if (auto problem = readRow(reader))
                    return problem;
            }
        }
        return std::nullopt;
    }

    // Filled by read(). After a problem it may hold the rows before the fault, so it is to be
    // taken only when read() returned none.
    CsvRows rows;

private:
    // The first cell of a row that no list takes, held back until the row has been counted against
    // the bounds.
    struct Refused {
        int column = 0;
        CellRefusal refusal;
        QString value;
    };

    WorkbookProblem bound(WorkbookFault fault, int line = 0) const { return {fault, sheet_.name, line}; }

    PartProblem readRow(Reader &reader)
    {
        const QStringView number = attribute(reader, QLatin1String("r"));
        // A row without a number follows the one before it: after row 5 it is row 6, and the first
        // such row is row 1.
        int line = lastLine_ + 1;
        if (!number.isEmpty()) {
            bool ok = false;
            line = number.toInt(&ok);
            if (!ok || line < 1 || line > kLastSheetRow)
                return wrong(reader, sheet_.part);
        }
        lastLine_ = line;
        // Ordered by column, so the last key gives the row's width; a column given twice keeps its
        // later value.
        std::map<int, QString> values;
        std::optional<Refused> refused;
        int column = -1;
        while (nextChild(reader)) {
            if (!named(reader, QLatin1String("c"))) {
                reader.skipCurrentElement();
                continue;
            }
            const int given = columnOfReference(attribute(reader, QLatin1String("r")));
            // A cell without a usable reference stands right after the previous cell, or in column
            // 0 when it is the row's first.
            column = given >= 0 ? given : column + 1;
            SheetCell cell;
            if (PartProblem problem = readCell(reader, cell)) {
                // A cell too long is named where the sheet shows it.
                if (problem->fault == WorkbookFault::TextTooLong)
                    return WorkbookProblem{WorkbookFault::CellTooLong, sheet_.name, line, columnLetters(std::max(column, 0))};
                return problem;
            }
            const ShownCell shown = shownCell(cell, strings_);
            // With a shared strings part present, the sheet's index is at fault; without one, the
            // part itself is reported as missing.
            if (shown.brokenReference)
                return haveStrings_ ? wrong(reader, sheet_.part) : WorkbookProblem{WorkbookFault::MissingPart, sharedStringsPart()};
            // Comes before the column bound, so blank cells that only carry a style do not make a
            // sheet too wide.
            if (shown.text.isEmpty() && !shown.refusal)
                continue;
            if (column >= kMostColumns)
                return bound(WorkbookFault::TooManyColumns, line);
            if (shown.refusal && !refused)
                refused = Refused{column, *shown.refusal, shown.text};
            // A refused cell is stored too, even with an empty text, so that a row holding nothing
            // else still counts as a row with values and gets reported.
            values[column] = shown.text;
        }
        // Blank rows are neither kept nor counted, but lastLine_ has moved on, so later rows keep
        // their numbers.
        if (values.empty())
            return std::nullopt;
        if (++rowsWithValues_ > kMostRows)
            return bound(WorkbookFault::TooManyRows, line);
        // Every row is made as wide as the widest: that is what it holds.
        const int width = values.rbegin()->first + 1;
        widest_ = std::max(widest_, width);
        // Multiplies the rows so far by the widest so far, in 64 bits so that the product cannot
        // overflow. Ten rows of 3 columns count as 30 cells; an eleventh with a value in its 50th
        // column makes it 11 * 50 = 550.
        if (qint64(rowsWithValues_) * widest_ > kMostCells)
            return bound(WorkbookFault::TooManyCells, line);
        // Such a row goes to the refused ones alone, with the reason for its first refused cell,
        // and none of its fields are passed on.
        if (refused) {
            rows.refused.push_back({line, texts::refusedCell(columnLetters(refused->column), refused->refusal, refused->value)});
            return std::nullopt;
        }
        // Columns without a value stay empty strings: values in columns 0 and 2 give three fields
        // with an empty one between them.
        QStringList fields(width);
        for (const auto &[at, text] : values)
            fields[at] = text;
        rows.rows.push_back({line, std::move(fields)});
        return std::nullopt;
    }

    PartProblem readCell(Reader &reader, SheetCell &cell)
    {
        cell.type = attribute(reader, QLatin1String("t")).toString();
        const QStringView style = attribute(reader, QLatin1String("s"));
        if (!style.isEmpty()) {
            const int index = style.toInt();
            // An index past the styles leaves the default format, under which the value is read as
            // an ordinary number.
            if (index >= 0 && std::size_t(index) < styles_.size())
                cell.format = styles_[std::size_t(index)];
        }
        while (nextChild(reader)) {
            const bool value = named(reader, QLatin1String("v"));
            if (value || named(reader, QLatin1String("is"))) {
                // Cleared so that a second <v> or <is> in the same cell replaces the first instead
                // of being added to it.
                cell.value.clear();
                cell.valued = true;
                if (PartProblem problem = value ? plainText(reader, sheet_.part, cell.value)
                                                : richText(reader, sheet_.part, cell.value))
                    return problem;
            } else {
                // Only the presence of <f> matters to shownCell; the formula's text is skipped.
                cell.formula = cell.formula || named(reader, QLatin1String("f"));
                reader.skipCurrentElement();
            }
        }
        return std::nullopt;
    }

    // Used only to name the missing part: from xl/worksheets/sheet1.xml it gives
    // xl/sharedStrings.xml.
    QString sharedStringsPart() const { return resolved(sheet_.part, QStringLiteral("../sharedStrings.xml")); }

    const Sheet &sheet_;
    const std::vector<NumberFormat> &styles_;
    const std::vector<QString> &strings_;
    // Tells an index out of range from a workbook that has no shared strings at all; the empty
    // vector alone would not.
    bool haveStrings_;
    int lastLine_ = 0;
    int rowsWithValues_ = 0;
    int widest_ = 0;
};

// Spaces around the sheet's name are ignored; the Chinese name must then match exactly, the
// English one in any case.
bool sameName(const QString &name, const SheetNames &wanted)
{
    const QString trimmed = name.trimmed();
    return trimmed == QString::fromUtf8(wanted.chinese) ||
           trimmed.compare(QLatin1String(wanted.english), Qt::CaseInsensitive) == 0;
}

std::optional<QString> partOfType(const QHash<QString, Relationship> &relationships, QLatin1StringView type)
{
    // The first by id, whatever order the hash keeps.
    std::optional<QString> found;
    // Ids are compared as text, so rId10 comes before rId2. The order itself does not matter, only
    // that the same file gives the same part each time.
    QString foundId;
    for (auto it = relationships.begin(); it != relationships.end(); ++it)
        if (typeIs(it->type, type) && (!found || it.key() < foundId))
            found = it->part, foundId = it.key();
    return found;
}

// The workbook part the package's relationships name.
std::optional<QString> workbookPart(WorkbookZip &zip, PartProblem &problem)
{
    QHash<QString, Relationship> relationships;
    const QString root = QStringLiteral("_rels/.rels");
    // Leaves `problem` unset, which the caller reports as NotAWorkbook; a fault in reading sets
    // it. The caller must therefore look at `problem` before the result.
    if (!zip.has(root))
        return std::nullopt;
    if ((problem = readRelationships(zip, QString(), relationships)))
        return std::nullopt;
    return partOfType(relationships, QLatin1String("officeDocument"));
}

WorkbookRows failed(WorkbookProblem problem)
{
    return {.problem = std::move(problem)};
}

} // namespace

std::vector<WorkbookRows> workbookSheets(QByteArrayView bytes, std::span<const SheetNames> wanted)
{
    // Repeats one problem for each wanted sheet, so the result is as long as `wanted` on this path
    // too.
    const auto allFailed = [&wanted](const WorkbookProblem &problem) {
        return std::vector<WorkbookRows>(wanted.size(), failed(problem));
    };
    const auto zip = WorkbookZip::open(bytes);
    if (!zip)
        return allFailed({WorkbookFault::BrokenZip, QString()});
    PartProblem problem;
    const auto book = workbookPart(*zip, problem);
    if (problem)
        return allFailed(*problem);
    if (!book || !zip->has(*book))
        return allFailed({WorkbookFault::NotAWorkbook, book.value_or(QString())});

    QHash<QString, Relationship> relationships;
    // A workbook part without relationships is no fault here: the hash stays empty, no sheet can
    // be matched, and the reading ends as NoSheet.
    if (zip->has(relationshipsOf(*book)) && (problem = readRelationships(*zip, *book, relationships)))
        return allFailed(*problem);
    std::vector<Sheet> sheets;
    if ((problem = readSheets(*zip, *book, relationships, sheets)))
        return allFailed(*problem);
    if (sheets.empty())
        return allFailed({WorkbookFault::NoSheet, *book});

    // The styles tell dates and zero-padded numbers; the shared strings
    // hold most text cells. Both are read once for every sheet.
    std::vector<NumberFormat> styles;
    std::vector<QString> strings;
    // Both parts are optional. Without styles every number is read as a plain one; without shared
    // strings only a cell that refers to one fails.
    const auto stylesPart = partOfType(relationships, QLatin1String("styles"));
    const auto stringsPart = partOfType(relationships, QLatin1String("sharedStrings"));
    if (stylesPart && (problem = readStyles(*zip, *stylesPart, styles)))
        return allFailed(*problem);
    if (stringsPart && (problem = readSharedStrings(*zip, *stringsPart, strings)))
        return allFailed(*problem);

    std::vector<WorkbookRows> read;
    for (const SheetNames &names : wanted) {
        const auto listSheet = std::ranges::find_if(sheets, [&](const Sheet &sheet) { return sameName(sheet.name, names); });
        // Only a list that must be read from its named sheet fails here; the others fall back on
        // the workbook's first worksheet.
        if (listSheet == sheets.end() && names.named) {
            read.push_back(failed({WorkbookFault::NoSuchSheet, QString::fromUtf8(names.chinese)}));
            continue;
        }
        const Sheet &sheet = listSheet != sheets.end() ? *listSheet : sheets.front();
        // A new reader for each sheet, so the row numbers, widths and counts of one sheet do not
        // carry over into the next.
        SheetReader reader(sheet, styles, strings, stringsPart.has_value());
        if ((problem = zip->read(sheet.part, [&](Reader &xml) { return reader.read(xml); }))) {
            read.push_back(failed(*problem));
            continue;
        }
        // Every row as wide as the widest, as a spreadsheet writes its CSV.
        CsvRows rows = std::move(reader.rows);
        // Taken from the kept rows alone, so a refused row does not widen the others: kept rows of
        // 3 and 5 fields all become 5 wide.
        qsizetype width = 0;
        for (const CsvRow &row : rows.rows)
            width = std::max(width, row.fields.size());
        for (CsvRow &row : rows.rows)
            row.fields.resize(width);
        read.push_back({.rows = std::move(rows), .sheet = sheet.name});
    }
    return read;
}

WorkbookRows workbookRows(QByteArrayView bytes, const SheetNames &wanted)
{
    // front() needs one result to be there, which holds because workbookSheets gives one for each
    // wanted sheet, failed or not.
    return std::move(workbookSheets(bytes, std::span(&wanted, 1)).front());
}

} // namespace veluna::sitelist
