#include "program.h"

#include "devicecommands.h"
#include "devicerun.h"
#include "exitstatus.h"
#include "imagecommands.h"
#include "importcommand.h"
#include "log.h"
#include "memorycommands.h"
#include "portchoice.h"
#include "portscommand.h"

#include <CLI/CLI.hpp>
#include <functional>
#include <memory>
#include <ostream>

namespace veluna::cli {

namespace {

constexpr char kSummary[] =
    "Configures the host unit of a wireless restaurant call system over one RS-232 line "
    "(9600 baud, 8N1) from a terminal: the commands of the windows, the reads of the host's "
    "and the receivers' memory, the typed display and listing of an image file, the restore.\n"
    "Exit status: 0 the host confirmed; 1 the host refused, gave no reply or a wrong one, or "
    "the line failed; 2 bad usage or bad input (nothing sent); 3 the port could not be opened.";

// --help-all shows the commands under a command (pager set, prompts voice)
// with their options too; CLI11 shows only their names at that depth.
class WholeHelp : public CLI::Formatter {
public:
    std::string make_expanded(const CLI::App *sub) const override
    {
        std::string text = sub->get_display_name(true) + "\n" + make_description(sub) + make_positionals(sub)
                           + make_groups(sub, CLI::AppFormatMode::Sub) + make_subcommands(sub, CLI::AppFormatMode::All);
        text = CLI::detail::find_and_replace(text, "\n\n", "\n");
        text.pop_back(); // the last line's end; indented below, then put back
        return CLI::detail::find_and_replace(text, "\n", "\n  ") + "\n";
    }
};

// The command line parsed and its command run: the status before the
// result's writing is judged.
int parsedAndRun(const std::vector<std::string> &arguments, Environment &environment)
{
    const Terminal &terminal = environment.terminal;
    CLI::App app(kSummary, "veluna-cli");
    app.formatter(std::make_shared<WholeHelp>()); // before the commands, which take it on
    app.set_version_flag("--version", "veluna-cli " VELUNA_VERSION);
    app.set_help_all_flag("--help-all", "Print the help of every command and exit");
    app.require_subcommand(1);
    app.fallthrough();
    std::string portText = "COM1";
    app.add_option("-p,--port", portText, "COM1 to COM9 (VELUNA_COM<n> names its device), a device path, tcp://HOST:PORT or rfc2217://HOST:PORT")
        ->capture_default_str();
    bool verbose = false;
    app.add_flag("-v,--verbose", verbose, "Log each step on standard error (the port's device, each command of a restore or an import)");

    PortAction action;
    bool offline = false; // the command does without the port
    const auto withoutPort = [&action, &offline](std::function<int(const Terminal &)> command) {
        offline = true;
        action = [command](Environment &environment, const PortChoice &) { return command(environment.terminal); };
    };
    addPortsCommand(app, withoutPort);
    addImageCommands(app, withoutPort);
    addMemoryCommands(app, [&action](PortAction command) { action = std::move(command); });
    addDeviceCommands(app, [&action](DeviceCommand command, bool yes) {
        action = [command, yes](Environment &environment, const PortChoice &port) {
            return runDeviceCommand(environment, port, command, yes);
        };
    });
    addImportCommand(*app.get_subcommand("pager"), [&action](PortAction command) { action = std::move(command); });

    std::vector<const char *> argv;
    for (const std::string &argument : arguments)
        argv.push_back(argument.c_str());
    try {
        app.parse(int(argv.size()), argv.data());
    } catch (const CLI::CallForHelp &) {
        terminal.err << app.help() << std::flush;
        return kConfirmed;
    } catch (const CLI::CallForAllHelp &) {
        terminal.err << app.help("", CLI::AppFormatMode::All) << std::flush;
        return kConfirmed;
    } catch (const CLI::CallForVersion &) {
        terminal.out << app.version() << '\n' << std::flush;
        return kConfirmed;
    } catch (const CLI::ParseError &error) {
        terminal.err << "veluna-cli: " << error.what() << "\nRun with --help for more information.\n" << std::flush;
        return kBadInput;
    }
    setVerboseLog(verbose);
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
        terminal.message(QStringLiteral("veluna-cli: standard output could not be written; the result is incomplete"));
        return status == kConfirmed ? kNotConfirmed : status;
    }
    return status;
}

} // namespace veluna::cli
