// Any bytes as a workbook site list. The first byte chooses how:
// - 0: the rest is the file, as read from disk (ZIP, bounds, parts);
// - 2: a hostile workbook too large for an input, sized by the next bytes:
//   byte 1 its shape (one shared string in many cells; elements nested
//   inside an inline string's text, inside a shared string's text, or
//   beside a shared string's text), bytes 2-4 the string's characters or
//   the depth (to 1,000,000), bytes 5-6 the cells (to 10,000); a text past
//   a cell's bound, or an element inside a text, refuses the workbook;
// - else: the rest is the sheet's XML, then its shared strings, its styles
//   and its workbook part, split at the byte FF, put in a ZIP of a
//   workbook's other parts (the XML and the cell mapping).
// The reader never faults, keeps its bounds, and a list it gives is what
// its checks allow.
#include "core/lists/pagerlist.h"
#include "core/lists/xlsxrows.h"

#include <QByteArray>
#include <QByteArrayView>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>
#include <zip.h>

namespace {

using namespace veluna;

struct Part {
    const char *name;
    QByteArray bytes;
};

// A stored (not deflated) ZIP of the parts, made in memory.
QByteArray zipOf(const std::vector<Part> &parts)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t *buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t *zip = buffer ? zip_open_from_source(buffer, ZIP_TRUNCATE, &error) : nullptr;
    zip_error_fini(&error);
    if (!zip)
        std::abort();
    zip_source_keep(buffer);
    for (const Part &part : parts) {
        zip_source_t *source = zip_source_buffer(zip, part.bytes.constData(), zip_uint64_t(part.bytes.size()), 0);
        const zip_int64_t index = zip_file_add(zip, part.name, source, 0);
        if (index < 0)
            std::abort();
        zip_set_file_compression(zip, zip_uint64_t(index), ZIP_CM_STORE, 0);
    }
    if (zip_close(zip) != 0)
        std::abort();
    QByteArray bytes;
    if (zip_source_open(buffer) == 0) {
        char chunk[65536];
        for (zip_int64_t got; (got = zip_source_read(buffer, chunk, sizeof chunk)) > 0;)
            bytes.append(chunk, got);
        zip_source_close(buffer);
    }
    zip_source_free(buffer);
    return bytes;
}

const char kRelationships[] = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";

QByteArray workbookOf(const QList<QByteArray> &given)
{
    const QByteArray rel(kRelationships);
    const QByteArray workbook = given.value(3).isEmpty()
                                    ? "<workbook xmlns:r=\"" + rel + "\"><sheets><sheet name=\"传呼机\" r:id=\"rId1\"/></sheets></workbook>"
                                    : given.value(3);
    return zipOf({
        {"_rels/.rels", "<Relationships><Relationship Id=\"rId1\" Type=\"" + rel + "/officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>"},
        {"xl/workbook.xml", workbook},
        {"xl/_rels/workbook.xml.rels",
         "<Relationships><Relationship Id=\"rId1\" Type=\"" + rel + "/worksheet\" Target=\"worksheets/sheet1.xml\"/>"
         "<Relationship Id=\"rId2\" Type=\"" + rel + "/sharedStrings\" Target=\"sharedStrings.xml\"/>"
         "<Relationship Id=\"rId3\" Type=\"" + rel + "/styles\" Target=\"/xl/styles.xml\"/></Relationships>"},
        {"xl/worksheets/sheet1.xml", given.value(0)},
        {"xl/sharedStrings.xml", given.value(1)},
        {"xl/styles.xml", given.value(2)},
    });
}

void checkList(const sitelist::PagerList &list)
{
    const int outcomes = !list.fileProblem.isEmpty() + !list.badRows.empty() + !list.pagers.empty();
    if (outcomes != 1)
        std::abort();
    for (const sitelist::BadRow &row : list.badRows)
        if (row.line < 1 || row.text.isEmpty())
            std::abort();
    for (const sitelist::ListedPager &pager : list.pagers)
        if (pager.number < 1 || pager.number > 40 || pager::writeRequest(pager.fields).payload != pager.payload)
            std::abort();
}

enum class Shape { Flood, InlineNesting, SharedNesting, BesideText };

// The parts of a hostile workbook of that shape and size, and whether it
// must be refused.
QList<QByteArray> hostileParts(QByteArrayView sizes, bool &refused)
{
    const auto at = [&sizes](qsizetype i) { return i < sizes.size() ? int(std::uint8_t(sizes[i])) : 0; };
    const auto shape = Shape(at(0) % 4);
    const int size = std::min(at(1) << 16 | at(2) << 8 | at(3), 1000000);
    const int cells = std::clamp(at(4) << 8 | at(5), 1, 10000);
    const QByteArray nested = QByteArray("<a>").repeated(size) + "1" + QByteArray("</a>").repeated(size);
    const QByteArray sheetStart = "<worksheet><sheetData>";
    const QByteArray sheetEnd = "</sheetData></worksheet>";
    QByteArray rows;
    for (int row = 1; row <= (shape == Shape::Flood ? cells : 1); ++row)
        rows += "<row r=\"" + QByteArray::number(row) + "\"><c t=\"s\"><v>0</v></c><c><v>1234567</v></c></row>";
    switch (shape) {
    case Shape::Flood:
        refused = size + 1 > sitelist::kLongestText;
        return {sheetStart + rows + sheetEnd, "<sst><si><t xml:space=\"preserve\"> " + QByteArray(size, 'x') + "</t></si></sst>"};
    case Shape::InlineNesting:
        refused = size > 0;
        return {sheetStart + "<row r=\"1\"><c t=\"inlineStr\"><is><t>" + nested + "</t></is></c></row>" + sheetEnd, "<sst/>"};
    case Shape::SharedNesting:
        refused = size > 0;
        return {sheetStart + rows + sheetEnd, "<sst><si><t>" + nested + "</t></si></sst>"};
    case Shape::BesideText:
        break;
    }
    refused = false;
    return {sheetStart + rows + sheetEnd, "<sst><si>" + nested + "<t>3</t></si></sst>"};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const QByteArrayView rest(data + 1, qsizetype(size - 1));
    if (data[0] == 0) {
        checkList(sitelist::pagerListOfBytes(rest));
        return 0;
    }
    if (data[0] == 2) {
        bool refused = false;
        const sitelist::PagerList list = sitelist::pagerListOfBytes(workbookOf(hostileParts(rest, refused)));
        checkList(list);
        if (refused && list.fileProblem.isEmpty())
            std::abort();
        return 0;
    }
    const QByteArray book = workbookOf(rest.toByteArray().split('\xFF'));
    const sitelist::WorkbookRows read = sitelist::workbookRows(book, sitelist::kPagerSheet);
    if (read.problem) {
        if (!read.rows.rows.empty() || !read.rows.refused.empty())
            std::abort();
        return 0;
    }
    if (read.rows.rows.size() + read.rows.refused.size() > std::size_t(sitelist::kMostRows))
        std::abort();
    qsizetype cells = 0;
    for (const sitelist::CsvRow &row : read.rows.rows) {
        if (row.line < 1 || row.line > 1048576 || row.fields.size() > sitelist::kMostColumns)
            std::abort();
        cells += row.fields.size();
    }
    for (const sitelist::RefusedRow &row : read.rows.refused)
        if (row.line < 1 || row.text.isEmpty())
            std::abort();
    if (cells > sitelist::kMostCells)
        std::abort();
    checkList(sitelist::readKind(sitelist::ListRows{.rows = read.rows}, sitelist::pagerKind(), &sitelist::PagerList::pagers));
    return 0;
}
