#pragma once
// The host read back after a series of writes and set beside what was
// meant, in three small steps that any series of writes can take (a
// restore, a list's import, the table walk): read the host back on the
// series' side, compare the meant image with it, keep the differences that
// matter, those of the entries the series wrote.
#include "readseries.h"

#include "core/images/imagecompare.h"

#include <QByteArray>
#include <QByteArrayView>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace veluna {

// An entry a write puts in the host, as the comparison names it: a pager
// by its number, a binding by its table (and caller code), a setting, or
// one field of a setting.
struct WrittenEntry {
    compare::Item item;
    int number = 0;                       // a pager's or a binding's; 0: every entry of the item
    QString callerCode;                   // a binding's ("0A FF 00"); empty: any of its table
    std::optional<compare::Field> field;  // the one field written; none: every field
    bool operator==(const WrittenEntry &) const = default;
};

// The host's memory as a read on the series' side brought it.
struct ReadBack {
    BlockReadEnding ending = BlockReadEnding::Failed; // Failed too when the port had gone
    QByteArray image;                                 // the host's 2048 bytes when complete
    bool complete() const { return ending == BlockReadEnding::Complete; }
};

// Step 1: reads the host on `side` (its progress under the series'
// `title`, its bad-checksum reports) into an image of its own: the
// program's images stay as they are. The port is not opened again: a port
// gone is a read failed.
ReadBack readHostBack(SerialLink &link, SeriesSide &side, const QString &title);

// Step 2: the meant host image (2048 bytes or more) beside a complete read
// back, the meant image first.
compare::Comparison compareWithMeant(QByteArrayView meant, const ReadBack &read);

// Step 3: the differences of the entries written, each with the fields
// written; an item left without a difference is left out.
compare::Comparison mattering(const compare::Comparison &comparison, std::span<const WrittenEntry> written);

// What a check after writing came to.
struct CheckReport {
    enum class Stage {
        NotRun,     // the writes were stopped or never ran: nothing was read
        ReadFailed, // the read back ended without the host's memory
        Compared,   // `differences` holds those that matter
    };
    Stage stage = Stage::NotRun;
    BlockReadEnding ending = BlockReadEnding::Failed; // of the read back
    compare::Comparison differences;                  // meant image -> host read back
    bool passed() const { return stage == Stage::Compared && differences.same(); }
};

// The meant image, made from the host read back: a restore means its own
// image whatever the host holds; a list's import means the host with the
// list's pagers.
using MeantImage = std::function<QByteArray(QByteArrayView readBack)>;

// The three steps on a read made already.
CheckReport checkOf(const ReadBack &read, const MeantImage &meant, std::span<const WrittenEntry> written);
// The three steps: reads the host back on `side`, then compares. Never throws.
CheckReport checkAfterWriting(SerialLink &link, SeriesSide &side, const QString &title, const MeantImage &meant,
                              std::span<const WrittenEntry> written);

} // namespace veluna
