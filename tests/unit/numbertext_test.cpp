// Numbers typed into boxes.
#include "common/numbertext.h"

#include <gtest/gtest.h>

namespace veluna {
namespace {

// Blanks around a number are accepted, blanks or group commas inside it are not. A number too
// large for a double, as 1e999, is refused like a written "inf".
TEST(NumberText, AcceptsWhatTheLocaleReadsAsAFiniteNumber)
{
    struct Case {
        const char *text;
        std::optional<double> value;
    };
    const Case cases[] = {
        {"12", 12},      {" 12.5 ", 12.5}, {"+5", 5},        {"-3", -3},      {"1e3", 1000},
        {".5", 0.5},     {"", {}},         {"   ", {}},     {"abc", {}},     {"12a", {}},
        {"nan", {}},     {"inf", {}},      {"-inf", {}},    {"1e999", {}},   {"0x10", {}},
        {"１２", {}},    {"1,234", {}},    {"1 2", {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(numberFromText(QString::fromUtf8(c.text)), c.value) << c.text;
    EXPECT_FALSE(numberFromText(QString(200, QLatin1Char('9')) + QStringLiteral("x")));
}

TEST(NumberText, RangeTestsTheRealValue)
{
    EXPECT_TRUE(numberInRange(QStringLiteral("40"), 1, 40));
    EXPECT_TRUE(numberInRange(QStringLiteral("0.5e1"), 1, 40));
    EXPECT_FALSE(numberInRange(QStringLiteral("40.01"), 1, 40));
    // The value is compared before any rounding: 0.6 would round to 1 and 40.01 to 40, yet both
    // are outside. The limits themselves are inside, and a text that is no number is in no range.
    EXPECT_FALSE(numberInRange(QStringLiteral("0.6"), 1, 199));
    EXPECT_FALSE(numberInRange(QStringLiteral("x"), 1, 40));
}

TEST(NumberText, RoundsHalvesToEvenAndKeepsTheLowByte)
{
    struct Case {
        double value;
        int byte;
    };
    // Rounding comes first, then the low eight bits: 255.5 becomes 256 and so 0, and 300 leaves
    // 300 - 256 = 44.
    const Case cases[] = {{12.5, 12}, {13.5, 14}, {1.5, 2}, {2.5, 2}, {0.4, 0}, {255.5, 0}, {256, 0}, {-1, 255}, {300, 44}};
    for (const auto &c : cases)
        EXPECT_EQ(byteFromNumber(c.value), c.byte) << c.value;
    EXPECT_THROW(byteFromNumber(1e300), NumberOverflow);
    // A word does not wrap as a byte does: 65535.6 rounds to 65536 and throws.
    EXPECT_EQ(wordFromNumber(255.5), 256);
    EXPECT_EQ(wordFromNumber(65535), 65535);
    EXPECT_THROW(wordFromNumber(65535.6), NumberOverflow);
}

} // namespace
} // namespace veluna
