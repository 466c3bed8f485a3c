/*
 * Binds a list of table callers row by row from the command line and can check the result against
 * the host's memory. walkList reads the list, hands it with a terminal side and a record to
 * walkTableList, and maps the way the walk ended to an exit status. With --check, checkOnTheHost
 * reads the host over the same series and adds late bindings to the report, so it has to run
 * before the rest of the record and the summary are written.
 */
#include "tablewalkcommand.h"

#include "argumentnames.h"
#include "badrowsprint.h"
#include "exitstatus.h"
#include "filearguments.h"
#include "seriesrun.h"
#include "stopsignal.h"
#include "terminalwalkside.h"
#include "walkrecord.h"

#include "core/lists/sitelisttexts.h"
#include "core/series/readseries.h"
#include "core/series/tablewalk.h"
#include "core/series/walkcheck.h"
#include "core/series/walktexts.h"
#include "core/texts/language.h"
#include "core/texts/noticetexts.h"

#include <QCoreApplication>
#include <istream>
#include <memory>
#include <ostream>
#include <string>

namespace veluna::cli {

namespace {

namespace texts = sitelist::texts;

struct WalkArguments {
    std::string file;
    bool replace = false;
    bool yes = false;
    bool noPause = false;
    bool csv = false;
    bool check = false;
};

// The host read after the walk, on the walk's line.
class CheckReadSide : public SeriesSideOf<ReadReport> {
public:
    explicit CheckReadSide(TerminalSeries &series) : series_(series) {}
    // Asks the link the walk has used; series_.openPort(), which opens the chosen port, is not
    // called a second time.
    bool openPort() override { return series_.link.portopen(); }
    bool ask(const Question &) override { return true; }
    void begin(int maximum, const QString &caption) override { series_.begin(maximum, caption); }
    void progress(int value, const QString &caption) override { series_.progress(value, caption); }
    bool stopAsked() override { return StopSignals::asked(); }
    void badChecksum() override { series_.badChecksum(); }
    void conclude(const ReadReport &report) override
    {
        // The bar is cleared first so that the message does not land in it. An incomplete read
        // gets its reason printed only if it reached stage Ended.
        series_.finish();
        if (report.stage == ReadReport::Stage::Ended && !report.complete())
            series_.terminal.message(translated(endingText(*report.read, report.ending)));
    }

private:
    TerminalSeries &series_;
};

// The host read back and each bound row looked for in it, the late
// bindings found taken into the record; the check's words, and whether
// every bound row stands there as it was bound.
struct CheckDone {
    QString text;
    bool passed = false;
};
CheckDone checkOnTheHost(TerminalSeries &series, WalkReport &report)
{
    // Each early return leaves `passed` false, so a check that was asked for but could not be made
    // gives status 1 even when every row was bound.
    if (StopSignals::asked())
        return {QCoreApplication::translate("veluna", "读取核对：已停止，没有核对。")};
    if (report.end == WalkEnd::PortGone || !series.link.portopen())
        return {QCoreApplication::translate("veluna", "读取核对：串口已断开，无法核对。")};
    MemoryImages images;
    CheckReadSide side(series);
    const ReadReport read = readMemory(series.link, reads::kHost, images, side);
    if (!read.complete())
        return {QCoreApplication::translate("veluna", "读取核对：没有读到主机内容，无法核对。")};
    const WalkCheck check = checkWalk(report, deviceImage(images, ImageKind::Host));
    // The words are composed before takeLateBindings changes the report, so they describe the rows
    // as the walk left them; the summary is made afterwards, from the changed report.
    CheckDone done{walktexts::checkResult(report, check), check.passed()};
    takeLateBindings(report, check);
    return done;
}

// A file problem concerns the file as a whole and ends the refusal there. For bad rows
// printBadRows also gets a function that reads the file again into a sink, so report.path must
// still be readable then.
void printRefusal(const Terminal &terminal, const WalkReport &report)
{
    const sitelist::TableList &list = report.list;
    if (!list.fileProblem.isEmpty())
        return terminal.message(texts::fileProblem(report.path, list.fileProblem));
    printBadRows(terminal, texts::badRowsHeading(list), texts::badRowLines(list), list.badRowCount,
                 [&report](const sitelist::BadRowSink &sink) { sitelist::readTableList(report.path, sink); });
}

// The whole list is checked before the port opens: a file problem or any
// bad row sends nothing. A word for each row needs a terminal to give it.
int walkList(Environment &environment, const PortChoice &port, const WalkArguments &given)
{
    const Terminal &terminal = environment.terminal;
    const QString path = fileArgument(given.file);
    sitelist::TableList list = sitelist::readTableList(path);
    // A list that is not good skips this test and is refused by the walk, so the user hears about
    // the list and not about the missing terminal; both end in status 2.
    if (list.good() && !given.noPause && !terminal.inputIsTerminal) {
        terminal.message(QStringLiteral("veluna-cli: ")
                         + QCoreApplication::translate(
                             "veluna", "每一行都要在终端上按回车，但没有可回答的终端；什么也没有发送（--no-pause可不等按键）"));
        return kBadInput;
    }
    TerminalSeries series(environment, port, given.yes);
    WalkRecord record(terminal, given.csv, given.check);
    TerminalWalkSide side(series, given.noPause, &record);
    WalkReport report = walkTableList(series.link, std::move(list), path, {.replace = given.replace}, side);
    switch (report.end) {
    case WalkEnd::Refused:
        printRefusal(terminal, report);
        return kBadInput;
    case WalkEnd::PortClosed:
        // Status 3 is kept for an opening that failed; a port closed in another way gives 1.
        return series.portFailed() ? kPortUnavailable : kNotConfirmed;
    case WalkEnd::Cancelled:
        return kBadInput;
    // These four ends have rows to report and go on to the record and the summary; the ones above
    // return without either.
    case WalkEnd::Finished:
    case WalkEnd::Stopped:
    case WalkEnd::MemoryFull:
    case WalkEnd::PortGone:
        break;
    }
    if (report.end == WalkEnd::MemoryFull || report.end == WalkEnd::PortGone)
        terminal.message(report.endText);
    // The record so far, the rest of it after the read back, then the
    // summary and the check (on standard error under --csv).
    record.before(report, report.rows.size());
    const std::optional<CheckDone> check = given.check ? std::optional(checkOnTheHost(series, report)) : std::nullopt;
    record.rest(report);
    const auto tell = [&](const QString &text) { given.csv ? terminal.message(text) : terminal.result(text); };
    tell(walktexts::summary(report));
    if (check)
        tell(check->text);
    const bool checked = !check || check->passed;
    // Both conditions count: with every row bound a failed check still gives 1, and without
    // --check only allBound() decides.
    return report.allBound() && checked ? kConfirmed : kNotConfirmed;
}

// A help text marked with QT_TRANSLATE_NOOP, in the interface's language.
std::string helpText(const char *source)
{
    return QCoreApplication::translate("veluna", source).toStdString();
}

} // namespace

void addTableImportCommand(CLI::App &tableGroup, std::function<void(PortAction)> chosen)
{
    // The options hold references into this struct, and the parser fills them after this function
    // has returned; the copies of the pointer in the callback and the stored action keep it alive.
    auto given = std::make_shared<WalkArguments>();
    CLI::App *import = tableGroup.add_subcommand(
        "import",
        QCoreApplication::translate("veluna",
                                    "按餐桌呼叫器列表（餐桌号,传呼号1,传呼号2,传呼号3）逐个绑定餐桌呼叫器，如读取窗口的导入…：每行按回车后，"
                                    "在餐桌上按呼叫器的服务键；先询问")
            .toStdString());
    import->add_option(arguments::named(arguments::kFile), given->file,
                       helpText(QT_TRANSLATE_NOOP("veluna", "餐桌呼叫器列表：CSV（UTF-8、UTF-16或GB18030，逗号、分号或制表符分隔，最大1 MB）或.xlsx")))
        ->required();
    import->add_flag("--replace", given->replace, helpText(QT_TRANSLATE_NOOP("veluna", "每个餐桌号第一次绑定之前，先删除它在主机中已有的绑定（命令7）")));
    import->add_flag("-y,--yes", given->yes, helpText(QT_TRANSLATE_NOOP("veluna", "不询问，直接开始")));
    import->add_flag("--no-pause", given->noPause,
                     helpText(QT_TRANSLATE_NOOP("veluna", "不等按键，一行接一行地绑定（有人在餐桌上依次按呼叫器）；未响应的行不再重试")));
    import->add_flag("--csv", given->csv, helpText(QT_TRANSLATE_NOOP("veluna", "绑定结果以餐桌呼叫器列表的导出格式（CSV）写到标准输出，摘要写到标准错误")));
    import->add_flag("--check", given->check, helpText(QT_TRANSLATE_NOOP("veluna", "绑定之后读取主机内容，核对每个已绑定的呼叫器")));
    import->callback([given, chosen] {
        chosen([given](Environment &environment, const PortChoice &port) { return walkList(environment, port, *given); });
    });
}

} // namespace veluna::cli
