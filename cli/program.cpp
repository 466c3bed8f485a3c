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

constexpr char kSummary[] =
    "Configures the host unit of a wireless restaurant call system over one RS-232 line "
    "(9600 baud, 8N1) from a terminal: the commands of the windows, the reads of the host's "
    "and the receivers' memory, the typed display and listing of an image file, the comparison of two "
    "images, the restore.\n"
    "Exit status: 0 the host confirmed; 1 the host refused, gave no reply or a wrong one, or "
    "the line failed; 2 bad usage or bad input (nothing sent); 3 the port could not be opened.";

} // namespace

int run(const std::vector<std::string> &arguments, Environment &environment)
{
    const Terminal &terminal = environment.terminal;
    installAskedLanguage(arguments);
    CLI::App app(kSummary, "veluna-cli");
    app.formatter(helpFormatter()); // before the commands, which take it on
    app.set_version_flag("--version", "veluna-cli " VELUNA_VERSION);
    app.set_help_all_flag("--help-all"); // its words, as the other flags': wordHelp
    app.require_subcommand(1);
    app.fallthrough();
    std::string portText = "COM1";
    app.add_option("-p,--port", portText, "COM1 to COM9 (VELUNA_COM<n> names its device), a device path, tcp://HOST:PORT or rfc2217://HOST:PORT")
        ->capture_default_str();
    bool verbose = false;
    app.add_flag("-v,--verbose", verbose, "Log each step on standard error (the port's device, each command of a restore or an import)");
    std::string language; // read before the parse: installAskedLanguage
    app.add_option("--lang", language,
                   QCoreApplication::translate("veluna", "界面的语言：zh（中文）或en（英文）；不给时随区域设置").toStdString())
        ->check(CLI::IsMember({"zh", "en"}));

    PortAction action;
    const auto offline = [&action](std::function<int(const Terminal &)> command) {
        action = [command](Environment &environment, const PortChoice &) { return command(environment.terminal); };
    };
    addPortsCommand(app, offline);
    addImageCommands(app, offline);
    addMemoryCommands(app, [&action](PortAction command) { action = std::move(command); });
    addDiffCommand(app, [&action](PortAction command) { action = std::move(command); });
    addDeviceCommands(app, [&action](DeviceCommand command, bool yes) {
        action = [command, yes](Environment &environment, const PortChoice &port) {
            return runDeviceCommand(environment, port, command, yes);
        };
    });
    addImportCommand(*app.get_subcommand("pager"), [&action](PortAction command) { action = std::move(command); });
    addTableImportCommand(*app.get_subcommand("table"), [&action](PortAction command) { action = std::move(command); });
    wordHelp(app);

    std::vector<const char *> argv;
    for (const std::string &argument : arguments)
        argv.push_back(argument.c_str());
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
        terminal.err << "veluna-cli: " << reworded(error) << '\n'
                     << QCoreApplication::translate("veluna", "加--help可看用法。").toStdString() << '\n' << std::flush;
        return kBadInput;
    }
    setVerboseLog(verbose);
    const ChosenPort chosen = portChoice(portText);
    if (!chosen.port) {
        // The problem names the text and, where no form fits, the forms.
        terminal.err << "veluna-cli: --port: " << chosen.problem.toStdString() << '\n' << std::flush;
        return kBadInput;
    }
    const int status = action(environment, *chosen.port);
    // A result that did not reach standard output (a full disk, a closed
    // pipe) is no success: a script would take what it holds for all.
    if (!(terminal.out << std::flush)) {
        terminal.message(QStringLiteral("veluna-cli: ")
                         + QCoreApplication::translate("veluna", "无法写入标准输出，结果不完整"));
        return status == kConfirmed ? kNotConfirmed : status;
    }
    return status;
}

} // namespace veluna::cli
