// From the port name in the list to a device of the machine.
#include "serial/portnames.h"

#include <gtest/gtest.h>

namespace veluna {
namespace {

TEST(PortNames, TheLastCharacterIsThePortNumber)
{
    struct Case {
        const char *name;
        std::optional<int> number;
    };
    const Case cases[] = {{"COM1", 1}, {"COM8", 8}, {"COM9", 9}, {"COM10", {}}, {"COMx", {}}, {"", {}}, {"x3", 3}};
    for (const auto &c : cases)
        EXPECT_EQ(portNumberFromName(QString::fromLatin1(c.name)), c.number) << c.name;
}

TEST(PortNames, OnboardPortsComeFirstThenAdaptersThenModems)
{
    EXPECT_EQ(orderSerialDevices({"ttyACM0", "ttyUSB1", "ttyS10", "ttyUSB0", "ttyS2", "rfcomm0"}),
              QStringList({"ttyS2", "ttyS10", "ttyUSB0", "ttyUSB1", "ttyACM0"}));
}

TEST(PortNames, TheEnvironmentNamesTheDevice)
{
    qputenv("VELUNA_COM4", "/tmp/some-line");
    EXPECT_EQ(deviceForPort(4), "/tmp/some-line");
    qunsetenv("VELUNA_COM4");
}

} // namespace
} // namespace veluna
