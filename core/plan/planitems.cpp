/*
 * Describes the two item sheets to the list reader: shared columns, a check that turns a row's
 * cells into a typed value or a refusal, and a rule for repeats. The reader calls the checks
 * through the kinds that siteKind and settingsKind hand out.
 */
#include "planitems.h"

#include "plansettings.h"
#include "plansheets.h"

#include "core/texts/language.h"
#include "core/texts/punctuation.h"

#include <QCoreApplication>
#include <array>

namespace veluna::plan {

namespace {

using namespace sitelist;

constexpr int kItemColumn = 0, kValueColumn = 1;
constexpr std::array<ListColumn, 2> kItemColumnNames = {{
    {{kItemHeading}, {"item"}},
    {{kValueHeading}, {"value"}},
}};
const ListColumns kItemColumns{.columns = kItemColumnNames, .required = 1, .withoutHeader = 2};

QString noRows()
{
    return {}; // an item sheet may be empty
}

template <typename Row> ListKindOf<Row> itemKind(const SheetNames &sheet)
{
    ListKindOf<Row> kind;
    kind.columns = &kItemColumns;
    kind.sheet = sheet;
    kind.noRows = noRows;
    return kind;
}

// Both cells are indexed unchecked, so a row must arrive with two. The key is the line number, so
// rows naming the same item never share one.
CheckedRow<SiteItem> siteRow(const QStringList &cells, int line)
{
    return {.row = SiteItem{cells[kItemColumn].trimmed(), cells[kValueColumn].trimmed()}, .key = line};
}

CheckedRow<PlannedSetting> settingRow(const QStringList &cells, int line)
{
    const QString item = cells[kItemColumn].trimmed();
    const auto setting = settingNamed(item);
    if (!setting)
        return {.refusal = QCoreApplication::translate("veluna", "没有叫“%1”的设置").arg(item), .column = kItemColumn};
    SettingValue value = settingValue(*setting, cells[kValueColumn].trimmed());
    if (!value.refusal.isEmpty())
        return {.refusal = value.refusal, .column = kValueColumn};
    // The key is the setting's number, not its text, so “按键1” on one line and “key 1” on another
    // are the same setting twice.
    return {.row = PlannedSetting{*setting, line, std::move(value.bytes)}, .key = *setting};
}

QString settingTwice(int setting, int line, const QList<int> &lines)
{
    QStringList others;
    for (const int other : lines)
        if (other != line)
            others.append(QString::number(other));
    return QCoreApplication::translate("veluna", "%1已在第 %2 行").arg(settingName(setting), others.join(translated(kListSeparator)));
}

} // namespace

const ListKindOf<SiteItem> &siteKind()
{
    // Built on the first call and kept for the program's life, so callers may hold the reference.
    static const ListKindOf<SiteItem> kKind = [] {
        ListKindOf<SiteItem> kind = itemKind<SiteItem>(kSiteSheet);
        kind.check = siteRow;
        return kind;
    }();
    return kKind;
}

const ListKindOf<PlannedSetting> &settingsKind()
{
    static const ListKindOf<PlannedSetting> kKind = [] {
        ListKindOf<PlannedSetting> kind = itemKind<PlannedSetting>(kSettingsSheet);
        kind.repeats = Repeats::Refused;
        kind.repeatText = settingTwice;
        kind.check = settingRow;
        return kind;
    }();
    return kKind;
}

} // namespace veluna::plan
