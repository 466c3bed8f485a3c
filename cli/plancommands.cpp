/*
 * Exports a host's memory as a site plan workbook, compares a plan with a host, and applies a plan
 * to the host. addPlanCommands registers the three subcommands, each handing `chosen` an action
 * that runs exportPlan, diffPlan or applyPlan. Diff and apply read the plan first, then gather
 * everything they have to tell in a PlanOutcome, which is printed as text or as one JSON object;
 * refusals go through the same outcome, so JSON callers get the same keys. Export and diff take
 * the host's memory from hostOrImage, while apply leaves reading and writing to the plan series
 * and follows it through TerminalApplySide.
 */
#include "plancommands.h"

#include "cliwords.h"
#include "exitstatus.h"
#include "filearguments.h"
#include "hostread.h"
#include "portchoice.h"
#include "seriesrun.h"
#include "stopsignal.h"
#include "terminalwalkside.h"

#include "core/images/imagefile.h"
#include "core/plan/planapply.h"
#include "core/plan/plandiff.h"
#include "core/plan/planexport.h"
#include "core/plan/planread.h"
#include "core/plan/plantexts.h"
#include "core/series/restoretexts.h"
#include "core/texts/filetexts.h"
#include "core/texts/language.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

namespace veluna::cli {

namespace {

// The word that names the host, read now, in place of an image file.
constexpr char kHostWord[] = "host";

// --- the outcome, as text or as JSON ----------------------------------------

// What a diff or an apply came to (plan-json: one object, every key).
struct PlanOutcome {
    // Not owned: it has to point to text that outlives the outcome, as the string literals used
    // here do.
    const char *command;
    QString plan;
    QString site;
    // Starts as a refusal, so an outcome printed before anything succeeded does not claim success.
    int status = kBadInput;
    bool changed = false;
    std::vector<plantexts::DifferenceText> differences;
    QStringList written;
    QStringList failed;
    QStringList left;
    QStringList warnings;
    QString message;
};

QJsonArray jsonLines(const QStringList &lines)
{
    QJsonArray array;
    for (const QString &line : lines)
        array.append(line);
    return array;
}

// Keys are written even when their values are empty, so a reader need not test for them. After a
// plan that could not be read, for example, `site` is "" and `differences` is [].
void printJson(const Terminal &terminal, const PlanOutcome &outcome)
{
    QJsonArray lines, items;
    // Fills two arrays in step: entry n of `items` holds the separate fields of the line at entry
    // n of `differences`.
    for (const plantexts::DifferenceText &difference : outcome.differences) {
        lines.append(difference.line);
        items.append(QJsonObject{{"item", difference.item}, {"key", difference.key}, {"plan", difference.plan}, {"host", difference.host}});
    }
    const QJsonObject document{
        {"command", QString::fromUtf8(outcome.command)},
        {"plan", outcome.plan},
        {"site", outcome.site},
        {"status", outcome.status},
        {"changed", outcome.changed},
        {"differences", lines},
        {"items", items},
        {"written", jsonLines(outcome.written)},
        {"failed", jsonLines(outcome.failed)},
        {"left", jsonLines(outcome.left)},
        {"warnings", jsonLines(outcome.warnings)},
        {"message", outcome.message},
    };
    // Goes straight to the output stream and is flushed at once, so the document is out before any
    // message that follows it on standard error.
    terminal.out << QJsonDocument(document).toJson(QJsonDocument::Indented).toStdString() << std::flush;
}

// A heading and its lines, or nothing when there are none.
void addSection(QStringList &text, const QString &heading, const QStringList &lines)
{
    if (lines.isEmpty())
        return;
    text.append(heading);
    for (const QString &line : lines)
        text.append(QStringLiteral("  ") + line);
}

// Ends the command: the JSON, or what a refusal says on standard error.
int refused(const Terminal &terminal, bool json, PlanOutcome outcome, int status, const QString &message)
{
    // The outcome is a copy, so the status and message set here reach the JSON but not the
    // caller's own object; callers return the value this function gives back.
    outcome.status = status;
    outcome.message = message;
    if (json)
        printJson(terminal, outcome);
    // With JSON the message is told twice, in the object and on standard error. An empty one
    // prints no line, for endings that have nothing to add.
    if (!message.isEmpty())
        terminal.message(message);
    return status;
}

QString portMessage(const PortChoice &port)
{
    return QCoreApplication::translate("veluna", "端口%1无法打开").arg(port.name.text);
}

// The host's memory read now, or an image file's; or the status that
// ended it and what it says.
struct HostImage {
    // The bytes count only when the status is kConfirmed; otherwise they are empty and the message
    // says why.
    QByteArray bytes;
    int status = kConfirmed;
    QString message;
};

HostImage hostOrImage(Environment &environment, const PortChoice &port, const std::string &given)
{
    // Only the exact word means the host. An image file that is itself called host can be given
    // with a directory, as ./host.
    if (given == kHostWord) {
        const HostRead read = readHostNow(environment, port);
        if (read.status == kConfirmed)
            return {read.image};
        return {{}, read.status,
                read.status == kPortUnavailable ? portMessage(port) : QCoreApplication::translate("veluna", "没有读到主机内容")};
    }
    const QString path = fileArgument(given);
    // Asks for a host image by kind, as a plan describes a host. The port is not touched on this
    // path, so comparing or exporting from a file needs no device.
    const imagefile::Opened opened = imagefile::read(path, ImageKind::Host);
    if (!opened.kind)
        return {{}, kBadInput, filetexts::openFailed(path, opened.reason)};
    return {opened.bytes};
}

// The plan read whole; its problems named on standard error.
std::optional<plan::ReadPlan> readGoodPlan(const QString &path, const Terminal &terminal, bool json, PlanOutcome &outcome)
{
    // Returns the plan, or nothing once the refusal has been printed, so a caller only has to
    // return kBadInput. The outcome gets the site's name and the warnings from a good plan only.
    plan::ReadPlan read = plan::readPlan(path);
    if (read.good()) {
        outcome.site = read.plan.name;
        outcome.warnings = read.warnings;
        return read;
    }
    const QString text = plantexts::refusal(path, read);
    // The refusal's first line becomes the message, in JSON too; the remaining lines go to
    // standard error alone. "A\nB\nC" gives the message "A" and then "B\nC".
    refused(terminal, json, outcome, kBadInput, text.section(QLatin1Char('\n'), 0, 0));
    if (text.contains(QLatin1Char('\n')))
        terminal.message(text.section(QLatin1Char('\n'), 1));
    return std::nullopt;
}

// --- plan export --------------------------------------------------------------

struct ExportArguments {
    std::string from;
    std::string file;
    std::string name;
};

int exportPlan(Environment &environment, const PortChoice &port, const ExportArguments &given)
{
    const Terminal &terminal = environment.terminal;
    const QString path = fileArgument(given.file);
    // Both places that can fail on the output file use the same words: the test before the read
    // and the write after it.
    const auto failed = [&](const QString &reason) {
        terminal.message(plantexts::exportFailed(path, reason));
    };
    // A path it cannot be written to is told before the read.
    if (const auto problem = imagefile::writeProblem(path)) {
        failed(*problem);
        return kBadInput;
    }
    const HostImage image = hostOrImage(environment, port, given.from);
    if (image.status != kConfirmed) {
        // Only an image file that could not be opened gives its message here. A failed host read
        // leaves with its status and without the message hostOrImage made, which would tell the
        // same ending twice.
        if (image.status == kBadInput) // the read's own ending is told already
            terminal.message(image.message);
        return image.status;
    }
    MemoryImages::Image host{};
    // The smaller of the two sizes is copied into a zeroed array, so neither side is overrun. Were
    // the array 2048 bytes and the image 2000, the last 48 would stay zero; a longer image would
    // be cut at 2048.
    std::copy_n(image.bytes.constData(), std::min<qsizetype>(image.bytes.size(), qsizetype(host.size())), host.begin());
    const plan::PlanExport exported = plan::exportPlan(host, QString::fromStdString(given.name));
    // The host has been read by now, so a failed write is kNotConfirmed, where an unusable path
    // found beforehand was kBadInput.
    if (const auto reason = plan::writePlan(path, exported)) {
        failed(*reason);
        return kNotConfirmed;
    }
    // These lines are notes beside the result: the workbook is already written and the status
    // stays kConfirmed.
    if (!exported.unnamed.isEmpty())
        terminal.message(exported.unnamed.join(QLatin1Char('\n')));
    terminal.result(plantexts::exported(exported, path));
    return kConfirmed;
}

// --- plan diff ----------------------------------------------------------------

struct DiffArguments {
    std::string plan;
    // CLI11 leaves a field alone when its option is not given, so `plan diff PLAN` compares with
    // the host itself.
    std::string against = kHostWord;
    bool json = false;
};

int diffPlan(Environment &environment, const PortChoice &port, const DiffArguments &given)
{
    const Terminal &terminal = environment.terminal;
    const QString path = fileArgument(given.plan);
    PlanOutcome outcome{.command = "plan diff", .plan = path};
    // The plan is read before the host, so a faulty workbook ends the command without the port
    // being used.
    const auto read = readGoodPlan(path, terminal, given.json, outcome);
    if (!read)
        return kBadInput;
    const HostImage image = hostOrImage(environment, port, given.against);
    if (image.status != kConfirmed)
        return refused(terminal, given.json, outcome, image.status, image.message);
    const plan::PlanDiff diff = plan::planDiff(read->plan, image.bytes, false);
    // Status and `changed` are asked separately: the status looks at the whole diff, `changed`
    // only at the part that plan::actedOn returns for it. A change to either test should keep this
    // distinction in mind.
    outcome.status = diff.same() ? kConfirmed : kNotConfirmed;
    outcome.differences = plantexts::differenceTexts(diff.comparison);
    outcome.changed = !plan::actedOn(diff).same();
    outcome.left = plantexts::rowLines(diff.toWalk);
    outcome.message = plantexts::diffHeading(read->plan.name, diff.comparison);
    if (given.json)
        printJson(terminal, outcome);
    else
        terminal.result(plantexts::diffText(read->plan.name, diff, read->warnings).join(QLatin1Char('\n')));
    return outcome.status;
}

// --- plan apply ---------------------------------------------------------------

struct ApplyArguments {
    std::string plan;
    bool yes = false;
    bool noPause = false;
    bool noWalk = false;
    bool prune = false;
    bool check = false;
    bool json = false;
};

// Joins the plan series to the terminal: questions, progress and the port go to a TerminalSeries,
// and the row-by-row binding to a TerminalWalkSide that works on that same series.
class TerminalApplySide : public plan::ApplySide {
public:
    TerminalApplySide(Environment &environment, const PortChoice &port, const ApplyArguments &given)
        : series(environment, port, given.yes), walk_(series, given.noPause)
    {
    }
    bool openPort() override { return series.openPort(); }
    bool ask(const Question &question) override { return series.ask(question); }
    void begin(int maximum, const QString &caption) override { series.begin(maximum, caption); }
    void progress(int value, const QString &caption) override { series.progress(value, caption); }
    // Answers from the state of StopOnInterrupt, so an interrupt is seen between steps only while
    // applyPlan holds such an object.
    bool stopAsked() override { return StopOnInterrupt::asked(); }
    void badChecksum() override { series.badChecksum(); }
    // The report is ignored here, since applyPlan prints the outcome from the returned report
    // after the series is over. Only the terminal's series display has to be finished first.
    void conclude(const plan::ApplyReport &) override { series.finish(); }
    WalkSide &walker() override { return walk_; }

    // Must stay declared before walk_: members are built in declaration order, and walk_ is
    // constructed from this one.
    TerminalSeries series;

private:
    TerminalWalkSide walk_;
};

// A run that reached its steps is judged by asPlanned; the other stages have fixed statuses,
// except a closed port, where portFailed separates a port that failed from another ending at that
// stage. Cancelling counts as kBadInput, the same status as a refusal.
int statusOf(const plan::ApplyReport &report, bool portFailed)
{
    using Stage = plan::ApplyReport::Stage;
    switch (report.stage) {
    case Stage::PortClosed:
        return portFailed ? kPortUnavailable : kNotConfirmed;
    case Stage::ReadFailed:
        return kNotConfirmed;
    case Stage::Cancelled:
        return kBadInput;
    case Stage::Ran:
        break;
    }
    return report.asPlanned() ? kConfirmed : kNotConfirmed;
}

// Takes its heading and sections from the outcome, so message, written, failed and left have to be
// filled in before the call. Empty sections leave no heading behind.
QStringList applyText(const plan::ApplyReport &report, const PlanOutcome &outcome)
{
    QStringList text{outcome.message};
    addSection(text, QCoreApplication::translate("veluna", "已写入："), outcome.written);
    addSection(text, QCoreApplication::translate("veluna", "未成功："), outcome.failed);
    addSection(text, QCoreApplication::translate("veluna", "未绑定的餐桌行："), outcome.left);
    // A check that was asked for has three endings: no second read to compare, no difference left
    // in what plan::actedOn returns, or the list of remaining differences. Without a check read,
    // nothing is said about it.
    if (report.checkRead) {
        if (!report.after)
            text.append(QCoreApplication::translate("veluna", "读取核对：没有读到主机内容，无法核对。"));
        else if (plan::actedOn(*report.after).same())
            text.append(QCoreApplication::translate("veluna", "读取核对：主机与站点方案相同。"));
        else
            addSection(text, QCoreApplication::translate("veluna", "读取核对：主机与站点方案仍有差异："),
                       plantexts::differenceLines(plan::actedOn(*report.after)));
    }
    return text;
}

int applyPlan(Environment &environment, const PortChoice &port, const ApplyArguments &given)
{
    const Terminal &terminal = environment.terminal;
    const QString path = fileArgument(given.plan);
    PlanOutcome outcome{.command = "plan apply", .plan = path};
    const auto read = readGoodPlan(path, terminal, given.json, outcome);
    if (!read)
        return kBadInput;
    // Every refusal that needs no port comes before it.
    if (!terminal.inputIsTerminal && !given.yes)
        return refused(terminal, given.json, outcome, kBadInput,
                       QStringLiteral("veluna-cli: ")
                           + QCoreApplication::translate("veluna", "没有可回答的终端，什么也没有发送（--yes可代答）"));
    // --yes answers the question but not the key press before each table row. Without a terminal,
    // `plan apply PLAN --yes` therefore stops here, while adding --no-pause or --no-walk lets it
    // go on.
    if (!terminal.inputIsTerminal && !given.noWalk && !given.noPause)
        return refused(terminal, given.json, outcome, kBadInput,
                       QStringLiteral("veluna-cli: ")
                           + QCoreApplication::translate(
                               "veluna", "每一行都要在终端上按回车，但没有可回答的终端；什么也没有发送（--no-pause可不等按键）"));
    TerminalApplySide side(environment, port, given);
    const plan::ApplyOptions options{.walk = !given.noWalk, .prune = given.prune, .check = given.check};
    // The lambda limits how long interrupts are caught: `interrupt` is destroyed as soon as the
    // series returns, before anything is printed, and the report can still be const.
    const plan::ApplyReport report = [&] {
        const StopOnInterrupt interrupt;
        return plan::applyPlan(side.series.link, read->plan, read->warnings, path, options, side);
    }();
    outcome.status = statusOf(report, side.series.portFailed());
    // Only a port that failed ends as a refusal, with its name in the message. A PortClosed stage
    // without that failure goes on and is told through the ordinary outcome.
    if (report.stage == plan::ApplyReport::Stage::PortClosed && side.series.portFailed())
        return refused(terminal, given.json, outcome, kPortUnavailable, portMessage(port));
    outcome.changed = report.changedHost();
    outcome.differences = plantexts::differenceTexts(report.before.comparison);
    outcome.written = plantexts::writtenLines(report);
    outcome.failed = plantexts::failedLines(report);
    outcome.left = plantexts::rowLines(report.left);
    // Set before applyText below, which uses it as the first line.
    outcome.message = plantexts::applyOutcome(report);
    if (given.json) {
        // With --json the output stream carries the object alone, so it can be parsed as it
        // stands; the readable text goes out as a message instead.
        printJson(terminal, outcome);
        terminal.message(applyText(report, outcome).join(QLatin1Char('\n')));
    } else {
        terminal.result(applyText(report, outcome).join(QLatin1Char('\n')));
    }
    return outcome.status;
}

// The plan command a command line runs, when it asks for JSON.
const char *jsonPlanCommand(const std::vector<std::string> &arguments)
{
    // Searches the raw words, because it serves usage errors, where parsing has not produced
    // usable arguments. For `plan apply --json` with PLAN forgotten it gives "plan apply". It
    // gives null without --json, and for `plan export`, which has no JSON form.
    const auto plan = std::ranges::find(arguments, "plan");
    if (plan == arguments.end() || std::ranges::find(arguments, "--json") == arguments.end())
        return nullptr;
    if (std::find(plan, arguments.end(), "diff") != arguments.end())
        return "plan diff";
    if (std::find(plan, arguments.end(), "apply") != arguments.end())
        return "plan apply";
    return nullptr;
}

std::string helpText(const char *source)
{
    // QT_TRANSLATE_NOOP only marks the text for translation; the lookup happens here, at the call,
    // so the language must be installed before addPlanCommands runs.
    return QCoreApplication::translate("veluna", source).toStdString();
}

} // namespace

void printPlanUsageError(const std::vector<std::string> &arguments, const Terminal &terminal, const QString &message)
{
    // A usage error still gives a JSON caller a whole object, with the plan's path and site left
    // empty. Nothing is printed here for other command lines.
    if (const char *command = jsonPlanCommand(arguments))
        printJson(terminal, {.command = command, .status = kBadInput, .message = message});
}

void addPlanCommands(CLI::App &app, std::function<void(PortAction)> chosen)
{
    CLI::App *group = app.add_subcommand(
        "plan", helpText(QT_TRANSLATE_NOOP("veluna", "站点方案：一个工作簿（站点、传呼机、餐桌、设置）保存整个餐厅，导出、对比并应用到主机")));
    // Exactly one of the three has to follow, so a bare `plan` is a usage error and does not pass
    // as a command that did nothing.
    group->require_subcommand(1);

    // As the parser writes into these fields and the action reads them later, both lambdas hold
    // the shared pointer by value; a reference to this local would dangle once the function
    // returns.
    auto exporting = std::make_shared<ExportArguments>();
    CLI::App *exportCommand = group->add_subcommand(
        "export", helpText(QT_TRANSLATE_NOOP("veluna", "把主机（先读取）或主机的内容文件写成站点方案，要么完整写入，要么不写")));
    exportCommand->add_option("FROM", exporting->from, helpText(QT_TRANSLATE_NOOP("veluna", "host（读取主机）或主机的内容文件")))
        ->required();
    exportCommand->add_option("-o,--output", exporting->file, helpText(QT_TRANSLATE_NOOP("veluna", "站点方案（.xlsx）")))->required();
    exportCommand->add_option("--name", exporting->name, helpText(QT_TRANSLATE_NOOP("veluna", "站点的名称，写在“站点”表中")));
    exportCommand->callback([exporting, chosen] {
        chosen([exporting](Environment &environment, const PortChoice &port) { return exportPlan(environment, port, *exporting); });
    });

    auto diffing = std::make_shared<DiffArguments>();
    CLI::App *diff = group->add_subcommand(
        "diff", helpText(QT_TRANSLATE_NOOP("veluna", "列出应用站点方案会改变的项目；状态0为没有要改变的，1为有")));
    diff->add_option("PLAN", diffing->plan, helpText(QT_TRANSLATE_NOOP("veluna", "站点方案（.xlsx）")))->required();
    diff->add_option("AGAINST", diffing->against,
                     helpText(QT_TRANSLATE_NOOP("veluna", "host（读取主机，默认）或主机的内容文件")));
    diff->add_flag("--json", diffing->json, helpText(QT_TRANSLATE_NOOP("veluna", "以JSON输出")));
    diff->callback([diffing, chosen] {
        chosen([diffing](Environment &environment, const PortChoice &port) { return diffPlan(environment, port, *diffing); });
    });

    auto applying = std::make_shared<ApplyArguments>();
    CLI::App *apply = group->add_subcommand(
        "apply", helpText(QT_TRANSLATE_NOOP("veluna", "读取主机，写入与站点方案不同的传呼机和设置，再逐个绑定主机没有的餐桌行；先询问")));
    apply->add_option("PLAN", applying->plan, helpText(QT_TRANSLATE_NOOP("veluna", "站点方案（.xlsx）")))->required();
    apply->add_flag("-y,--yes", applying->yes, helpText(QT_TRANSLATE_NOOP("veluna", "不询问，直接开始")));
    // Has two effects in applyPlan: it is handed to the walk side, and it lifts the refusal for a
    // missing terminal.
    apply->add_flag("--no-pause", applying->noPause,
                    helpText(QT_TRANSLATE_NOOP("veluna", "不等按键，一行接一行地绑定（有人在餐桌上依次按呼叫器）；未响应的行不再重试")));
    // Stored in the negative and turned round when ApplyOptions is built, so leaving the flag out
    // means the rows are walked.
    apply->add_flag("--no-walk", applying->noWalk, helpText(QT_TRANSLATE_NOOP("veluna", "不绑定餐桌行，只列出留待绑定的行（状态为1）")));
    apply->add_flag("--prune", applying->prune,
                    helpText(QT_TRANSLATE_NOOP("veluna", "同时删除主机中有而站点方案中没有的传呼机和餐桌号")));
    apply->add_flag("--check", applying->check,
                    helpText(QT_TRANSLATE_NOOP("veluna", "应用之后读取主机，与站点方案核对；仍有差异时列出，状态为1")));
    apply->add_flag("--json", applying->json, helpText(QT_TRANSLATE_NOOP("veluna", "以JSON输出")));
    apply->callback([applying, chosen] {
        chosen([applying](Environment &environment, const PortChoice &port) { return applyPlan(environment, port, *applying); });
    });
}

} // namespace veluna::cli
