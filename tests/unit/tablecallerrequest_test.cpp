// Payloads and refusals of binding a table caller and deleting a binding.
#include "core/commands/tablecallerrequest.h"

#include <gtest/gtest.h>

namespace veluna {
namespace {

using tablecaller::BindFields;

// Builds the payloads of tablecaller::bindRequest and deleteRequest from typed text and compares
// them as hex, or compares the refusal's box and wording. The bind helper turns up to four
// literals into BindFields; a pager left out becomes an empty string, which is an empty slot and
// not an error.
BindFields bind(const char *table, const char *pager1 = "", const char *pager2 = "", const char *pager3 = "")
{
    return {QString::fromUtf8(table), {QString::fromUtf8(pager1), QString::fromUtf8(pager2), QString::fromUtf8(pager3)}};
}

// The payload is a zero byte, the table's high and low byte, then three pager bytes with FF for an
// empty slot. "300.5" rounds to 300, which is 0x012C, so it gives 00 01 2C FF FF FF.
TEST(TableCallerBindRequest, SendsTheTableHighByteFirstAndOneByteASlot)
{
    struct Case {
        BindFields fields;
        const char *payload; // hex
    };
    // Halves go to the even neighbour: 1.5 and 2.5 both give 02, and 198.5 gives C6, which is 198.
    const Case cases[] = {
        {bind("1"), "000001FFFFFF"},
        {bind("256"), "000100FFFFFF"},
        {bind("65535"), "00FFFFFFFFFF"},
        {bind("255.5"), "000100FFFFFF"}, // rounded once, then split
        {bind("256.5"), "000100FFFFFF"},
        {bind("300.5"), "00012CFFFFFF"},
        {bind("0.5e1", "1", "199", "40"), "00000501C728"},
        {bind("9", "", "7", ""), "000009FF07FF"},
        {bind("9", "1.5", "2.5", "198.5"), "0000090202C6"},
    };
    for (const Case &c : cases) {
        const BuiltRequest request = tablecaller::bindRequest(c.fields);
        EXPECT_FALSE(request.refusal) << c.fields.table.toStdString();
        EXPECT_EQ(request.payload.toHex().toUpper(), c.payload) << c.fields.table.toStdString();
    }
}

TEST(TableCallerBindRequest, RefusesTheFirstBadBoxWithItsText)
{
    const QString notNumber = QStringLiteral("餐桌号只能为数字！");
    const QString outOfRange = QStringLiteral("餐桌号必须为1-65535的数字！");
    const QString pagerText = QStringLiteral("传呼号必须为1-199的数字！");
    struct Case {
        BindFields fields;
        Refusal refusal;
    };
    // The range is tested before rounding, so 0.6 and 199.4 are refused although they would round
    // to 1 and 199. Refusals name box 0 for the table and 2 to 4 for the pagers. A pager of one
    // space is refused, unlike an empty one.
    const Case cases[] = {
        {bind(""), {0, notNumber}},
        {bind("  "), {0, notNumber}},
        {bind("nan"), {0, notNumber}},
        {bind("1e999"), {0, notNumber}},
        {bind("0"), {0, outOfRange}},
        {bind("0.99"), {0, outOfRange}},
        {bind("65535.5"), {0, outOfRange}},
        {bind("65536"), {0, outOfRange}},
        {bind("-1"), {0, outOfRange}},
        {bind("abc", "x"), {0, notNumber}},
        {bind("1", "0"), {2, pagerText}},
        {bind("1", "200"), {2, pagerText}},
        {bind("1", "0.6"), {2, pagerText}},
        {bind("1", "199.4"), {2, pagerText}},
        {bind("1", " "), {2, pagerText}},
        {bind("1", "3", "ab", "cd"), {3, pagerText}},
        {bind("1", "", "", "inf"), {4, pagerText}},
    };
    for (const Case &c : cases) {
        const BuiltRequest request = tablecaller::bindRequest(c.fields);
        EXPECT_EQ(request.refusal, c.refusal) << c.fields.table.toStdString();
        EXPECT_TRUE(request.payload.isEmpty());
    }
}

TEST(TableCallerDeleteRequest, SendsTheTableOrRefusesItInItsOwnWords)
{
    // Deleting sends just the two table bytes, without the leading zero or the pagers.
    EXPECT_EQ(tablecaller::deleteRequest(QStringLiteral("1")).payload.toHex(), "0001");
    EXPECT_EQ(tablecaller::deleteRequest(QStringLiteral("255.5")).payload.toHex(), "0100");
    EXPECT_EQ(tablecaller::deleteRequest(QStringLiteral("65535")).payload.toHex(), "ffff");
    // The wording says 餐桌号码 where binding says 餐桌号, so the two requests cannot share their texts.
    EXPECT_EQ(tablecaller::deleteRequest(QStringLiteral("x")).refusal,
              (Refusal{0, QStringLiteral("餐桌号码只能为数字！")}));
    EXPECT_EQ(tablecaller::deleteRequest(QStringLiteral("65536")).refusal,
              (Refusal{0, QStringLiteral("餐桌号码必须为1-65535的数字！")}));
}

} // namespace
} // namespace veluna
