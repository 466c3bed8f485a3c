#pragma once
// A site's table callers bound from a table list as one series: the whole
// list checked first (a file problem or any bad row sends nothing), then
// the port and the question, then one row at a time. The side is told
// which row is current and gives the operator's word; the row's binding
// runs as the bind group's 写入 runs it (its request, its service-key
// notice around its 3 s wait, its replies), and the caller code the host
// returns is kept as the site's record.
#include "seriesside.h"

#include "core/lists/sitelistexport.h"
#include "core/lists/tablelist.h"
#include "line/seriallink.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace veluna {

// Where a row of the walk stands.
enum class WalkRowState {
    Waiting, // 待绑定: not tried
    Bound,   // 已绑定: the host returned its caller's code
    Skipped, // 跳过: passed over without a try
    NoReply, // 未响应: tried, and nobody pressed its caller within the wait
    Failed,  // 失败: tried, and the host's answer or the line said no
};

// The operator's word on the current row.
enum class WalkWord {
    Go,   // bind it (again, after no reply)
    Skip, // move on to the next row
    Stop, // end the walk here
    Next, // move on after no reply, the row left as its try came to (no pause)
};

// How a walk ended.
enum class WalkEnd {
    Refused,    // the list was not taken: nothing sent
    PortClosed, // the port stayed closed: nothing sent
    Cancelled,  // the question was answered No: nothing sent
    Finished,   // every row was walked
    Stopped,    // the operator stopped it between waits
    MemoryFull, // the host's memory for bindings is full
    PortGone,   // the port went away
};

struct WalkRow {
    sitelist::ListedTable listed;
    WalkRowState state = WalkRowState::Waiting;
    std::optional<sitelist::CallerCode> code; // the host's, once bound
    // Failed, NoReply: what the command's box says; the command that said it
    // (3 the binding, 7 the deletion of the table's bindings before it).
    QString text;
    std::uint8_t failedCommand = 0;
    int tries = 0; // bindings sent for it
};

struct WalkReport {
    WalkEnd end = WalkEnd::Refused;
    QString path;
    sitelist::TableList list; // as read; its file problem or bad rows when refused
    std::vector<WalkRow> rows; // one a caller of the list, in file order
    // Each table's bindings deleted (command 7) before its first binding.
    bool replace = false;
    // The row current when the walk ended; none when every row was walked.
    std::optional<std::size_t> current;
    // MemoryFull, PortGone: the command's message; PortGone: the port's reason.
    QString endText;
    QString portReason;

    // The rows were walked: the port opened and the question was answered OK.
    bool walked() const;
    int count(WalkRowState state) const;
    bool allBound() const { return count(WalkRowState::Bound) == int(rows.size()); }
};

struct WalkOptions {
    bool replace = false; // the replace choice the question starts from
};

// Whoever walks the tables: a window or the terminal.
class WalkSide : public SeriesSideOf<WalkReport> {
public:
    // The question before anything is sent, with the replace choice that
    // the side may change (a check box, a flag); false: nothing is sent.
    virtual bool askToWalk(const Question &question, bool &replace)
    {
        (void)replace;
        return ask(question);
    }
    // Row `row` of `walk` is current (for the first time, or again after a
    // try): the side shows it and gives the operator's word.
    virtual WalkWord awaitWord(const WalkReport &walk, std::size_t row) = 0;
    // The row's commands are about to go out.
    virtual void binding(const WalkReport &walk, std::size_t row) { (void)walk, (void)row; }
    // The row has its new state, after a try or a skip.
    virtual void rowDone(const WalkReport &walk, std::size_t row) { (void)walk, (void)row; }
    // The service-key notice, around each binding's wait.
    virtual void showNotice() {}
    virtual void hideNotice() {}
};

// Walks the table list at `path`. `begin` gets the rows' count; each time a
// row becomes current, `progress` gets its index, then `stopAsked` is asked
// (true stops the walk there) and the word awaited. Never throws.
WalkReport walkTables(SerialLink &link, const QString &path, const WalkOptions &options, WalkSide &side);
// The same over a list already read.
WalkReport walkTableList(SerialLink &link, sitelist::TableList list, const QString &path, const WalkOptions &options,
                         WalkSide &side);

// The rows whose last try had no reply: those left 未响应 and those
// skipped after it.
std::vector<std::size_t> unansweredRows(const WalkReport &report);
// Walks again the rows of a walked `report` that had no reply, in order,
// without the question (the port opened again where it closed; the tables
// whose bindings were deleted before are not deleted again); the report
// takes what each came to and how the walk ended. Never throws.
void retryNoReplies(SerialLink &link, WalkReport &report, WalkSide &side);

// The walked list as the site's record: each row's table, the code its
// caller was bound with (none where it was not), its pagers.
std::vector<sitelist::TableRecord> walkRecords(const WalkReport &report);
sitelist::Exported exportedWalk(const WalkReport &report);

} // namespace veluna
