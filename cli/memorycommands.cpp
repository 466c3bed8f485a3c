/*
 * Reads a memory of the host or of a receiver into an image file, and writes a host image file
 * back. addMemoryCommands registers `read` and `restore`, each with its own shared arguments, and
 * hands `chosen` an action that ends in readMemory or restore. Both settle what can be settled
 * about the file first, then run a series over the link with a terminal side that prints how it
 * ended. Reading writes its file only after a complete series; restoring takes its status from the
 * series' report.
 */
#include "memorycommands.h"

#include "argumentnames.h"
#include "cliwords.h"
#include "exitstatus.h"
#include "filearguments.h"
#include "portchoice.h"
#include "program.h"
#include "progressbar.h"
#include "seriesrun.h"

#include "core/images/imagetexts.h"
#include "core/series/planscope.h"
#include "core/series/readbacktexts.h"
#include "core/series/readseries.h"
#include "core/series/restoretexts.h"
#include "core/texts/filetexts.h"
#include "core/texts/language.h"
#include "core/images/imagefile.h"
#include "core/images/memoryimages.h"
#include "core/series/restore.h"
#include "core/series/restorecommands.h"
#include "core/images/typeddisplay.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <memory>
#include <string>

namespace veluna::cli {

namespace {

// One word of the command line, the block read it starts, and the kind of image that read fills.
// Both receiver reads share a kind, so the kind alone does not tell them apart.
struct ReadChoice {
    const char *name;
    const MemoryRead *read;
    ImageKind kind;
};
// The names must stay the same as those in the IsMember check of addMemoryCommands: a word
// accepted there but absent here would have no entry for readChoice to find.
const ReadChoice kReads[] = {
    {"host", &reads::kHost, ImageKind::Host},
    {"internal", &reads::kInternal, ImageKind::Receiver},
    {"external", &reads::kExternal, ImageKind::Receiver},
};

const ReadChoice &readChoice(const std::string &name)
{
    // The search result is used without a test for the end, so the name must be one of kReads; the
    // option's IsMember check sees to that before readMemory runs.
    return *std::ranges::find_if(kReads, [&name](const ReadChoice &choice) { return name == choice.name; });
}

struct ReadArguments {
    std::string what;
    std::string file;
};

int readMemory(Environment &environment, const PortChoice &port, const ReadArguments &given)
{
    const Terminal &terminal = environment.terminal;
    const ReadChoice &choice = readChoice(given.what);
    // Written whole or not at all, as 保存… writes it; a path it cannot be
    // written to is told before the read, with nothing sent.
    const QString path = fileArgument(given.file);
    // A failure here is bad input, since nothing has been read. The same message after the series
    // gives kNotConfirmed instead.
    if (const auto problem = imagefile::writeProblem(path)) {
        terminal.message(imagetexts::saveFailed(choice.kind, path, *problem));
        return kBadInput;
    }
    MemoryImages images;
    // `read` has no --yes option, so the side is told false where the other commands pass their
    // flag.
    TerminalSeriesSide<ReadReport> side(environment, port, false, [&terminal](const ReadReport &report) {
        terminal.result(translated(endingText(*report.read, report.ending)));
    });
    // Qualified because the function of the same name here takes the command's arguments; the one
    // in veluna runs the series and fills `images`.
    const ReadReport report = veluna::readMemory(side.series.link, *choice.read, images, side);
    // A closed port has two statuses: kPortUnavailable when the port itself failed, kNotConfirmed
    // when the series ended at this stage for another reason.
    if (report.stage == ReadReport::Stage::PortClosed)
        return side.series.portFailed() ? kPortUnavailable : kNotConfirmed;
    // An incomplete read leaves before the write, so a file already at the path keeps its content.
    if (!report.complete())
        return kNotConfirmed;
    // The earlier test cannot promise this write: the disk may fill or the directory change during
    // the read, so the result is tested again.
    if (const auto reason = imagefile::write(path, deviceImage(images, choice.kind))) {
        terminal.message(imagetexts::saveFailed(choice.kind, path, *reason));
        return kNotConfirmed;
    }
    return kConfirmed;
}

struct RestoreArguments {
    std::string file;
    bool yes = false;
    RestoreOptions options;
};

// The bindings that wait for a key press, as the read window lists them.
QString keyPressList(const MemoryImages &images)
{
    const display::TypedText tables = display::typedDisplay(display::tableCallerItem(), images);
    QString text = unixLines(tables.text);
    // Takes off one closing line break, so the list ends on its last row: "a\nb\n" becomes "a\nb".
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return translated(restoretexts::kKeyPressListHeading) + QLatin1Char('\n') + translated(display::kTableHeading)
           + QLatin1Char('\n') + text;
}

int restore(Environment &environment, const PortChoice &port, const RestoreArguments &given)
{
    const Terminal &terminal = environment.terminal;
    const QString path = fileArgument(given.file);
    // No kind is asked for, so the kind found in the file decides which image takeFromFile fills.
    const imagefile::Opened opened = imagefile::read(path);
    if (!opened.kind) {
        terminal.message(filetexts::openFailed(path, opened.reason));
        return kBadInput;
    }
    MemoryImages images;
    takeFromFile(images, *opened.kind, opened.bytes);
    int status = kBadInput;
    // The conclusion runs inside restoreHost and uses `images`, `path` and `status` by reference,
    // so these must be declared before the side and outlive the series.
    TerminalSeriesSide<RestoreReport> side(environment, port, given.yes, [&](const RestoreReport &report) {
        const auto before = statusBeforeSteps(report.stage, [&] { terminal.message(restoretexts::refusal(report)); });
        if (before) {
            status = *before;
            return;
        }
        QString summary = readbacktexts::restoreSummary(report);
        if (!report.plan.keyPressNeeded.empty()) {
            // The terminal prints the list first.
            terminal.result(keyPressList(keyPressImage(images, report.plan)));
            // The added sentence points to the list above, so the list has to be printed before
            // the summary.
            summary += QLatin1Char('\n') + restoretexts::keyPressNeeded(report.plan) + QCoreApplication::translate("veluna", "，见上面的列表。");
        }
        printSummary(terminal, summary, report.tally);
        if (report.check)
            terminal.result(unixLines(readbacktexts::checkText(*report.check, filetexts::fileLine(path))));
        // Unlike importList, the value printSummary returns is not used; the report alone decides,
        // and a check that was asked for has no separate say here.
        status = report.succeeded() ? kConfirmed : kNotConfirmed;
    });
    restoreHost(side.series.link, images, side, given.options);
    return status;
}

} // namespace

void addMemoryCommands(CLI::App &app, std::function<void(PortAction)> chosen)
{
    auto reading = std::make_shared<ReadArguments>();
    CLI::App *read = app.add_subcommand("read", said(QT_TRANSLATE_NOOP("veluna", "把主机或接收机的内存读入内容文件")));
    // IsMember rejects other words while parsing, which is what lets readChoice look a name up
    // without a fallback.
    read->add_option(arguments::named(arguments::kWhat), reading->what, said(QT_TRANSLATE_NOOP("veluna", "host（主机）、internal（内置接收机）或external（外置接收机）")))
        ->required()
        ->check(CLI::IsMember({"host", "internal", "external"}));
    read->add_option("-o,--output", reading->file, said(QT_TRANSLATE_NOOP("veluna", "内容文件，要么完整写入，要么不写")))->required();
    read->callback([reading, chosen] {
        chosen([reading](Environment &environment, const PortChoice &port) {
            return readMemory(environment, port, *reading);
        });
    });

    auto restoring = std::make_shared<RestoreArguments>();
    CLI::App *restore = app.add_subcommand("restore", said(QT_TRANSLATE_NOOP("veluna", "把主机的内容文件写回主机，与“恢复到主机”相同；先询问")));
    restore->add_option(arguments::named(arguments::kFile), restoring->file, said(QT_TRANSLATE_NOOP("veluna", "主机的内容文件（2048字节）")))->required();
    restore->add_flag("-y,--yes", restoring->yes, said(QT_TRANSLATE_NOOP("veluna", "不询问直接恢复")));
    restore->add_flag("--changed", restoring->options.changedOnly,
                      QCoreApplication::translate("veluna", "先读取主机，只写入与主机不同的项目；主机已有的不再写入").toStdString());
    restore->add_flag("--check", restoring->options.check,
                      QCoreApplication::translate("veluna", "写入后读取主机，与要写入的内容核对；有差异时列出差异，状态为1").toStdString());
    restore->callback([restoring, chosen] {
        chosen([restoring](Environment &environment, const PortChoice &port) {
            // The local `restore` above is the CLI::App pointer and hides the function, so the
            // call needs the namespace.
            return cli::restore(environment, port, *restoring);
        });
    });
}

} // namespace veluna::cli
