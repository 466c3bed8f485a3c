#include "importcommand.h"

#include "exitstatus.h"
#include "filearguments.h"
#include "openlink.h"
#include "seriesrun.h"

#include "core/lists/pagerlist.h"
#include "core/series/sitelistplan.h"
#include "core/lists/sitelisttexts.h"

#include <QDebug>
#include <memory>
#include <string>

namespace veluna::cli {

namespace {

namespace texts = sitelist::texts;

struct ImportArguments {
    std::string file;
    bool yes = false;
};

// The file is checked whole before the port opens: a file problem or any
// bad row sends nothing.
int importPagers(Environment &environment, const PortChoice &port, const ImportArguments &given)
{
    const Terminal &terminal = environment.terminal;
    const QString path = fileArgument(given.file);
    const sitelist::PagerList list = sitelist::readPagerList(path);
    if (!list.fileProblem.isEmpty()) {
        terminal.message(texts::fileProblem(path, list.fileProblem));
        return kBadInput;
    }
    if (!list.badRows.empty()) {
        terminal.message(texts::badRowsHeading(list) + QLatin1Char('\n') + texts::badRowLines(list).join(QLatin1Char('\n')));
        return kBadInput;
    }
    OpenLink line(environment, port);
    if (!line.open)
        return kPortUnavailable;
    const QString title = QString::fromUtf8(texts::kImportTitle);
    const RestorePlan plan = sitelist::pagerWrites(list);
    qInfo().noquote() << "importing" << list.pagers.size() << "pagers from" << path;
    const auto tally = runSeries(terminal, line.link, plan, {Question::Kind::Confirm, title, texts::confirmation(list)}, given.yes);
    if (!tally)
        return kBadInput;
    return concludeSeries(terminal, plan, *tally, title);
}

} // namespace

void addImportCommand(CLI::App &pagerGroup, std::function<void(PortAction)> chosen)
{
    auto given = std::make_shared<ImportArguments>();
    CLI::App *import = pagerGroup.add_subcommand(
        "import", "write the pagers of a CSV file (传呼号,地址码,机型,极性,速率,音调), as the read window's 导入… does; asks first");
    import->add_option("FILE", given->file, "the site's pager list: UTF-8 or GB18030, comma or tab, at most 1 MB")->required();
    import->add_flag("-y,--yes", given->yes, "write without asking");
    import->callback([given, chosen] {
        chosen([given](Environment &environment, const PortChoice &port) { return importPagers(environment, port, *given); });
    });
}

} // namespace veluna::cli
