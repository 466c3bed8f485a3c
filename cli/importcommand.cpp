/*
 * Writes a site's pager list from a file to the host and turns the outcome into an exit status.
 * addImportCommand binds the command line to one shared ImportArguments and hands `chosen` an
 * action that runs importList with it. importList starts the import series and passes it a
 * terminal side, whose conclusion prints either the reason nothing was sent or the summary, then
 * the readback check. That conclusion is also what sets the status importList returns.
 */
#include "importcommand.h"

#include "argumentnames.h"
#include "cliwords.h"
#include "exitstatus.h"
#include "filearguments.h"
#include "badrowsprint.h"
#include "seriesrun.h"

#include "core/lists/sitelisttexts.h"
#include "core/series/listimport.h"
#include "core/series/readbacktexts.h"
#include "core/series/restoretexts.h"
#include "core/texts/filetexts.h"
#include "core/texts/language.h"

#include <QCoreApplication>
#include <QDebug>
#include <memory>
#include <string>

namespace veluna::cli {

namespace {

namespace texts = sitelist::texts;

struct ImportArguments {
    std::string file;
    bool yes = false;
    ImportOptions options;
};

void printBadRows(const Terminal &terminal, const ImportReport &report)
{
    const sitelist::PagerList &list = report.list;
    // The shared printer gets the headings and count from the report, and a callback that reads
    // the file at report.path again, handing the bad rows to its sink.
    cli::printBadRows(terminal, texts::badRowsHeading(list), texts::badRowLines(list), list.badRowCount,
                      [&report](const sitelist::BadRowSink &sink) { sitelist::readPagerList(report.path, sink); });
}

// The file is checked whole before the port opens: a file problem or any
// bad row sends nothing.
int importList(Environment &environment, const PortChoice &port, const ImportArguments &given)
{
    const Terminal &terminal = environment.terminal;
    // Captured by reference in the conclusion below, which replaces it; it stays kBadInput if the
    // conclusion never runs.
    int status = kBadInput;
    TerminalSeriesSide<ImportReport> side(environment, port, given.yes, [&](const ImportReport &report) {
        const auto before = statusBeforeSteps(report.stage, [&] {
            if (!report.list.fileProblem.isEmpty())
                terminal.message(texts::fileProblem(report.path, report.list.fileProblem));
            else
                printBadRows(terminal, report);
        });
        // A value here means the import ended before any step, so there is no tally to sum up.
        if (before) {
            status = *before;
            return;
        }
        const QString title = translated(texts::kImportTitle);
        status = printSummary(terminal, restoretexts::summary(report.plan, report.tally, title), report.tally);
        if (report.check) {
            terminal.result(unixLines(readbacktexts::checkText(*report.check, filetexts::fileLine(report.path))));
            // A failed check overrides the summary's status, even when that was good; a passed one
            // leaves it alone.
            if (!report.check->passed())
                status = kNotConfirmed;
        }
    });
    importPagers(side.series.link, fileArgument(given.file), side, given.options);
    return status;
}

} // namespace

void addImportCommand(CLI::App &pagerGroup, std::function<void(PortAction)> chosen)
{
    // CLI11 keeps references to these fields and fills them while parsing, after this function has
    // returned, so the callbacks share ownership.
    auto given = std::make_shared<ImportArguments>();
    CLI::App *import = pagerGroup.add_subcommand(
        "import", said(QT_TRANSLATE_NOOP("veluna", "把CSV文件或工作簿中的传呼机（传呼号,地址码,机型,极性,速率,音调）写入主机，与读取窗口的“导入…”相同；先询问")));
    import->add_option(arguments::named(arguments::kFile), given->file, said(QT_TRANSLATE_NOOP("veluna", "现场的传呼机列表：CSV（UTF-8、UTF-16或GB18030，以逗号、分号或制表符分隔，最多1 MB）或.xlsx")))->required();
    import->add_flag("-y,--yes", given->yes, said(QT_TRANSLATE_NOOP("veluna", "不询问直接写入")));
    import->add_flag("--check", given->options.check,
                     QCoreApplication::translate("veluna", "写入后读取主机，与文件中的传呼机核对；有差异时列出差异，状态为1").toStdString());
    import->callback([given, chosen] {
        chosen([given](Environment &environment, const PortChoice &port) { return importList(environment, port, *given); });
    });
}

} // namespace veluna::cli
