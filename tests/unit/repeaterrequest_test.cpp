// Payloads and refusals of the repeater and urge-dish commands.
#include "core/commands/repeaterrequest.h"
#include "core/commands/urgedishrequest.h"

#include <gtest/gtest.h>

namespace veluna {
namespace {

TEST(RepeaterRequest, NamesTheCallerByItsKeyAndSoCarriesNothing)
{
    for (const BuiltRequest &request : {repeater::writeRequest(), repeater::deleteRequest()}) {
        EXPECT_TRUE(request.payload.isEmpty());
        EXPECT_FALSE(request.refusal || request.failed || request.question);
    }
    // With both payloads empty, the command number is what tells writing from deleting.
    EXPECT_EQ(repeater::kWrite.command, 3);
    EXPECT_EQ(repeater::kDelete.command, 7);
}

TEST(UrgeDishRequest, OneByteFromOneToNine)
{
    const Refusal refusal{0, QStringLiteral("催菜器号码必须为1-9的数字！")};
    struct Case {
        const char *text;
        // The number expected in the payload byte; 0 could not be confused with a sent number
        // either, as the range starts at 1.
        int sent; // -1: refused
    };
    // Halves go to the even neighbour: 1.5 gives 2, 4.5 gives 4, 5.5 gives 6 and 8.5 gives 8. The
    // range is judged before rounding, so 0.999 and 9.001 are refused although they would round to
    // 1 and 9.
    const Case cases[] = {
        {"1", 1},    {"9", 9},     {"1.5", 2},   {"8.5", 8},   {"4.5", 4}, {"5.5", 6}, {"+7", 7},
        {"0", -1},   {"0.999", -1}, {"9.001", -1}, {"10", -1}, {"", -1},   {"1e300", -1}, {"-inf", -1},
        {"九", -1},
    };
    // Setting and deleting must agree on range, rounding and refusal, so both builders run through
    // the same rows.
    for (const auto build : {&urgedish::setRequest, &urgedish::deleteRequest}) {
        for (const Case &c : cases) {
            SCOPED_TRACE(c.text);
            const BuiltRequest request = build(QString::fromUtf8(c.text));
            if (c.sent < 0) {
                EXPECT_EQ(request.refusal, refusal);
                EXPECT_TRUE(request.payload.isEmpty());
            } else {
                EXPECT_FALSE(request.refusal);
                // The byte is the number itself and not its digit character: "+7" is sent as 0x07.
                EXPECT_EQ(request.payload, QByteArray(1, char(c.sent)));
            }
        }
    }
}

} // namespace
} // namespace veluna
