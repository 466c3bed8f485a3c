#pragma once
// Small site plans for tests: the four sheets as an installer types them,
// which a case changes, written as a workbook.
#include "core/lists/exportedsheet.h"
#include "core/lists/xlsxwrite.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <vector>

namespace veluna::test {

using PlanSheets = std::vector<sitelist::ExportedSheet>;

// 巴黎餐厅: pagers 3 and 5, table 12 bound (A1 B2 C3) to them, table 14
// still to be bound to pager 3, the transmitter at 450.0125 MHz.
inline PlanSheets smallPlan()
{
    return {
        {QStringLiteral("站点"), {"项目", "值"}, {{"名称", "巴黎餐厅"}, {"备注", "二楼"}}, {}},
        {QStringLiteral("传呼机"),
         {"传呼号", "地址码", "机型", "极性", "速率", "音调"},
         {{"3", "1234567", "数字新型", "反", "512", "音调1"}, {"5", "7654321", "数字标准", "正", "1200", "音调2"}},
         {true}},
        {QStringLiteral("餐桌"),
         {"餐桌号", "Pellora特征码", "对应传呼号1", "对应传呼号2", "对应传呼号3"},
         {{"12", "A1 B2 C3", "3", "5", "无"}, {"14", "", "3", "无", "无"}},
         {true, false, true, true, true}},
        {QStringLiteral("设置"), {"项目", "值"}, {{"发射机频率", "450.0125MHz"}, {"信息机类型", "“数字机”"}}, {}},
    };
}

// The sheet of that name.
inline sitelist::ExportedSheet &sheetOf(PlanSheets &sheets, const char *name)
{
    for (sitelist::ExportedSheet &sheet : sheets)
        if (sheet.name == QString::fromUtf8(name))
            return sheet;
    throw std::invalid_argument(name);
}

inline QByteArray planWorkbook(const PlanSheets &sheets)
{
    const sitelist::WrittenWorkbook book = sitelist::workbookOf(sheets);
    EXPECT_TRUE(book.reason.isEmpty()) << book.reason.toStdString();
    return book.bytes;
}

} // namespace veluna::test
