// The command line of veluna-hostsim.
#include "hostsim/options.h"

#include <gtest/gtest.h>

namespace veluna::hostsim {
namespace {

using std::chrono::milliseconds;

// Feeds command lines to parseOptions and checks which of three outcomes comes back: filled
// Options, a ShowText to print, or an OptionError. The helper puts the program's name in front, as
// parseOptions takes the whole argument list with the program first, so the tests list only what
// follows it. The tests that read a result assert which alternative it holds before they take it
// out.
auto parse(QStringList arguments)
{
    arguments.prepend(QStringLiteral("veluna-hostsim"));
    return parseOptions(arguments);
}

TEST(HostOptions, DefaultsSuitAnOperatorAtTheTool)
{
    const auto parsed = parse({});
    // A wrong alternative ends the test here; std::get below would otherwise throw
    // std::bad_variant_access.
    ASSERT_TRUE(std::holds_alternative<Options>(parsed));
    const Options &options = std::get<Options>(parsed);
    EXPECT_EQ(options.knobs.replyDelay, milliseconds(0));
    EXPECT_EQ(options.knobs.keyDelay, milliseconds(1000)); // well inside the tool's 3 s wait
    EXPECT_FALSE(options.knobs.paced);
    EXPECT_EQ(options.fault, Fault::None);
    EXPECT_FALSE(options.callerCode) << "a fresh caller code for each key press";
    EXPECT_FALSE(options.voiceUnit);
    EXPECT_TRUE(options.linkPath.isEmpty());
    EXPECT_TRUE(options.unpressed.bindings.isEmpty() && options.unpressed.tables.isEmpty()) << "every caller pressed";
    EXPECT_FALSE(options.tableCapacity);
}

TEST(HostOptions, EveryKnobTakesItsValue)
{
    // One command line sets the knobs together. The caller code is hexadecimal in either case, so
    // 0a0B0c reads as 0x0A0B0C. The order lists take single numbers and ranges, 2,5-7 giving 2, 5,
    // 6 and 7, while the table list keeps its duplicates: 12,12,40 stays three entries.
    const auto parsed = parse({"--reply-delay", "5", "--key-delay", "200", "--split-gap", "1500", "--pace",
                               "--caller-code", "0a0B0c", "--unit", "voice", "--fault", "doubled-lead-in", "--link",
                               "/tmp/com1", "--load", "in.bin", "--save", "out.bin", "--unpressed", "2,5-7",
                               "--unpressed-table", "12,12,40", "--table-capacity", "0", "--drop-pager-write", "3,5-6"});
    ASSERT_TRUE(std::holds_alternative<Options>(parsed));
    const Options &options = std::get<Options>(parsed);
    EXPECT_EQ(options.knobs.replyDelay, milliseconds(5));
    EXPECT_EQ(options.knobs.keyDelay, milliseconds(200));
    EXPECT_EQ(options.knobs.splitGap, milliseconds(1500));
    EXPECT_TRUE(options.knobs.paced);
    EXPECT_EQ(options.callerCode, 0x0A0B0Cu);
    EXPECT_EQ(options.voiceUnit, true);
    EXPECT_EQ(options.fault, Fault::DoubledLeadIn);
    EXPECT_EQ(options.linkPath, QStringLiteral("/tmp/com1"));
    EXPECT_EQ(options.loadPath, QStringLiteral("in.bin"));
    EXPECT_EQ(options.savePath, QStringLiteral("out.bin"));
    EXPECT_EQ(options.unpressed.bindings, QSet<int>({2, 5, 6, 7}));
    EXPECT_EQ(options.unpressed.tables, QList<int>({12, 12, 40}));
    EXPECT_EQ(options.tableCapacity, 0);
    EXPECT_EQ(options.droppedPagerWrites, QSet<int>({3, 5, 6}));
}

TEST(HostOptions, BadValuesAreErrors)
{
    // Several values sit just past a limit or a format: five caller code digits instead of six,
    // the backward range 3-1, the empty item after the comma in 2, and table 65536, which no
    // longer fits two bytes. A range is fine for --unpressed but not for --unpressed-table, and
    // --table-capacity takes a single number.
    const QList<QStringList> bad = {
        {"--key-delay", "-1"},    {"--reply-delay", "soon"}, {"--split-gap", "60001"}, {"--caller-code", "12345"},
        {"--caller-code", "xyzxyz"}, {"--unit", "analog"},   {"--fault", "loud"},      {"--colour"},
        {"stray"},
        {"--unpressed", "0"},      {"--unpressed", "3-1"},   {"--unpressed", "x"},      {"--unpressed", "1-100001"},
        {"--unpressed", "2,"},     {"--unpressed-table", "65536"}, {"--unpressed-table", "2-3"},
        {"--table-capacity", "229"}, {"--table-capacity", "1,2"}, {"--table-capacity", "-1"},
        {"--drop-pager-write", "0"}, {"--drop-pager-write", "x"},
    };
    for (const auto &arguments : bad)
        EXPECT_TRUE(std::holds_alternative<OptionError>(parse(arguments))) << arguments.join(' ').toStdString();
}

TEST(HostOptions, HelpNamesEveryOptionAndFault)
{
    const auto parsed = parse({"--help"});
    ASSERT_TRUE(std::holds_alternative<ShowText>(parsed));
    const QString help = std::get<ShowText>(parsed).text;
    // The options are spelled out by hand, so a new one has to be added here; the faults below
    // come from faultNames() and follow it by themselves.
    for (const char *option : {"--link", "--reply-delay", "--key-delay", "--split-gap", "--pace", "--caller-code",
                               "--load", "--save", "--unit", "--unpressed", "--unpressed-table", "--table-capacity",
                               "--drop-pager-write", "--fault"})
        EXPECT_TRUE(help.contains(QLatin1String(option))) << option;
    for (const auto &entry : faultNames())
        EXPECT_TRUE(help.contains(QLatin1String(entry.name))) << entry.name;
}

TEST(HostOptions, VersionNamesTheProgram)
{
    const auto parsed = parse({"--version"});
    ASSERT_TRUE(std::holds_alternative<ShowText>(parsed));
    EXPECT_EQ(std::get<ShowText>(parsed).text, QStringLiteral("veluna-hostsim " VELUNA_VERSION));
}

} // namespace
} // namespace veluna::hostsim
