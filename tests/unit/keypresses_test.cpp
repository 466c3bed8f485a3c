// Whose key is pressed while the host waits: a caller of its own for each
// press, unless a code is set for the next press or fixed for all.
#include "hostsim/keypresses.h"

#include <gtest/gtest.h>

namespace veluna::hostsim {
namespace {

TEST(KeyPresses, EachPressBringsAFreshCaller)
{
    KeyPresses keys;
    QList<CallerCode> pressed;
    for (int i = 0; i < 5; ++i)
        pressed.append(keys.pressNew());
    EXPECT_EQ(pressed, QList<CallerCode>({0xA1B2C3, 0xA1B2C4, 0xA1B2C5, 0xA1B2C6, 0xA1B2C7}));
}

TEST(KeyPresses, ACodeSetForTheNextPressServesThatPressOnly)
{
    KeyPresses keys;
    keys.setNext(0x12345678); // 24 bits are kept
    EXPECT_EQ(keys.pressNew(), 0x345678u);
    EXPECT_EQ(keys.pressNew(), 0xA1B2C3u);
    keys.setNext(0x000001);
    EXPECT_EQ(keys.pressHeld({0xA1B2C3}), 0x000001u) << "a caller the repeater does not hold";
    EXPECT_EQ(keys.pressNew(), 0xA1B2C4u);
}

TEST(KeyPresses, AFixedCodeServesEveryPress)
{
    KeyPresses keys;
    keys.fix(0x0A0B0C);
    keys.setNext(0x111111); // fixed wins
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(keys.pressNew(), 0x0A0B0Cu);
    EXPECT_EQ(keys.pressHeld({}), 0x0A0B0Cu);
}

TEST(KeyPresses, ARemovalIsPressedByTheCallerTheRepeaterTookLast)
{
    KeyPresses keys;
    EXPECT_EQ(keys.pressHeld({0x000001, 0x000002}), 0x000002u);
    EXPECT_EQ(keys.pressHeld({}), std::nullopt);
    EXPECT_EQ(keys.pressNew(), 0xA1B2C3u) << "removals take no fresh code";
}

} // namespace
} // namespace veluna::hostsim
