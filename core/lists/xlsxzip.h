#pragma once
// The ZIP container of a workbook, read from memory with libzip: each part
// read through a bounded stream, and every part read bounded together,
// since a part's declared size means nothing.
#include "workbookproblem.h"

#include <QByteArrayView>
#include <QString>
#include <QXmlStreamReader>
#include <functional>
#include <memory>
#include <optional>

namespace veluna::sitelist {

inline constexpr qint64 kLargestPart = 1024 * 1024;         // unpacked, any one part
inline constexpr qint64 kLargestUnpacked = 2 * 1024 * 1024; // unpacked, every part read together

// True when the bytes start as a ZIP file does; `looksLikeOle` as an OLE
// compound file (.xls, or a workbook under a password) does.
bool looksLikeZip(QByteArrayView bytes);
bool looksLikeOle(QByteArrayView bytes);

using PartProblem = std::optional<WorkbookProblem>;

class WorkbookZip {
public:
    // The archive in `bytes`, which must outlive it; nullptr when the
    // bytes are no whole ZIP file.
    static std::unique_ptr<WorkbookZip> open(QByteArrayView bytes);
    ~WorkbookZip();

    // Part names as the workbook's relationships give them, without a
    // leading slash; letter case does not matter.
    bool has(const QString &part) const;

    // Reads the XML of `part` with `parse`, given the reader at the start
    // of the root element. The read ends with the part's problem when it
    // is missing, runs past a bound, declares a DTD, is no well-formed XML
    // or cannot be unpacked; else with what `parse` returns.
    using Parse = std::function<PartProblem(QXmlStreamReader &)>;
    PartProblem read(const QString &part, const Parse &parse);

private:
    struct Archive;
    explicit WorkbookZip(std::unique_ptr<Archive> archive);
    std::unique_ptr<Archive> archive_;
    qint64 unpackedLeft_ = kLargestUnpacked;
};

} // namespace veluna::sitelist
