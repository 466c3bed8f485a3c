#pragma once
// The sheets of a plan's workbook as rows, each read as a site list's
// sheet is read (the workbook's bounds hold for every one): the one place
// the plan meets the list reader.
#include "core/lists/sitelistfile.h"
#include "core/lists/xlsxrows.h"

#include <QByteArrayView>
#include <QString>
#include <QtGlobal>
#include <array>
#include <optional>

namespace veluna::plan {

// The sheets, in the order a plan is written and its problems are named.
enum class Sheet { Site, Pagers, Tables, Settings };
inline constexpr int kSheetCount = 4;

inline constexpr sitelist::SheetNames kSiteSheet{"站点", "site", true};
inline constexpr sitelist::SheetNames kSettingsSheet{"设置", "settings", true};
// The lists' own sheets, as sheets of a plan.
inline constexpr sitelist::SheetNames kPlanPagerSheet{sitelist::kPagerSheet.chinese, sitelist::kPagerSheet.english, true};
inline constexpr sitelist::SheetNames kPlanTableSheet{sitelist::kTableSheet.chinese, sitelist::kTableSheet.english, true};
const sitelist::SheetNames &sheetNames(Sheet sheet);

// The columns of the 站点 and 设置 sheets, and the 站点 item of the
// site's name, as a plan is written (their source words).
inline constexpr char kItemHeading[] = QT_TRANSLATE_NOOP("veluna", "项目");
inline constexpr char kValueHeading[] = QT_TRANSLATE_NOOP("veluna", "值");
inline constexpr char kNameItem[] = QT_TRANSLATE_NOOP("veluna", "名称");

struct SheetRows {
    bool found = false; // the workbook has a sheet of this name
    sitelist::ListRows rows;
};

struct PlanSheets {
    QString reason; // not empty: the file is no workbook that can be taken, and why
    std::array<SheetRows, kSheetCount> sheets;
    const SheetRows &operator[](Sheet sheet) const { return sheets[std::size_t(sheet)]; }
};

PlanSheets planSheetsOfBytes(QByteArrayView bytes);
PlanSheets readPlanSheets(const QString &path);

} // namespace veluna::plan
