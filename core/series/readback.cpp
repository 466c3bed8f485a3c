/*
 * Reads the host again after a series has written and reports the differences that touch what was
 * written. checkAfterWriting has readHostBack read over the series' link into images of its own,
 * then checkOf compares that image with the one the caller's meant function builds from it.
 * mattering drops the differences no written entry names and narrows the others to the fields
 * written.
 */
#include "readback.h"

#include "line/seriallink.h"

#include "core/texts/language.h"

#include <QCoreApplication>
#include <QDebug>
#include <algorithm>

namespace veluna {

namespace {

// The read's side inside a series: its progress and bad-checksum reports
// go to the series' side, on the port the series holds open; what the
// read came to is the series' to tell.
class ReadInsideSeries : public SeriesSideOf<ReadReport> {
public:
    ReadInsideSeries(SerialLink &link, SeriesSide &series, const QString &title)
        : link_(link), series_(series), title_(title)
    {
    }
    bool openPort() override { return link_.portopen(); }
    // Answers yes without asking, so the read puts no question of its own in the middle of the
    // series.
    bool ask(const Question &) override { return true; }
    void begin(int maximum, const QString &caption) override
    {
        series_.begin(maximum, title_);
        series_.progress(0, caption); // its caption during the first block's wait
    }
    void progress(int value, const QString &caption) override { series_.progress(value, caption); }
    void badChecksum() override { series_.badChecksum(); }
    void conclude(const ReadReport &) override {}

private:
    // Both are references: the link and the series' side must outlive the read.
    SerialLink &link_;
    SeriesSide &series_;
    QString title_;
};

// The fields written of a difference: none when no entry written names it.
std::optional<std::vector<compare::FieldChange>> writtenFields(compare::Item item, const compare::Difference &difference,
                                                               std::span<const WrittenEntry> written)
{
    bool named = false, wholly = false;
    std::vector<compare::Field> fields;
    for (const WrittenEntry &entry : written) {
        // Number 0 and an empty caller code match everything of the item: an entry with number 7
        // names pager 7's difference alone, one with number 0 names each pager's.
        if (entry.item != item || (entry.number != 0 && entry.number != difference.number)
            || (!entry.callerCode.isEmpty() && entry.callerCode != difference.callerCode))
            continue;
        named = true;
        // An entry without a field stands for the whole record, and one such entry is enough to
        // keep all the fields, whatever single fields other entries name.
        if (entry.field)
            fields.push_back(*entry.field);
        else
            wholly = true;
    }
    if (!named)
        return std::nullopt;
    std::vector<compare::FieldChange> kept = difference.fields;
    // With changes in two fields and entries that name just one of them, that one change stays.
    // The list can end up empty, which mattering treats like a difference not named at all.
    if (!wholly)
        std::erase_if(kept, [&](const compare::FieldChange &change) { return std::ranges::find(fields, change.field) == fields.end(); });
    return kept;
}

} // namespace

ReadBack readHostBack(SerialLink &link, SeriesSide &side, const QString &title)
{
    // The read goes into images local to this call, so the images the program already holds are
    // not overwritten.
    MemoryImages own;
    ReadInsideSeries readSide(link, side, title);
    const ReadReport report = readMemory(link, reads::kHost, own, readSide);
    ReadBack read;
    // A read that did not come to its end has no ending to hand on; ReadBack then keeps its
    // default.
    if (report.stage == ReadReport::Stage::Ended)
        read.ending = report.ending;
    if (read.complete())
        read.image = deviceImage(own, ImageKind::Host);
    qInfo().noquote() << QCoreApplication::translate("veluna", "回读主机：%1")
                              .arg(read.complete() ? QCoreApplication::translate("veluna", "完整") : endingText(reads::kHost, read.ending));
    return read;
}

compare::Comparison compareWithMeant(QByteArrayView meant, const ReadBack &read)
{
    return compare::compareImages(ImageKind::Host, meant, read.image);
}

compare::Comparison mattering(const compare::Comparison &comparison, std::span<const WrittenEntry> written)
{
    compare::Comparison kept{comparison.kind, {}};
    for (const compare::ItemDifferences &item : comparison.items) {
        compare::ItemDifferences keptItem{item.item, {}};
        for (const compare::Difference &difference : item.differences) {
            auto fields = writtenFields(item.item, difference, written);
            if (!fields || fields->empty())
                continue;
            // Copied whole before its fields are narrowed, so the number and caller code still
            // tell which record it is.
            compare::Difference keptDifference = difference;
            keptDifference.fields = std::move(*fields);
            keptItem.differences.push_back(std::move(keptDifference));
        }
        // An item with nothing left is not listed, so the items kept all have a difference to
        // show.
        if (!keptItem.differences.empty())
            kept.items.push_back(std::move(keptItem));
    }
    return kept;
}

CheckReport checkOf(const ReadBack &read, const MeantImage &meant, std::span<const WrittenEntry> written)
{
    // Starts as ReadFailed and becomes Compared once the image is known to be complete; a partial
    // image is not compared.
    CheckReport check{.stage = CheckReport::Stage::ReadFailed, .ending = read.ending};
    if (!read.complete())
        return check;
    check.stage = CheckReport::Stage::Compared;
    // meant gets the image just read, so bytes it leaves alone are equal on both sides and give no
    // difference.
    check.differences = mattering(compareWithMeant(meant(read.image), read), written);
    qInfo().noquote() << QCoreApplication::translate("veluna", "写入后核对：%1处要紧的差异").arg(check.differences.count());
    return check;
}

CheckReport checkAfterWriting(SerialLink &link, SeriesSide &side, const QString &title, const MeantImage &meant,
                              std::span<const WrittenEntry> written)
{
    try {
        // The catch covers the comparison and the caller's meant function as well as the read: an
        // exception from them is also reported as ReadFailed.
        return checkOf(readHostBack(link, side, title), meant, written);
    } catch (...) {
        return {.stage = CheckReport::Stage::ReadFailed};
    }
}

} // namespace veluna
