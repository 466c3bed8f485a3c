// veluna-cli restore --changed on a scripted line with the host model
// behind it: the host read first, and the table callers listed for a key
// press are those the host lacks, not every binding of the image.
#include "clirun.h"

#include "fixtures/memoryfixtures.h"
#include "support/testfiles.h"

#include "hostsim/commands.h"
#include "hostsim/hoststate.h"
#include "line/frame.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace veluna::test {
namespace {

using namespace std::chrono_literals;

// The full host's record 100: table 3701, caller 74 C9 2C.
constexpr int kMiddleTable = 3701;

TEST(CliRestore, WhatDiffersListsOnlyTheBindingsTheHostLacksForAKeyPress)
{
    const QByteArray full = readMemoryFixture(kFullHost);
    QTemporaryDir dir;
    const QString image = dir.filePath(QStringLiteral("site.bin"));
    putFile(image, full);

    CliOnScriptedLine cli;
    hostsim::HostState device;
    hostsim::Surroundings around;
    device.host = full;
    hostsim::respond(device, {7, QByteArray::fromHex("0e75")}, around); // table 3701's binding deleted
    ASSERT_EQ(device.tableCount(), 227);
    cli.port.onRequest = [&](const QByteArray &bytes) {
        const frame::Request request{std::uint8_t(bytes[4]), bytes.mid(6, std::uint8_t(bytes[5]))};
        if (const auto payload = hostsim::respond(device, request, around).payload)
            cli.port.arriveAfter(100ms, frame::reply(request.command, *payload));
    };

    const CliRun run = cli.run({"restore", image.toStdString(), "--changed", "--yes"});
    EXPECT_EQ(run.status, 0) << run.err;
    const std::string listed = " 3701     74  C9  2C         90             161             22\n";
    EXPECT_NE(run.out.find("共有 1个餐桌号：\n" + listed), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("共有 228个餐桌号"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("餐桌呼叫器（1个）"), std::string::npos) << run.out;
}

} // namespace
} // namespace veluna::test
