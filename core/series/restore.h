#pragma once
// Writing a host image back to a host: the commands of the main window that
// put each stored setting in again, run one by one over the road, as one
// series on its side.
#include "readback.h"
#include "seriesside.h"

#include "core/commands/road.h"
#include "core/images/memoryimages.h"

#include "core/texts/language.h"

#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace veluna {

// One command of a restore (or of a list's writes), built as the main
// window's button builds it.
struct RestoreStep {
    QString group; // "传呼机", "发射机频率"
    QString item;  // which one of the group: "3"; empty for a single setting
    QString value; // what a single setting is set to: "450.0125MHz"
    const CommandRules *rules = nullptr;
    std::function<BuiltRequest()> build;
    std::vector<WrittenEntry> writes; // what it puts in the host, as the comparison names it
};

// A table-caller binding of the image: only a key press at the caller
// makes it again.
struct KeyPressBinding {
    int table = 0;
    QString record; // the whole record, for the log
    QString callerCode; // "0A FF 00"
    int index = 0;      // its place among the image's records
};

struct RestorePlan {
    std::vector<RestoreStep> steps;
    std::vector<KeyPressBinding> keyPressNeeded;
    CommentedText logWord = QT_TRANSLATE_NOOP3("veluna", "恢复", "names a run in the log");
};

enum class RestoreVerdict {
    Written, // the host took it
    Refused, // the host answered otherwise
    Failed,  // not sent, no answer, or a fault
    NotRun,  // cancelled before it
};

struct RestoreEntry {
    std::size_t step; // its index in the plan
    RestoreVerdict verdict;
    QString text; // what the command's box would have said
};

struct RestoreTally {
    std::vector<RestoreEntry> entries; // one per step, in order
    bool cancelled = false;
    int count(RestoreVerdict verdict) const;
    bool allWritten() const { return count(RestoreVerdict::Written) == int(entries.size()); }
};

// The host took the command: a reply of its success row.
RestoreVerdict verdictOf(const CommandResult &result);

// How a series of writes ended before or after its steps.
enum class WritesStage {
    Refused,    // its input was not taken: nothing was sent
    PortClosed, // the port stayed closed: nothing was sent
    Cancelled,  // the question was answered No: nothing was sent
    Ran,        // the steps ran (all, or up to a stop); the tally says how
};

struct RestoreReport {
    // Why a restore was refused.
    enum class Refusal {
        None,
        NoHostImage,   // there is no host image
        ReceiverImage, // the image there came from a receiver's file
        BadItems,      // items of the image that their commands' own rules refuse
    };
    WritesStage stage = WritesStage::Refused;
    Refusal refusal = Refusal::None;
    RestorePlan plan;
    RestoreTally tally;
    std::vector<RestoreEntry> badItems; // the steps refused, each with its command's text
    // Only what differs: the host read first, and what it already held.
    struct HostFirst {
        ReadBack read;
        std::vector<RestoreStep> leftAlone;            // steps of the whole plan, in its order
        std::vector<KeyPressBinding> keyPressesLeftAlone; // bindings the host holds as the image does
    };
    std::optional<HostFirst> hostFirst;
    std::optional<CheckReport> check; // the host read back after writing
    // Every step written, the host read first where it was to be, the check
    // passed where there was one.
    bool succeeded() const;
};

struct RestoreOptions {
    // Read the host first and write only the items that differ; the
    // operator may change it in the question.
    bool changedOnly = false;
    // Read the host back after writing and compare with the image.
    bool check = false;
};

// Writes the host image of `images` back: refused when there is no host
// image, or when any item of it would be refused by its command's own
// rules (nothing is sent then); else the port, the question, the steps.
// Never throws.
// With `changedOnly` taken, the host is read after the question and only
// the steps that differ from it are written; with `check`, the host is
// read back after the steps (unless they were stopped).
RestoreReport restoreHost(SerialLink &link, const MemoryImages &images, SeriesSideOf<RestoreReport> &side,
                          RestoreOptions options = {});

// The steps of `plan` after its question, with their progress: the stage
// and the tally. Each step is logged; the side may stop the series between
// steps (the rest are then not run). Never throws.
struct WritesRun {
    WritesStage stage = WritesStage::PortClosed;
    RestoreTally tally;
};
WritesRun runWrites(SerialLink &link, const RestorePlan &plan, const Question &question, SeriesSide &side);
// The steps alone, once the port is open and the question answered: their
// progress runs under `caption`. Never throws.
RestoreTally writeSteps(SerialLink &link, const RestorePlan &plan, const QString &caption, SeriesSide &side);

} // namespace veluna
