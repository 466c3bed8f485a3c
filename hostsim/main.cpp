// veluna-hostsim: the host unit, simulated on a pseudo-terminal.
#include "devicelink.h"
#include "hostunit.h"
#include "imagefile.h"
#include "options.h"
#include "ptyserver.h"

#include <QCoreApplication>
#include <csignal>
#include <cstdio>
#include <memory>
#include <pthread.h>

using namespace veluna::hostsim;

namespace {

void printTo(std::FILE *stream, const QString &text)
{
    std::fprintf(stream, "%s\n", text.toLocal8Bit().constData());
    // Flushed at once, so a program reading the device path through a pipe does not wait for the
    // buffer to fill.
    std::fflush(stream);
}

sigset_t endingSignals()
{
    sigset_t ending;
    sigemptyset(&ending);
    sigaddset(&ending, SIGINT);
    sigaddset(&ending, SIGTERM);
    sigaddset(&ending, SIGHUP);
    return ending;
}

// Runs `use` on the file of an option; its failure names the option.
template <typename Use>
auto withFileOf(const char *option, Use use)
{
    try {
        return use();
    } catch (const std::runtime_error &failure) {
        // Puts the option in front of the message, as in "--load host.bin: is 100 bytes; ...".
        // Other exception types, such as std::invalid_argument, pass through unchanged.
        throw std::runtime_error(std::string(option) + " " + failure.what());
    }
}

// The files of the run, checked and read before serving starts: a wrong
// path is reported now, not when the session's image would be lost.
void applyOptions(HostUnit &unit, const Options &options)
{
    if (!options.savePath.isEmpty())
        withFileOf("--save", [&] { checkImageTarget(options.savePath); });
    unit.setKnobs(options.knobs);
    if (options.callerCode)
        unit.fixCaller(*options.callerCode);
    unit.setFault(options.fault);
    unit.leaveUnpressed(options.unpressed);
    unit.dropPagerWrites(options.droppedPagerWrites);
    if (options.tableCapacity)
        unit.setTableCapacity(*options.tableCapacity);
    if (!options.loadPath.isEmpty())
        unit.loadHostMemory(withFileOf("--load", [&] { return readHostImage(options.loadPath); }));
    // Comes after the load, because the unit type is a cell of the host memory and the image would
    // overwrite it. Without --unit the cell keeps what the image or the erased memory holds.
    if (options.voiceUnit)
        unit.setVoiceUnit(*options.voiceUnit);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("veluna-hostsim"));

    const auto parsed = parseOptions(QCoreApplication::arguments());
    if (const auto *show = std::get_if<ShowText>(&parsed)) {
        printTo(stdout, show->text);
        return 0;
    }
    // Exit code 2 stands for a wrong command line, 1 for a failure during the run.
    if (const auto *error = std::get_if<OptionError>(&parsed)) {
        printTo(stderr, QStringLiteral("veluna-hostsim: ") + error->message);
        return 2;
    }
    const Options &options = std::get<Options>(parsed);

    try {
        HostUnit unit;
        applyOptions(unit, options);

        // Every thread leaves the ending signals to sigwait below.
        const sigset_t ending = endingSignals();
        // A new thread inherits the mask of the thread that starts it, so this has to precede the
        // server. A thread with these signals unblocked could take one by its default action,
        // ending the process before the image is saved.
        pthread_sigmask(SIG_BLOCK, &ending, nullptr);
        PtyServer server(unit, [](const LogEntry &entry) { printTo(stderr, formatLogEntry(entry)); });
        server.start();
        // Declared after the server and so destroyed before it, also when an exception ends the
        // run.
        std::unique_ptr<DeviceLink> link;
        if (!options.linkPath.isEmpty())
            link = std::make_unique<DeviceLink>(options.linkPath, server.devicePath());
        // Printed once start() has returned and the link exists, so whoever waits for this line
        // can use either path.
        printTo(stdout, server.devicePath());
        printTo(stderr, QStringLiteral("veluna-hostsim: host unit on %1%2; fault %3")
                            .arg(server.devicePath(), link ? QStringLiteral(" (link %1)").arg(link->path()) : QString(),
                                 nameOfFault(options.fault)));

        int signal = 0;
        sigwait(&ending, &signal);
        // Stopping comes before hostMemory() is read, since a request carried out after that copy
        // would be missing from the saved image.
        server.stop();
        printTo(stderr, QStringLiteral("veluna-hostsim: ending on signal %1").arg(signal));
        if (!options.savePath.isEmpty()) {
            withFileOf("--save", [&] { writeHostImage(options.savePath, unit.hostMemory()); });
            printTo(stderr, QStringLiteral("veluna-hostsim: host image written to %1").arg(options.savePath));
        }
    } catch (const std::exception &failure) {
        printTo(stderr, QStringLiteral("veluna-hostsim: ") + QString::fromLocal8Bit(failure.what()));
        return 1;
    }
    return 0;
}
