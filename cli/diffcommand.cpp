/*
 * Turns two memory images into a comparison, printed as text or JSON, and an exit status. Parsing
 * the line only fills a shared set of arguments and hands `chosen` an action; the reading and
 * comparing happen when that action is run with an environment and a port. Files are read before
 * the host, and the image kind settled on the way is the one used for the comparison.
 */
#include "diffcommand.h"

#include "argumentnames.h"
#include "cliwords.h"
#include "exitstatus.h"
#include "filearguments.h"
#include "hostread.h"

#include "core/images/comparewording.h"
#include "core/images/imagecompare.h"
#include "core/images/imagefile.h"
#include "core/images/memoryimages.h"
#include "core/texts/filetexts.h"
#include "core/texts/language.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <array>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

namespace veluna::cli {

namespace {

// The word that names the host, read now, in place of a file.
constexpr char kHostWord[] = "host";

struct DiffArguments {
    std::array<std::string, 2> images; // before, after
    bool json = false;
};

// An image to compare: its device bytes and how the heading names it.
struct Side {
    QByteArray bytes;
    QString name;
};

int diff(Environment &environment, const PortChoice &port, const DiffArguments &given)
{
    const Terminal &terminal = environment.terminal;
    const auto readsHost = [&](int side) { return given.images[side] == kHostWord; };
    // Refused before a file or the port is touched, since at most one side may come from the host.
    if (readsHost(0) && readsHost(1)) {
        terminal.message(QStringLiteral("veluna-cli: diff: ")
                         + QCoreApplication::translate("veluna", "两份内容中只能有一份是主机"));
        return kBadInput;
    }
    // The files first: a file that cannot be compared sends nothing.
    std::optional<ImageKind> kind;
    // With the host on one side the file is read as a host image. With two files `kind` starts
    // empty: the first file is read as whatever kind it is, and that kind is then asked of the
    // second. Either way `kind` holds a value by the comparison below.
    if (readsHost(0) || readsHost(1))
        kind = ImageKind::Host;
    std::array<Side, 2> sides;
    for (int side = 0; side < 2; ++side) {
        if (readsHost(side))
            continue;
        const QString path = fileArgument(given.images[side]);
        const imagefile::Opened opened = kind ? imagefile::read(path, *kind) : imagefile::read(path);
        if (!opened.kind) {
            terminal.message(filetexts::openFailed(path, opened.reason));
            return kBadInput;
        }
        kind = opened.kind;
        sides[side] = {opened.bytes, filetexts::fileLine(path)};
    }
    // Reads at most once, as two host sides were refused above. A failed read passes its own
    // status on, so a port that cannot be opened still ends as 3.
    for (int side = 0; side < 2; ++side) {
        if (!readsHost(side))
            continue;
        const HostRead read = readHostNow(environment, port);
        if (read.status != kConfirmed)
            return read.status;
        sides[side] = {read.image, compare::readImageName(ImageKind::Host)};
    }

    const compare::Comparison comparison = compare::compareImages(*kind, sides[0].bytes, sides[1].bytes);
    if (given.json) {
        const QJsonObject document = compare::comparisonJson(comparison, sides[0].name, sides[1].name);
        terminal.out << QJsonDocument(document).toJson(QJsonDocument::Indented).toStdString() << std::flush;
    } else {
        QString text = unixLines(compare::comparisonText(comparison, sides[0].name, sides[1].name));
        text.chop(1); // the last line's end, which the result puts back
        terminal.result(text);
    }
    // The status follows the comparison in both output forms, so a script need not parse the
    // output.
    return comparison.same() ? kConfirmed : kNotConfirmed;
}

} // namespace

void addDiffCommand(CLI::App &app, std::function<void(PortAction)> chosen)
{
    // The options write into this object and the callback runs after this function has returned,
    // so the lambdas share ownership to keep it alive.
    auto given = std::make_shared<DiffArguments>();
    CLI::App *diff = app.add_subcommand(
        "diff", said(QT_TRANSLATE_NOOP("veluna", "逐项对比两份内容，与读取窗口的“对比…”相同；状态0为相同，1为不同")));
    diff->add_option(arguments::named(arguments::kBefore), given->images[0],
                     said(QT_TRANSLATE_NOOP("veluna", "之前的内容：内容文件，或host（此时读取主机）")))
        ->required();
    diff->add_option(arguments::named(arguments::kAfter), given->images[1], said(QT_TRANSLATE_NOOP("veluna", "之后的内容：内容文件，或host")))
        ->required();
    diff->add_flag("--json", given->json, said(QT_TRANSLATE_NOOP("veluna", "以JSON输出差异")));
    diff->callback([given, chosen] {
        chosen([given](Environment &environment, const PortChoice &port) { return cli::diff(environment, port, *given); });
    });
}

} // namespace veluna::cli
