/*
 * Parses the command line into one deferred action and turns what that action returns into the
 * exit status. The lambdas handed to the add functions only store a command; it is called after
 * the parse, when --port and --verbose have been read. Commands that do without a port are wrapped
 * to the same signature, so a single call at the end serves both kinds. run() stands around this
 * and lowers a success to a failure when standard output did not take the text.
 */
#include "program.h"

#include "cliwords.h"
#include "devicecommands.h"
#include "devicerun.h"
#include "diffcommand.h"
#include "exitstatus.h"
#include "imagecommands.h"
#include "importcommand.h"
#include "log.h"
#include "memorycommands.h"
#include "plancommands.h"
#include "portchoice.h"
#include "portscommand.h"
#include "tablewalkcommand.h"

#include <CLI/CLI.hpp>
#include <QCoreApplication>
#include <functional>
#include <memory>
#include <ostream>

namespace veluna::cli {

namespace {

constexpr char kSummary[] = QT_TRANSLATE_NOOP(
    "veluna",
    "在终端上经一条RS-232线路（9600波特，8N1）设置无线餐厅呼叫系统的主机：窗口中的各项命令，"
    "读取主机和接收机的内存，内容文件的按类型显示和内存排列，两份内容的对比，恢复到主机，站点方案的导出、对比和应用。\n"
    "退出状态：0 主机已确认；1 主机拒绝、没有回复或回复有误，或线路故障；2 用法或输入有误（什么也没有发送）；"
    "3 端口无法打开。");

// The command line parsed and its command run: the status before the
// result's writing is judged.
int parsedAndRun(const std::vector<std::string> &arguments, Environment &environment)
{
    const Terminal &terminal = environment.terminal;
    // Must come before the app is built: the texts below are translated as they are passed in, so
    // a language taken from the parsed --lang would arrive too late for them.
    installAskedLanguage(arguments);
    CLI::App app(said(kSummary), "veluna-cli");
    app.formatter(helpFormatter()); // before the commands, which take it on
    app.set_version_flag("--version", "veluna-cli " VELUNA_VERSION);
    app.set_help_all_flag("--help-all"); // its words, as the other flags': wordHelp
    app.require_subcommand(1);
    app.fallthrough();
    std::string portText = "COM1";
    app.add_option(
           "-p,--port", portText,
           said(QT_TRANSLATE_NOOP(
               "veluna", "COM1至COM9（VELUNA_COM<n>指定其设备）、设备路径、tcp://主机:端口或rfc2217://主机:端口")))
        ->capture_default_str();
    bool verbose = false;
    app.add_flag("-v,--verbose", verbose,
                 said(QT_TRANSLATE_NOOP("veluna", "在标准错误上记录每一步（端口的设备，恢复或导入的每条命令）")));
    std::string language; // read before the parse: installAskedLanguage
    app.add_option("--lang", language,
                   QCoreApplication::translate("veluna", "界面的语言：zh（中文）或en（英文）；不给时随区域设置").toStdString())
        ->check(CLI::IsMember({"zh", "en"}));

    PortAction action;
    bool offline = false; // the command does without the port
    // Marks the command as one without a port in the same step as it is stored, so that the check
    // of the COM variable further down is left out for it.
    const auto withoutPort = [&action, &offline](std::function<int(const Terminal &)> command) {
        offline = true;
        action = [command](Environment &environment, const PortChoice &) { return command(environment.terminal); };
    };
    addPortsCommand(app, withoutPort);
    addImageCommands(app, withoutPort);
    addMemoryCommands(app, [&action](PortAction command) { action = std::move(command); });
    addDiffCommand(app, [&action](PortAction command) { action = std::move(command); });
    addPlanCommands(app, [&action](PortAction command) { action = std::move(command); });
    addDeviceCommands(app, [&action](DeviceCommand command, bool yes) {
        action = [command, yes](Environment &environment, const PortChoice &port) {
            return runDeviceCommand(environment, port, command, yes);
        };
    });
    // get_subcommand throws for an unknown name, and this stands outside the try below, so the
    // calls that add the pager and table groups have to come first.
    addImportCommand(*app.get_subcommand("pager"), [&action](PortAction command) { action = std::move(command); });
    addTableImportCommand(*app.get_subcommand("table"), [&action](PortAction command) { action = std::move(command); });
    wordHelp(app);

    // Pointers borrowed from the strings of `arguments`, which must stay unchanged until the parse
    // is over.
    std::vector<const char *> argv;
    for (const std::string &argument : arguments)
        argv.push_back(argument.c_str());
    // The three help and version types derive from ParseError, so they are caught before it; the
    // other way round --help would end as a usage error with status 2.
    try {
        app.parse(int(argv.size()), argv.data());
    } catch (const CLI::CallForHelp &) {
        terminal.out << app.help() << std::flush;
        return kConfirmed;
    } catch (const CLI::CallForAllHelp &) {
        terminal.out << app.help("", CLI::AppFormatMode::All) << std::flush;
        return kConfirmed;
    } catch (const CLI::CallForVersion &) {
        terminal.out << app.version() << '\n' << std::flush;
        return kConfirmed;
    } catch (const CLI::ParseError &error) {
        printPlanUsageError(arguments, terminal, QString::fromStdString(reworded(error)));
        terminal.err << "veluna-cli: " << reworded(error) << '\n'
                     << QCoreApplication::translate("veluna", "加--help可看用法。").toStdString() << '\n' << std::flush;
        return kBadInput;
    }
    setVerboseLog(verbose);
    // --port is judged whether or not the command uses it, so a text that names no port ends in
    // status 2 even for an offline command.
    const ChosenPort chosen = portChoice(portText);
    // The problem names the text and, where no form fits, the forms.
    const auto problem = !chosen.port ? std::optional(chosen.problem) : offline ? std::nullopt : variableProblem(*chosen.port);
    if (problem) {
        terminal.message(QStringLiteral("veluna-cli: ") + *problem);
        return kBadInput;
    }
    return action(environment, *chosen.port);
}

} // namespace

int run(const std::vector<std::string> &arguments, Environment &environment)
{
    const Terminal &terminal = environment.terminal;
    const int status = parsedAndRun(arguments, environment);
    // A result that did not reach standard output (a full disk, a closed
    // pipe) is no success: a script would take what it holds for all. The
    // version asked for is a result too.
    if (!(terminal.out << std::flush)) {
        terminal.message(QStringLiteral("veluna-cli: ")
                         + QCoreApplication::translate("veluna", "无法写入标准输出，结果不完整"));
        // Only status 0 becomes 1; a 1, 2 or 3 already reports a failure and is kept, as it tells
        // more than the lost output.
        return status == kConfirmed ? kNotConfirmed : status;
    }
    return status;
}

} // namespace veluna::cli
