#include "memorycommands.h"

#include "exitstatus.h"
#include "filearguments.h"
#include "openlink.h"
#include "portchoice.h"
#include "program.h"
#include "progressbar.h"
#include "seriesrun.h"

#include "core/series/blockread.h"
#include "core/images/imagefile.h"
#include "core/images/memoryimages.h"
#include "core/series/restore.h"
#include "core/series/restorecommands.h"
#include "core/images/typeddisplay.h"

#include <QDir>
#include <QFileInfo>
#include <memory>
#include <string>

namespace veluna::cli {

namespace {

struct ReadChoice {
    const char *name;
    const MemoryRead *read;
    ImageKind kind;
};
const ReadChoice kReads[] = {
    {"host", &reads::kHost, ImageKind::Host},
    {"internal", &reads::kInternal, ImageKind::Receiver},
    {"external", &reads::kExternal, ImageKind::Receiver},
};

const ReadChoice &readChoice(const std::string &name)
{
    return *std::ranges::find_if(kReads, [&name](const ReadChoice &choice) { return name == choice.name; });
}

QString shownPath(const QString &path)
{
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

const char *deviceWord(ImageKind kind)
{
    return kind == ImageKind::Host ? "主机" : "分机";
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
    const auto cannotSave = [&](const QString &reason) {
        terminal.message(QStringLiteral("保存%1内容失败！\n%2\n%3")
                             .arg(QString::fromUtf8(deviceWord(choice.kind)), shownPath(path), reason));
    };
    if (const auto problem = imagefile::writeProblem(path)) {
        cannotSave(*problem);
        return kBadInput;
    }
    OpenLink line(environment, port);
    if (!line.open)
        return kPortUnavailable;
    MemoryImages images;
    BlockReadEnding ending;
    {
        ProgressBar bar(terminal, choice.read->progressMaximum);
        const QString caption = QString::fromUtf8(choice.read->caption);
        bar.show(0, caption);
        ending = readBlocks(line.link, *choice.read, images,
                            {
                                .progress = [&](int value) { bar.show(value, caption); },
                                .badChecksum =
                                    [&] {
                                        bar.interrupt();
                                        terminal.message(QStringLiteral("CRC校验错误"));
                                    },
                            });
    }
    terminal.result(QString::fromUtf8(endingText(*choice.read, ending)));
    if (ending != BlockReadEnding::Complete)
        return kNotConfirmed;
    keepRead(images, *choice.read);
    if (const auto reason = imagefile::write(path, deviceImage(images, choice.kind))) {
        cannotSave(*reason);
        return kNotConfirmed;
    }
    return kConfirmed;
}

struct RestoreArguments {
    std::string file;
    bool yes = false;
};

// The bindings that wait for a key press, as the read window lists them.
QString keyPressList(const MemoryImages &images)
{
    const display::TypedText tables = display::typedDisplay(display::tableCallerItem(), images);
    QString text = unixLines(tables.text);
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return QString::fromUtf8(restoretexts::kKeyPressListHeading) + QLatin1Char('\n') + display::kTableHeading
           + QLatin1Char('\n') + text;
}

int restore(Environment &environment, const PortChoice &port, const RestoreArguments &given)
{
    const Terminal &terminal = environment.terminal;
    const QString path = fileArgument(given.file);
    const imagefile::Opened opened = imagefile::read(path);
    if (!opened.kind) {
        terminal.message(QStringLiteral("打开文件失败！\n%1\n%2").arg(shownPath(path), opened.reason));
        return kBadInput;
    }
    MemoryImages images;
    takeFromFile(images, *opened.kind, opened.bytes);
    if (!images.mainread) {
        terminal.message(QStringLiteral("还没有读取主机内容，操作无效！"));
        return kBadInput;
    }
    const RestorePlan plan = hostRestorePlan(images.mainram);
    OpenLink line(environment, port);
    if (!line.open)
        return kPortUnavailable;
    const QString title = QString::fromUtf8(restoretexts::kTitle);
    const auto tally = runSeries(terminal, line.link, plan, {Question::Kind::Confirm, title, restoretexts::confirmation(plan)},
                                 given.yes);
    if (!tally)
        return kBadInput;
    if (!plan.keyPressNeeded.empty())
        terminal.result(keyPressList(images));
    return concludeSeries(terminal, plan, *tally, title);
}

} // namespace

void addMemoryCommands(CLI::App &app, std::function<void(PortAction)> chosen)
{
    auto reading = std::make_shared<ReadArguments>();
    CLI::App *read = app.add_subcommand("read", "read the memory of the host or of a receiver into an image file");
    read->add_option("WHAT", reading->what, "host, internal (receiver) or external (receiver)")
        ->required()
        ->check(CLI::IsMember({"host", "internal", "external"}));
    read->add_option("-o,--output", reading->file, "the image file, written whole or not at all")->required();
    read->callback([reading, chosen] {
        chosen([reading](Environment &environment, const PortChoice &port) {
            return readMemory(environment, port, *reading);
        });
    });

    auto restoring = std::make_shared<RestoreArguments>();
    CLI::App *restore = app.add_subcommand("restore", "write a host image file back to the host, as 恢复到主机 does; asks first");
    restore->add_option("FILE", restoring->file, "a host image file (2048 bytes)")->required();
    restore->add_flag("-y,--yes", restoring->yes, "restore without asking");
    restore->callback([restoring, chosen] {
        chosen([restoring](Environment &environment, const PortChoice &port) {
            return cli::restore(environment, port, *restoring);
        });
    });
}

} // namespace veluna::cli
