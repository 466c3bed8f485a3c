// Every command of the tool against every fault of the line, over a real
// pseudo-terminal to the simulated host: the command's own texts, never a
// success without a valid reply, the host's memory and the tool's images as
// the outcome says, and the port usable for the next command.
#include "hostsimharness.h"
#include "faultmatrixcommands.h"
#include "toolthroughser2net.h"

#include "support/qtprinters.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>
#include <string_view>
#include <vector>

namespace veluna::test {
namespace {

using namespace std::chrono_literals;

// What a fault on the reply makes of a command.
enum class Expect { Success, Timeout, ChecksumThenTimeout, WrongLength };

struct LineFault {
    const char *name;
    Fault fault;
    Expect expect;
    bool heard; // the host heard the request and carried it out
};

const LineFault kFaults[] = {
    {"silent", Fault::Silent, Expect::Timeout, false},
    {"bad_checksum", Fault::BadChecksum, Expect::ChecksumThenTimeout, true},
    {"wrong_length", Fault::WrongLength, Expect::WrongLength, true},
    {"split", Fault::SplitReply, Expect::Success, true},
    {"garbage", Fault::Garbage, Expect::Success, true},
    {"echo", Fault::Echo, Expect::Success, true},
    {"doubled_lead_in", Fault::DoubledLeadIn, Expect::Success, true},
};

QStringList textsOf(const std::vector<const char *> &texts)
{
    QStringList list;
    for (const char *text : texts)
        list.append(QString::fromUtf8(text));
    return list;
}

QStringList answerBoxes(const MatrixCommand &command, Expect expect)
{
    switch (expect) {
    case Expect::Success:
        return {QString::fromUtf8(command.success)};
    case Expect::Timeout:
        return {QString::fromUtf8(command.timeout)};
    case Expect::ChecksumThenTimeout:
        return {QStringLiteral("CRC校验错误"), QString::fromUtf8(command.timeout)};
    case Expect::WrongLength:
        return textsOf(command.wrongLength);
    }
    return {};
}

QStringList expectedBoxes(const MatrixCommand &command, Expect expect)
{
    QStringList boxes = answerBoxes(command, expect);
    if (command.asks)
        boxes.prepend(QString::fromUtf8(command.asks));
    return boxes;
}

void PrintTo(const LineFault &fault, std::ostream *out)
{
    *out << fault.name;
}

// The command meets the fault once, then runs again on a sound line.
void endsAsTheFaultSays(ToolOnTheHost &tool, const MatrixCommand &command, const LineFault &fault)
{
    command.prepare(tool);
    tool.host.setSplitGap(100ms);
    tool.host.setFault(fault.fault, 1);

    const QStringList shown = press(tool, command);
    EXPECT_EQ(shown, expectedBoxes(command, fault.expect));
    command.verify(tool, fault.heard, fault.expect == Expect::Success);

    // The port serves the next command as if nothing had happened.
    command.prepare(tool);
    EXPECT_EQ(press(tool, command), expectedBoxes(command, Expect::Success)) << "the command after the fault";
    command.verify(tool, true, true);
}

class FaultMatrix : public ::testing::TestWithParam<std::tuple<MatrixCommand, LineFault>>, protected ToolOnTheHost {};

TEST_P(FaultMatrix, EndsAsTheFaultSays)
{
    const auto &[command, fault] = GetParam();
    endsAsTheFaultSays(*this, command, fault);
}

// The same line faults with ser2net carrying the line over TCP.
class FaultMatrixOverTcp : public ::testing::TestWithParam<std::tuple<const char *, LineFault>>,
                           protected ToolThroughSer2Net {};

TEST_P(FaultMatrixOverTcp, EndsAsTheFaultSays)
{
    const auto &[command, fault] = GetParam();
    endsAsTheFaultSays(*this, matrixCommand(command), fault);
}

std::vector<LineFault> faultsNamed(std::initializer_list<std::string_view> names)
{
    std::vector<LineFault> faults;
    for (const LineFault &fault : kFaults)
        if (std::find(names.begin(), names.end(), fault.name) != names.end())
            faults.push_back(fault);
    return faults;
}

INSTANTIATE_TEST_SUITE_P(OneCommandOfEachWindow, FaultMatrixOverTcp,
                         ::testing::Combine(::testing::Values("PagerWrite", "ReadHost", "VoicePrompts", "HandheldByTable"),
                                            ::testing::ValuesIn(faultsNamed({"silent", "split", "garbage", "bad_checksum"}))),
                         [](const auto &info) {
                             return std::string(std::get<0>(info.param)) + "_" + std::get<1>(info.param).name;
                         });

INSTANTIATE_TEST_SUITE_P(EveryCommand, FaultMatrix,
                         ::testing::Combine(::testing::ValuesIn(matrixCommands()), ::testing::ValuesIn(kFaults)),
                         [](const auto &info) {
                             return std::string(std::get<0>(info.param).name) + "_"
                                    + std::get<1>(info.param).name;
                         });

} // namespace
} // namespace veluna::test
