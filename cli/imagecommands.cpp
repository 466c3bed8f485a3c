/*
 * Loads a memory image file into the same structure the read window works on, then prints its
 * items as text, JSON or an exported list, or prints its hex listing. Both commands share one
 * loading step and end with bad input if it fails. Items travel as indexes into the read window's
 * list: names from the command line become indexes first, and those indexes then pick the text,
 * the JSON fields and the labels. Parsing only stores arguments and hands `chosen` an action that
 * needs nothing but a terminal.
 */
#include "imagecommands.h"

#include "argumentnames.h"
#include "cliwords.h"
#include "exitstatus.h"
#include "filearguments.h"
#include "imageitems.h"
#include "listexport.h"

#include "core/texts/filetexts.h"
#include "core/texts/language.h"
#include "terminal.h"

#include "core/images/hexlisting.h"
#include "core/images/imagefile.h"
#include "core/images/memoryimages.h"
#include "core/images/typeddisplay.h"
#include "core/lists/exportedlists.h"
#include "core/lists/sitelisttexts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace veluna::cli {

namespace {

struct ShowArguments {
    std::string file;
    // Empty stands for every item the image shows.
    std::vector<std::string> items;
    bool csv = false;
    std::string xlsx; // the workbook to write
    bool json = false;
};

// The images as the read window holds them after 打开… of the file; or
// the window's own words for why the file cannot be opened.
std::optional<MemoryImages> opened(const std::string &file, const Terminal &terminal)
{
    const QString path = fileArgument(file);
    const imagefile::Opened image = imagefile::read(path);
    // An empty `kind` is the sign of failure; `reason` then says why.
    if (!image.kind) {
        terminal.message(filetexts::openFailed(path, image.reason));
        return std::nullopt;
    }
    MemoryImages images;
    takeFromFile(images, *image.kind, image.bytes);
    return images;
}

QString headingText(display::Heading heading)
{
    switch (heading) {
    case display::Heading::Pagers:
        return translated(display::kPagerHeading);
    case display::Heading::TableCallers:
        return translated(display::kTableHeading);
    case display::Heading::None:
        break;
    }
    return {};
}

// What the read window shows of one item: the heading over the text box,
// the text in it, and the words of the box that follows.
QString shownText(int item, const MemoryImages &images)
{
    // The heading is printed only over text, so an item that yields nothing but a box prints the
    // box's words alone. One trailing newline is dropped from the text because the join puts its
    // own between the parts.
    const display::TypedText outcome = display::typedDisplay(item, images);
    QStringList lines;
    if (!outcome.text.isEmpty()) {
        if (outcome.heading != display::Heading::None)
            lines.append(headingText(outcome.heading));
        QString text = unixLines(outcome.text);
        if (text.endsWith(QLatin1Char('\n')))
            text.chop(1);
        lines.append(text);
    }
    if (outcome.box)
        lines.append(unixLines(outcome.box->text));
    return lines.join(QLatin1Char('\n'));
}

// The list index of an item by its name in the read window's list (the
// Chinese name, or the English one with case and blanks forgiven), or by
// the name of the list it exports; -1 for no item.
int itemNamed(const QString &name)
{
    // Exported list names are tried first, then the exact Chinese name, then the English one. The
    // last step folds both sides by removing spaces and case, so "Pager Number" and "pagernumber"
    // would compare equal. The position in itemNames() is the item index used by the display, the
    // JSON and the export.
    if (const sitelist::ExportedList *list = sitelist::exportedListNamed(name))
        return list->itemIndex();
    const QStringList chinese = display::itemNames();
    if (const int named = int(chinese.indexOf(name)); named >= 0)
        return named;
    const auto folded = [](QString text) { return text.remove(QLatin1Char(' ')).toCaseFolded(); };
    for (int item = 0; item < chinese.size(); ++item)
        if (folded(englishOf(chinese[item].toUtf8().constData())) == folded(name))
            return item;
    return -1;
}

// The names an item can be given, as the interface shows them.
QString itemNameList()
{
    QStringList names;
    // A name with a blank in it is shown in quotes, so that it can be typed back to the shell as
    // one argument.
    for (const QString &name : display::shownItemNames())
        names.append(name.contains(QLatin1Char(' ')) ? QStringLiteral("\"%1\"").arg(name) : name);
    for (const QString &name : sitelist::exportedListNames())
        names.append(name);
    return names.join(QLatin1Char(' '));
}

// The list indexes of the items named, or of every item the image shows.
std::optional<std::vector<int>> chosenItems(const ShowArguments &given, const MemoryImages &images)
{
    const QStringList names = display::itemNames();
    std::vector<int> items;
    // Only this default choice leaves out items the image does not show. Items given by name are
    // kept even then, in the order given and with repeats, and a single unknown name fails the
    // whole request.
    if (given.items.empty()) {
        for (int item = 0; item < names.size(); ++item)
            if (itemShownBy(item, images))
                items.push_back(item);
        return items;
    }
    for (const std::string &name : given.items) {
        const int item = itemNamed(QString::fromStdString(name));
        if (item < 0)
            return std::nullopt;
        items.push_back(item);
    }
    return items;
}

int show(const ShowArguments &given, const Terminal &terminal)
{
    const auto images = opened(given.file, terminal);
    if (!images)
        return kBadInput;
    // The file is opened before the names are checked, so an unreadable file is reported ahead of
    // an unknown item.
    const auto items = chosenItems(given, *images);
    if (!items) {
        terminal.message(QStringLiteral("veluna-cli: ")
                         + QCoreApplication::translate("veluna", "项目有：%1").arg(itemNameList()));
        return kBadInput;
    }
    if (given.csv || !given.xlsx.empty()) {
        const ListExport list = exportedList(*items, *images);
        if (!list.problem.isEmpty()) {
            terminal.message(list.problem);
            return kBadInput;
        }
        // Notes go out as a message and not into `out`, which must hold nothing but the CSV bytes.
        if (!list.notes.isEmpty())
            terminal.message(unixLines(list.notes));
        if (given.csv) {
            // Written by length, so the exported bytes pass unchanged, even a zero byte among
            // them.
            terminal.out.write(list.exported.bytes.constData(), list.exported.bytes.size());
            terminal.out.flush();
            return kConfirmed;
        }
        const QString path = fileArgument(given.xlsx);
        if (const auto reason = sitelist::writeExported(path, list.exported, sitelist::ListFormat::Workbook)) {
            terminal.message(sitelist::texts::exportFailed(path, *reason));
            return kBadInput;
        }
        return kConfirmed;
    }
    if (given.json) {
        QJsonArray shown;
        for (int item : *items)
            shown.append(itemFields(item, *images));
        // Anything but a host image is reported as a receiver image.
        const bool host = images->latestCompleted == ImageKind::Host;
        const QJsonObject document{{"image", host ? QStringLiteral("host") : QStringLiteral("receiver")},
                                   {"items", shown}};
        terminal.out << QJsonDocument(document).toJson(QJsonDocument::Indented).toStdString() << std::flush;
        return kConfirmed;
    }
    const QStringList names = display::shownItemNames();
    QStringList blocks;
    for (int item : *items) {
        const QString text = shownText(item, *images);
        // A single item prints bare; several are each labelled and set apart by a blank line, as
        // in "[name]", its text, an empty line, then the next "[name]". Both values go into one
        // arg() call, so a "%1" inside a name or text is not taken for a placeholder.
        blocks.append(items->size() > 1 ? QStringLiteral("[%1]\n%2").arg(names[item], text) : text);
    }
    terminal.result(blocks.join(QStringLiteral("\n\n")));
    return kConfirmed;
}

int hex(const std::string &file, const Terminal &terminal)
{
    const auto images = opened(file, terminal);
    if (!images)
        return kBadInput;
    // Blanks as wide as an address label, which shift the byte heading right so that it stands
    // over the bytes and not over the addresses.
    const QString over = QString(listing::addressLabel(0).size(), QLatin1Char(' '));
    terminal.result(over + listing::kByteHeading + QLatin1Char('\n') + unixLines(listing::hexListing(*images)));
    return kConfirmed;
}

} // namespace

void addImageCommands(CLI::App &app, std::function<void(std::function<int(const Terminal &)>)> chosen)
{
    // Built while the commands are being added, so the help shows the names in the language in
    // force at that moment.
    const QString itemList = itemNameList();

    // Shared with the callback, because the options keep references into it and are filled after
    // this function returns.
    auto showing = std::make_shared<ShowArguments>();
    CLI::App *show = app.add_subcommand(
        "show", said(QT_TRANSLATE_NOOP("veluna", "内容文件各项目的按类型显示，与读取窗口所显示的相同")));
    show->add_option(arguments::named(arguments::kFile), showing->file,
                     said(QT_TRANSLATE_NOOP("veluna", "主机（2048字节）或接收机（256字节）的内容文件")))
        ->required();
    show->add_option(arguments::named(arguments::kItem), showing->items,
                     translated(QT_TRANSLATE_NOOP("veluna", "读取窗口列表中的项目（%1）；不给时为全部"))
                         .arg(itemList)
                         .toStdString());
    auto *csv = show->add_flag(
        "--csv", showing->csv,
        said(QT_TRANSLATE_NOOP(
            "veluna",
            "以CSV输出传呼机列表（传呼号、pagers）或餐桌呼叫器列表（餐桌号、tables），与读取窗口导出的相同")));
    // The option pointers are kept for the exclusions: `--csv`, `--xlsx` and `--json` rule each
    // other out, so show() can test them in turn without a conflict.
    auto *xlsx
        = show->add_option("--xlsx", showing->xlsx,
                           said(QT_TRANSLATE_NOOP("veluna", "把同一列表写入工作簿（.xlsx），与读取窗口导出的相同")))
              ->option_text(arguments::named(arguments::kWorkbook))
              ->excludes(csv);
    show->add_flag("--json", showing->json, said(QT_TRANSLATE_NOOP("veluna", "以JSON输出每个项目的值")))
        ->excludes(csv)
        ->excludes(xlsx);
    show->callback([showing, chosen] {
        chosen([showing](const Terminal &terminal) { return cli::show(*showing, terminal); });
    });

    // Held by the callback for the same reason as the arguments of `show`.
    auto file = std::make_shared<std::string>();
    CLI::App *hex
        = app.add_subcommand("hex", said(QT_TRANSLATE_NOOP("veluna", "内容文件的内存排列，与读取窗口所显示的相同")));
    hex->add_option(arguments::named(arguments::kFile), *file, said(QT_TRANSLATE_NOOP("veluna", "主机或接收机的内容文件")))->required();
    hex->callback([file, chosen] {
        chosen([file](const Terminal &terminal) { return cli::hex(*file, terminal); });
    });
}

} // namespace veluna::cli
