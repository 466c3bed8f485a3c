/*
 * Gives access to a workbook's parts by name and unpacks each straight into an XML reader.
 * PartStream sits between libzip and that reader, counts what is really unpacked and stops at a
 * limit. WorkbookZip::read finds the part, goes to its root element, runs the caller's parse, then
 * weighs the possible faults in a fixed order. The total allowance shrinks with each read, so
 * reading the same part twice costs twice.
 */
#include "xlsxzip.h"

#include <QIODevice>
#include <algorithm>
#include <zip.h>

namespace veluna::sitelist {

namespace {

// One part unpacked as it is read, never past `bound` bytes: a read that
// would go further fails, and so does an unpacking error (a bad CRC, a
// cut stream).
class PartStream : public QIODevice {
public:
    // Takes over `file` and closes it at the end. Unbuffered, so the device keeps no store of its
    // own between libzip and the reader.
    PartStream(zip_file_t *file, qint64 bound)
        : file_(file), left_(bound)
    {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    ~PartStream() override { zip_fclose(file_); }

    bool isSequential() const override { return true; }
    bool overBound() const { return overBound_; }
    bool failed() const { return failed_; }
    qint64 unpacked() const { return unpacked_; }

protected:
    qint64 readData(char *data, qint64 most) override
    {
        // Both faults are lasting: after one, every later read fails too.
        if (overBound_ || failed_)
            return -1;
        // One byte past the bound tells a part too long.
        const qint64 wanted = std::min(most, left_ + 1);
        const zip_int64_t got = zip_fread(file_, data, zip_uint64_t(wanted));
        if (got < 0) {
            failed_ = true;
            return -1;
        }
        // With 10 bytes left, 11 are asked for: 10 or fewer pass, 11 prove the part too long. The
        // failing read is not counted, so `left_` never drops below zero.
        if (got > left_) {
            overBound_ = true;
            return -1;
        }
        left_ -= got;
        unpacked_ += got;
        return got;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    zip_file_t *file_;
    qint64 left_;
    qint64 unpacked_ = 0;
    bool overBound_ = false;
    bool failed_ = false;
};

WorkbookProblem problemOf(WorkbookFault fault, const QString &part, int line = 0)
{
    return {fault, part, line};
}

// To the root element; a DTD before it ends the read.
bool toRoot(QXmlStreamReader &reader, bool &dtd)
{
    // False without `dtd` means that the input ended or broke before a root element, which the
    // reader's own error then tells.
    while (!reader.atEnd()) {
        const auto token = reader.readNext();
        if (token == QXmlStreamReader::DTD || token == QXmlStreamReader::EntityReference) {
            dtd = true;
            return false;
        }
        if (token == QXmlStreamReader::StartElement)
            return true;
    }
    return false;
}

} // namespace

// zip_discard closes the archive without writing anything back.
struct WorkbookZip::Archive {
    zip_t *zip = nullptr;
    ~Archive()
    {
        if (zip)
            zip_discard(zip);
    }
};

bool looksLikeZip(QByteArrayView bytes)
{
    return bytes.startsWith(QByteArrayView("PK\x03\x04", 4)) || bytes.startsWith(QByteArrayView("PK\x05\x06", 4));
}

bool looksLikeOle(QByteArrayView bytes)
{
    return bytes.startsWith(QByteArrayView("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8));
}

WorkbookZip::WorkbookZip(std::unique_ptr<Archive> archive)
    : archive_(std::move(archive))
{
}

// Defined here, where Archive is complete, as unique_ptr needs in order to delete it.
WorkbookZip::~WorkbookZip() = default;

std::unique_ptr<WorkbookZip> WorkbookZip::open(QByteArrayView bytes)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t *source = zip_source_buffer_create(bytes.data(), zip_uint64_t(bytes.size()), 0, &error);
    // ZIP_CHECKCONS adds libzip's stricter consistency checks, so an archive whose records
    // disagree is refused at opening.
    zip_t *zip = source ? zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error) : nullptr;
    zip_error_fini(&error);
    if (!zip) {
        // On success the archive owns the source; on failure it is still ours to free. A null
        // source is allowed here.
        zip_source_free(source);
        return nullptr;
    }
    auto archive = std::make_unique<Archive>();
    archive->zip = zip;
    return std::unique_ptr<WorkbookZip>(new WorkbookZip(std::move(archive)));
}

bool WorkbookZip::has(const QString &part) const
{
    return zip_name_locate(archive_->zip, part.toUtf8().constData(), ZIP_FL_NOCASE) >= 0;
}

PartProblem WorkbookZip::read(const QString &part, const Parse &parse)
{
    const zip_int64_t index = zip_name_locate(archive_->zip, part.toUtf8().constData(), ZIP_FL_NOCASE);
    if (index < 0)
        return problemOf(WorkbookFault::MissingPart, part);
    zip_file_t *file = zip_fopen_index(archive_->zip, zip_uint64_t(index), 0);
    if (!file)
        return problemOf(WorkbookFault::BrokenZip, part);
    // Noted before the read, as the allowance changes after it. After two parts of 900 KiB, 248
    // KiB of the 2 MiB are left, so the total is the tighter limit and passing it is TooLarge, not
    // PartTooLarge.
    const bool totalBinds = unpackedLeft_ < kLargestPart;
    PartStream stream(file, std::min(kLargestPart, unpackedLeft_));
    QXmlStreamReader reader(&stream);
    bool dtd = false;
    PartProblem problem;
    if (toRoot(reader, dtd))
        problem = parse(reader);
    // The rest of a part read through, so that its CRC is checked.
    if (!problem && !dtd && !reader.hasError()) {
        char rest[4096];
        while (stream.read(rest, sizeof rest) > 0) {
        }
    }
    // Charged before any of the returns below, so a part that fails uses up the allowance too.
    unpackedLeft_ -= stream.unpacked();
    // The stream's own faults first: bad XML is what a cut read looks like.
    if (stream.overBound())
        return problemOf(totalBinds ? WorkbookFault::TooLarge : WorkbookFault::PartTooLarge, part);
    if (stream.failed())
        return problemOf(WorkbookFault::BrokenZip, part);
    if (dtd)
        return problemOf(WorkbookFault::Dtd, part, int(reader.lineNumber()));
    if (problem)
        return problem;
    // Parse callbacks end quietly when the XML breaks off, so this is where malformed XML is
    // reported.
    if (reader.hasError())
        return problemOf(WorkbookFault::WrongPart, part, int(reader.lineNumber()));
    return std::nullopt;
}

} // namespace veluna::sitelist
