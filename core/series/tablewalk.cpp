#include "tablewalk.h"

#include "walktexts.h"

#include "core/commands/road.h"
#include "core/commands/tablecallerrequest.h"
#include "core/lists/sitelisttexts.h"
#include "core/texts/language.h"

#include <QCoreApplication>
#include <QDebug>
#include <QSet>
#include <algorithm>
#include <numeric>

namespace veluna {

namespace {

// The road's side of each command of the walk: nothing asked or shown but
// the binding's notice and the wait's bad-checksum report; a closed port is
// not opened again.
class WalkRoadSide : public RoadSide {
public:
    WalkRoadSide(SerialLink &link, WalkSide &walk, bool notice) : link_(link), walk_(walk), notice_(notice) {}
    bool openPort() override { return link_.portopen(); }
    bool ask(const Question &) override { return true; }
    void refuse(const Refusal &) override {}
    void showNotice() override
    {
        if (notice_)
            walk_.showNotice();
    }
    void hideNotice() override
    {
        if (notice_)
            walk_.hideNotice();
    }
    void badChecksum() override { walk_.badChecksum(); }
    void conclude(const Outcome &) override {}

private:
    SerialLink &link_;
    WalkSide &walk_;
    bool notice_;
};

// What one command of a row came to, for the walk.
enum class Came {
    Done,       // the binding was written, or the table's bindings are gone
    NoReply,    // the binding's wait ended without a reply
    Failed,     // the host or the line said no; the row stays current
    MemoryFull, // the host has no room for the binding: the walk ends
    PortGone,   // the port went away, during the wait or before it: the walk ends
};

// A port that went away (during the wait, or before it: it stays closed
// then) is no silence of the host.
bool portGone(const CommandResult &result)
{
    return result.stage == CommandResult::Stage::PortClosed || result.exchange.ending == ExchangeResult::Ending::PortGone;
}

// The binding's replies by their payload length; any other length fails.
struct BindReply {
    int length;
    Came came;
};
constexpr BindReply kBindReplies[] = {
    {memmap::tablerec::kCallerCodeSize, Came::Done},
    {0, Came::MemoryFull},
};

Came bindingCame(const CommandResult &result)
{
    if (portGone(result))
        return Came::PortGone;
    if (result.stage == CommandResult::Stage::NoReply)
        return Came::NoReply;
    if (result.stage != CommandResult::Stage::Replied)
        return Came::Failed;
    const int length = result.exchange.reply.length();
    const auto row = std::ranges::find(kBindReplies, length, &BindReply::length);
    return row == std::end(kBindReplies) ? Came::Failed : row->came;
}

// The deletion's replies: none left (0), or none there or no answer from
// the receiver (1, whatever its byte) both let the binding go on.
Came deletionCame(const CommandResult &result)
{
    if (portGone(result))
        return Came::PortGone;
    const bool answered = result.stage == CommandResult::Stage::Replied && result.exchange.reply.length() <= 1;
    return answered ? Came::Done : Came::Failed;
}

QString wordOf(WalkRowState state)
{
    switch (state) {
    case WalkRowState::Waiting:
        return translated(QT_TRANSLATE_NOOP3("veluna", "等待", "a walk row in the log"));
    case WalkRowState::Bound:
        return translated(QT_TRANSLATE_NOOP3("veluna", "已绑定", "a walk row in the log"));
    case WalkRowState::Skipped:
        return translated(QT_TRANSLATE_NOOP3("veluna", "已跳过", "a walk row in the log"));
    case WalkRowState::NoReply:
        return translated(QT_TRANSLATE_NOOP3("veluna", "无回复", "a walk row in the log"));
    case WalkRowState::Failed:
        return translated(QT_TRANSLATE_NOOP3("veluna", "失败", "a walk row in the log"));
    }
    return {};
}

class Walk {
public:
    Walk(SerialLink &link, WalkReport &report, WalkSide &side)
        : link_(link), report_(report), side_(side), binding_(link, side, true), deletion_(link, side, false)
    {
    }

    // Walks the rows of `order` (indices into the report's rows) in turn.
    void run(const std::vector<std::size_t> &order)
    {
        std::vector<WalkRow> &rows = report_.rows;
        std::size_t at = 0;
        std::size_t row = 0;
        report_.end = WalkEnd::Finished;
        report_.current.reset();
        while (at < order.size()) {
            row = order[at];
            side_.progress(int(row), walktexts::position(row, rows.size()));
            const WalkWord word = side_.stopAsked() ? WalkWord::Stop : side_.awaitWord(report_, row);
            if (word == WalkWord::Stop || side_.stopAsked()) {
                report_.end = WalkEnd::Stopped;
                qInfo().noquote() << QCoreApplication::translate("veluna", "绑定在第%1行（共%2行）停止").arg(row + 1).arg(rows.size());
                break;
            }
            if (word == WalkWord::Skip || word == WalkWord::Next) {
                // A row that failed keeps its failure; one nobody answered
                // is passed over, its try and text kept.
                if (word == WalkWord::Skip
                    && (rows[row].state == WalkRowState::Waiting || rows[row].state == WalkRowState::NoReply))
                    rows[row].state = WalkRowState::Skipped;
                log(row);
                side_.rowDone(report_, row);
                ++at;
                continue;
            }
            side_.binding(report_, row);
            const Came came = tryRow(rows[row]);
            log(row);
            side_.rowDone(report_, row);
            if (came == Came::MemoryFull || came == Came::PortGone) {
                report_.end = came == Came::MemoryFull ? WalkEnd::MemoryFull : WalkEnd::PortGone;
                report_.endText = rows[row].text;
                break;
            }
            if (came == Came::Done)
                ++at;
        }
        if (at < order.size())
            report_.current = row;
    }

    // The tables whose bindings were deleted already: not again.
    void takeCleared(const std::vector<WalkRow> &rows)
    {
        for (const WalkRow &row : rows)
            if (row.tries > 0)
                cleared_.insert(row.listed.table);
    }

private:
    // The row's deletion first where it is due, then its binding.
    Came tryRow(WalkRow &row)
    {
        const int table = row.listed.table;
        if (report_.replace && !cleared_.contains(table)) {
            const QString number = QString::number(table);
            const CommandResult deleted = runCommand(
                link_, {.rules = tablecaller::kDelete, .build = [&number] { return tablecaller::deleteRequest(number); }},
                deletion_);
            const Came came = deletionCame(deleted);
            qInfo().noquote() << (came == Came::Done ? QCoreApplication::translate("veluna", "绑定先删除餐桌%1：已删除 %2") : QCoreApplication::translate("veluna", "绑定先删除餐桌%1：失败 %2"))
                                     .arg(table)
                                     .arg(deleted.text);
            if (came != Came::Done) {
                fail(row, tablecaller::kDelete, deleted);
                return came;
            }
            cleared_.insert(table);
        }
        ++row.tries;
        const CommandResult bound = runCommand(
            link_, {.rules = tablecaller::kBind, .build = [&row] { return sending(row.listed.payload); }},
            binding_);
        const Came came = bindingCame(bound);
        switch (came) {
        case Came::Done: {
            sitelist::CallerCode code{};
            std::copy_n(bound.exchange.reply.payload.constData(), code.size(), code.begin());
            row.code = code;
            row.state = WalkRowState::Bound;
            row.text.clear();
            row.failedCommand = 0;
            break;
        }
        case Came::NoReply:
            row.state = WalkRowState::NoReply;
            row.text = bound.text;
            row.failedCommand = tablecaller::kBind.command;
            break;
        case Came::Failed:
        case Came::MemoryFull:
        case Came::PortGone:
            fail(row, tablecaller::kBind, bound);
            break;
        }
        return came;
    }

    void fail(WalkRow &row, const CommandRules &rules, const CommandResult &result)
    {
        row.state = WalkRowState::Failed;
        row.failedCommand = rules.command;
        if (portGone(result)) {
            // The command fails as its window's does when the port goes.
            row.text = translated(rules.failure.text);
            report_.portReason = result.exchange.reason;
        } else {
            row.text = result.text;
        }
    }

    void log(std::size_t row) const
    {
        const WalkRow &walked = report_.rows[row];
        // Each side shows the row itself: the log keeps its bytes.
        qInfo().noquote() << QCoreApplication::translate("veluna", "绑定第%1行（共%2行）餐桌%3 数据%4 -> %5 %6")
                               .arg(row + 1)
                               .arg(report_.rows.size())
                               .arg(walked.listed.table)
                               .arg(QString::fromLatin1(walked.listed.payload.toHex(' ')), wordOf(walked.state),
                                    walked.code ? sitelist::callerCodeText(*walked.code) : walked.text);
    }

    SerialLink &link_;
    WalkReport &report_;
    WalkSide &side_;
    WalkRoadSide binding_;
    WalkRoadSide deletion_;
    QSet<int> cleared_; // tables whose bindings were deleted in this walk
};

} // namespace

bool WalkReport::walked() const
{
    return end != WalkEnd::Refused && end != WalkEnd::PortClosed && end != WalkEnd::Cancelled;
}

int WalkReport::count(WalkRowState state) const
{
    return int(std::ranges::count(rows, state, &WalkRow::state));
}

WalkReport walkTableList(SerialLink &link, sitelist::TableList list, const QString &path, const WalkOptions &options,
                         WalkSide &side)
{
    WalkReport report{.path = path, .list = std::move(list), .replace = options.replace};
    try {
        if (report.list.good()) {
            for (const sitelist::ListedTable &listed : report.list.callers)
                report.rows.push_back({.listed = listed});
            report.end = WalkEnd::PortClosed;
            if (side.openPort()) {
                report.end = WalkEnd::Cancelled;
                const Question question{Question::Kind::Confirm, translated(sitelist::texts::kImportTablesTitle),
                                        sitelist::texts::tableConfirmation(report.list)};
                bool replace = options.replace;
                if (side.askToWalk(question, replace)) {
                    report.replace = replace;
                    qInfo().noquote() << (replace ? QCoreApplication::translate("veluna", "从%2逐个绑定%1个餐桌呼叫器，每张餐桌先删除其绑定")
                                                : QCoreApplication::translate("veluna", "从%2逐个绑定%1个餐桌呼叫器"))
                                           .arg(report.rows.size())
                                           .arg(path);
                    side.begin(int(report.rows.size()), question.title);
                    std::vector<std::size_t> order(report.rows.size());
                    std::iota(order.begin(), order.end(), std::size_t(0));
                    Walk(link, report, side).run(order);
                }
            }
        }
    } catch (const std::exception &fault) {
        qWarning().noquote() << QCoreApplication::translate("veluna", "绑定因故障中止：%1").arg(QString::fromLocal8Bit(fault.what()));
    } catch (...) {
        qWarning().noquote() << QCoreApplication::translate("veluna", "绑定因未知故障中止");
    }
    side.conclude(report);
    return report;
}

std::vector<std::size_t> unansweredRows(const WalkReport &report)
{
    std::vector<std::size_t> rows;
    for (std::size_t index = 0; index < report.rows.size(); ++index) {
        const WalkRow &row = report.rows[index];
        if (row.state == WalkRowState::NoReply || (row.state == WalkRowState::Skipped && row.tries > 0))
            rows.push_back(index);
    }
    return rows;
}

void retryNoReplies(SerialLink &link, WalkReport &report, WalkSide &side)
{
    const std::vector<std::size_t> order = unansweredRows(report);
    if (order.empty() || !report.walked())
        return;
    try {
        // A port that stays closed leaves the walk as it ended.
        if (side.openPort()) {
            qInfo().noquote() << "walking again" << order.size() << "table callers that did not reply";
            Walk walk(link, report, side);
            walk.takeCleared(report.rows);
            walk.run(order);
        }
    } catch (const std::exception &fault) {
        qWarning() << "walk ended by a fault:" << fault.what();
    } catch (...) {
        qWarning() << "walk ended by an unknown fault";
    }
    side.conclude(report);
}

WalkReport walkTables(SerialLink &link, const QString &path, const WalkOptions &options, WalkSide &side)
{
    return walkTableList(link, sitelist::readTableList(path), path, options, side);
}

std::vector<sitelist::TableRecord> walkRecords(const WalkReport &report)
{
    std::vector<sitelist::TableRecord> records;
    for (const WalkRow &row : report.rows)
        records.push_back({.table = row.listed.table, .callerCode = row.code, .pagers = row.listed.pagers});
    return records;
}

sitelist::Exported exportedWalk(const WalkReport &report)
{
    const std::vector<sitelist::TableRecord> records = walkRecords(report);
    return sitelist::exportTableRecords(records);
}

} // namespace veluna
