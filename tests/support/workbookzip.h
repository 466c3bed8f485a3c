#pragma once
// Workbooks made part by part with libzip, for tests that need one no
// spreadsheet program would write: a ZIP bomb, a part with a DTD, a part
// missing.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <utility>
#include <vector>
#include <zip.h>

namespace veluna::test {

struct Part {
    QString name;
    QByteArray bytes;
    bool stored = false; // kept as it is, not deflated
};

// A ZIP of these parts, in this order.
inline QByteArray zipOf(const std::vector<Part> &parts)
{
    QTemporaryDir folder;
    const QByteArray path = QFile::encodeName(folder.filePath(QStringLiteral("made.zip")));
    int error = 0;
    zip_t *zip = zip_open(path.constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    EXPECT_NE(zip, nullptr) << "zip_open " << error;
    if (!zip)
        return {};
    for (const Part &part : parts) {
        zip_source_t *source = zip_source_buffer(zip, part.bytes.constData(), zip_uint64_t(part.bytes.size()), 0);
        const zip_int64_t index = zip_file_add(zip, part.name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8);
        EXPECT_GE(index, 0) << part.name.toStdString();
        zip_set_file_compression(zip, zip_uint64_t(index), part.stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 9);
    }
    EXPECT_EQ(zip_close(zip), 0) << zip_strerror(zip);
    QFile made(QFile::decodeName(path));
    EXPECT_TRUE(made.open(QIODevice::ReadOnly));
    return made.readAll();
}

// Every size field of the part `name` in the local header and the central
// directory made to say `declared` bytes unpacked, as a bomb's maker would.
inline void declareUnpackedSize(QByteArray &zip, const QString &name, quint32 declared)
{
    const QByteArray wanted = name.toUtf8();
    auto put32 = [&](qsizetype at, quint32 value) {
        for (int i = 0; i < 4; ++i)
            zip[at + i] = char(value >> (8 * i) & 0xFF);
    };
    auto get16 = [&](qsizetype at) { return quint16(quint8(zip[at]) | quint8(zip[at + 1]) << 8); };
    int patched = 0;
    for (qsizetype at = 0; at + 46 < zip.size(); ++at) {
        if (zip.mid(at, 4) == QByteArray("PK\x03\x04", 4) && zip.mid(at + 30, get16(at + 26)) == wanted) {
            put32(at + 22, declared);
            ++patched;
        } else if (zip.mid(at, 4) == QByteArray("PK\x01\x02", 4) && zip.mid(at + 46, get16(at + 28)) == wanted) {
            put32(at + 24, declared);
            ++patched;
        }
    }
    EXPECT_EQ(patched, 2) << name.toStdString();
}

// The parts of a workbook with one sheet named Sheet1 of this sheetData,
// the shared strings given (none: no such part) and the styles given (none:
// no such part).
inline const char kWorkbookNs[] = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
inline const char kRelationshipNs[] = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";

inline std::vector<Part> workbookParts(const QByteArray &sheetData, const QByteArray &sharedStrings = {},
                                       const QByteArray &styles = {})
{
    const QByteArray rel = QByteArray(kRelationshipNs);
    std::vector<Part> parts = {
        {"[Content_Types].xml",
         "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
         "<Default Extension=\"xml\" ContentType=\"application/xml\"/></Types>"},
        {"_rels/.rels", "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                        "<Relationship Id=\"rId1\" Type=\"" + rel + "/officeDocument\" Target=\"xl/workbook.xml\"/>"
                        "</Relationships>"},
        {"xl/workbook.xml", "<workbook xmlns=\"" + QByteArray(kWorkbookNs) + "\" xmlns:r=\"" + rel + "\">"
                            "<sheets><sheet name=\"Sheet1\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"},
        {"xl/_rels/workbook.xml.rels",
         "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
         "<Relationship Id=\"rId1\" Type=\"" + rel + "/worksheet\" Target=\"worksheets/sheet1.xml\"/>" +
             (sharedStrings.isNull() ? QByteArray()
                                     : "<Relationship Id=\"rId2\" Type=\"" + rel + "/sharedStrings\" Target=\"sharedStrings.xml\"/>") +
             (styles.isNull() ? QByteArray() : "<Relationship Id=\"rId3\" Type=\"" + rel + "/styles\" Target=\"styles.xml\"/>") +
             "</Relationships>"},
        {"xl/worksheets/sheet1.xml", "<worksheet xmlns=\"" + QByteArray(kWorkbookNs) + "\"><sheetData>" + sheetData +
                                         "</sheetData></worksheet>"},
    };
    if (!sharedStrings.isNull())
        parts.push_back({"xl/sharedStrings.xml", "<sst xmlns=\"" + QByteArray(kWorkbookNs) + "\">" + sharedStrings + "</sst>"});
    if (!styles.isNull())
        parts.push_back({"xl/styles.xml", "<styleSheet xmlns=\"" + QByteArray(kWorkbookNs) + "\">" + styles + "</styleSheet>"});
    return parts;
}

inline std::vector<Part> without(std::vector<Part> parts, const QString &name)
{
    std::erase_if(parts, [&](const Part &part) { return part.name == name; });
    return parts;
}

inline std::vector<Part> replaced(std::vector<Part> parts, const QString &name, const QByteArray &bytes)
{
    for (Part &part : parts)
        if (part.name == name)
            part.bytes = bytes;
    return parts;
}

} // namespace veluna::test
