// Each series entry on a scripted side and the host model on a scripted
// line: what the side is asked and told, in which order, and what is sent.
#include "fixtures/memoryfixtures.h"
#include "support/qtprinters.h"
#include "support/testfiles.h"
#include "support/toolparts.h"

#include "core/series/listimport.h"
#include "core/series/memoryreads.h"
#include "core/series/readseries.h"
#include "core/series/restore.h"
#include "core/series/restoretexts.h"
#include "hostsim/commands.h"
#include "hostsim/hoststate.h"
#include "line/frame.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace veluna::test {
namespace {

using namespace std::chrono_literals;

// Records what a series asks and tells; answers by its settings.
template <typename Report> class ScriptedSide : public SeriesSideOf<Report> {
public:
    // False plays a port that cannot be opened; the link is then not touched.
    bool portOpens = true;
    bool answer = true;
    int stopBefore = -1; // the progress value at which the operator stops
    // Runs inside conclude(), which lets a test look at shared state while the series has not yet
    // returned.
    std::function<void(const Report &)> onConclude;

    // The calls in the order they came, as short words with their number or title. Tests compare
    // it whole or in part to fix the order of a series.
    QStringList heard;
    // Stays empty as long as the series has not concluded.
    std::optional<Report> concluded;

    explicit ScriptedSide(SerialLink &link) : link_(link) {}
    bool openPort() override
    {
        heard.append("open");
        // The && keeps the link closed when portOpens is false, though the attempt has already
        // been recorded.
        return portOpens && link_.openPort(PortName::com(1));
    }
    bool ask(const Question &question) override
    {
        heard.append("ask " + question.title);
        return answer;
    }
    void begin(int maximum, const QString &) override { heard.append(QStringLiteral("begin %1").arg(maximum)); }
    void progress(int value, const QString &) override
    {
        heard.append(QStringLiteral("progress %1").arg(value));
        last_ = value;
    }
    // Goes by the last progress value and leaves no entry in heard, so the lists the tests compare
    // do not show how often a series asks.
    bool stopAsked() override { return last_ == stopBefore; }
    void badChecksum() override { heard.append("crc"); }
    void conclude(const Report &report) override
    {
        heard.append("conclude");
        concluded = report;
        if (onConclude)
            onConclude(report);
    }

private:
    SerialLink &link_;
    int last_ = -1;
};

// Joins the scripted port to the host model: a request written to the port is answered from
// device, whose memory lasts for the whole test.
struct SeriesOnTheModel : ::testing::Test, ScriptedTool {
    hostsim::HostState device;
    hostsim::Surroundings around;
    void SetUp() override
    {
        port.onRequest = [this](const QByteArray &bytes) {
            // Takes the frame apart by position: command at 4, length at 5, payload from 6. In 55
            // 55 AA 01 0D 01 00 F0 that is command 13 with the single byte 00. The casts keep
            // values above 127 from turning negative where char is signed.
            const frame::Request request{std::uint8_t(bytes[4]), bytes.mid(6, std::uint8_t(bytes[5]))};
            // When the model gives no payload nothing is sent back, and the series has to run into
            // its timeout.
            if (const auto payload = hostsim::respond(device, request, around).payload)
                port.arriveAfter(100ms, frame::reply(request.command, *payload));
        };
    }
};

TEST_F(SeriesOnTheModel, AReadConcludesBeforeItsImageIsTaken)
{
    ScriptedSide<ReadReport> side(link);
    // Starts as true so that the test also fails if conclude() is not reached.
    bool readWhileConcluding = true;
    side.onConclude = [&](const ReadReport &) { readWhileConcluding = images.mainread; };
    const ReadReport report = readMemory(link, reads::kHost, images, side);
    EXPECT_TRUE(report.complete());
    EXPECT_FALSE(readWhileConcluding) << "the success box comes first";
    EXPECT_TRUE(images.mainread);
    EXPECT_EQ(side.heard.first(2), QStringList({"open", "begin 15"}));
    // The opening and the beginning, 16 progress calls counted from 0 to 15, and the conclusion.
    // An extra entry such as a bad checksum would break the count.
    EXPECT_EQ(side.heard.size(), 2 + 16 + 1);
    EXPECT_EQ(port.requests.size(), 16);
}

TEST_F(SeriesOnTheModel, AClosedPortSendsNothingAndTakesNothing)
{
    ScriptedSide<ReadReport> read(link);
    read.portOpens = false;
    EXPECT_EQ(readMemory(link, reads::kHost, images, read).stage, ReadReport::Stage::PortClosed);
    EXPECT_EQ(read.heard, QStringList({"open"})) << "nothing to conclude: the port's own box has spoken";
    EXPECT_FALSE(images.lastsub || images.anyread);

    // The restore needs a host image to get as far as the port; without one it is refused earlier.
    takeFromFile(images, ImageKind::Host, readMemoryFixture(kFullHost));
    ScriptedSide<RestoreReport> restore(link);
    restore.portOpens = false;
    EXPECT_EQ(restoreHost(link, images, restore).stage, WritesStage::PortClosed);
    // Unlike the read above, a restore concludes even when the port stays closed.
    EXPECT_EQ(restore.heard, QStringList({"open", "conclude"}));
    EXPECT_TRUE(port.written.isEmpty());
}

TEST_F(SeriesOnTheModel, ARestoreAsksFirstAndStopsBetweenCommands)
{
    const QByteArray host = readMemoryFixture(kFullHost);
    takeFromFile(images, ImageKind::Host, host);

    ScriptedSide<RestoreReport> cancelled(link);
    cancelled.answer = false;
    EXPECT_EQ(restoreHost(link, images, cancelled).stage, WritesStage::Cancelled);
    // The port is opened before the question is put, so a cancelled restore has opened it but
    // written nothing.
    EXPECT_EQ(cancelled.heard, QStringList({"open", "ask 恢复到主机", "conclude"}));
    EXPECT_TRUE(port.written.isEmpty()) << "no means nothing sent";

    ScriptedSide<RestoreReport> stopped(link);
    // Progress 0, 1 and 2 each lead to a command; at progress 3 the stop is seen before the fourth
    // is sent, which leaves three written.
    stopped.stopBefore = 3;
    const RestoreReport report = restoreHost(link, images, stopped);
    ASSERT_EQ(report.stage, WritesStage::Ran);
    EXPECT_TRUE(report.tally.cancelled);
    EXPECT_EQ(report.tally.count(RestoreVerdict::Written), 3);
    // The remaining steps are tallied as not run, so together with the three written they add up
    // to the plan.
    EXPECT_EQ(report.tally.count(RestoreVerdict::NotRun), int(report.plan.steps.size()) - 3);
    EXPECT_EQ(port.requests.size(), 3) << "stopped between waits, never during one";
    EXPECT_EQ(stopped.heard.last(2), QStringList({"progress 3", "conclude"}));
}

TEST_F(SeriesOnTheModel, ARestoreWithoutAHostImageIsRefusedBeforeThePort)
{
    // An image is present but of the receiver's kind, which does not count as one to restore to
    // the host.
    takeFromFile(images, ImageKind::Receiver, QByteArray(256, '\x03'));
    ScriptedSide<RestoreReport> side(link);
    EXPECT_EQ(restoreHost(link, images, side).stage, WritesStage::Refused);
    EXPECT_EQ(side.heard, QStringList({"conclude"}));
}

// An image whose items their commands refuse is no host image to write:
// nothing is opened, asked or sent, and the refused items are named.
TEST_F(SeriesOnTheModel, ARestoreOfBytesNoHostWouldHoldSendsNothing)
{
    // The fixed seed makes the same bytes on each run, so the refusal expected of them does not
    // vary.
    const QByteArray random = randomBytes(2048, 7);
    const struct {
        const char *what;
        QByteArray memory;
        const char *named;
    } cases[] = {
        {"all zero", QByteArray(2048, 0), "显示屏：间隔时间必须在2-30秒之间！"},
        {"random bytes", random, "设置传呼号失败!"},
    };
    for (const auto &c : cases) {
        // New images for each case, so that nothing taken from the previous one can affect the
        // result.
        MemoryImages fresh;
        takeFromFile(fresh, ImageKind::Host, c.memory);
        ScriptedSide<RestoreReport> side(link);
        const RestoreReport report = restoreHost(link, fresh, side);
        EXPECT_EQ(report.stage, WritesStage::Refused) << c.what;
        // Tells this refusal from the others that also end in the Refused stage.
        EXPECT_EQ(report.refusal, RestoreReport::Refusal::BadItems) << c.what;
        EXPECT_EQ(side.heard, QStringList({"conclude"})) << c.what;
        const QString text = restoretexts::refusal(report);
        // The opening line must give the number of refused items, taken from the same report.
        EXPECT_TRUE(text.startsWith(QStringLiteral("以下 %1 项不能写入主机，没有写入任何内容：").arg(report.badItems.size())))
            << text.toStdString();
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.named))) << c.what << "\n" << text.toStdString();
    }
    EXPECT_TRUE(port.written.isEmpty());
}

TEST_F(SeriesOnTheModel, AnImportChecksTheWholeFileBeforeThePort)
{
    QTemporaryDir dir;
    // The first file has a good row ahead of the bad one, and still nothing may be sent: the check
    // covers the file before the port is opened. Two good rows give one progress call and one
    // request each.
    const struct {
        const char *what;
        QByteArray file;
        WritesStage stage;
        QStringList heard;
        int requests;
    } cases[] = {
        {"a bad row", "传呼号,地址码\n1,1234567\n41,7\n", WritesStage::Refused, {"conclude"}, 0},
        {"no pagers", "传呼号,地址码\n", WritesStage::Refused, {"conclude"}, 0},
        {"two pagers", "传呼号,地址码\n1,1234567\n2,7654321\n", WritesStage::Ran,
         {"open", "ask 导入传呼机", "begin 2", "progress 0", "progress 1", "conclude"}, 2},
    };
    for (const auto &c : cases) {
        const QString path = dir.filePath(QString::fromUtf8(c.what) + ".csv");
        putFile(path, c.file);
        // The port is shared by the cases, so its requests are cleared to count those of this file
        // alone.
        port.requests.clear();
        ScriptedSide<ImportReport> side(link);
        const ImportReport report = importPagers(link, path, side);
        EXPECT_EQ(report.stage, c.stage) << c.what;
        EXPECT_EQ(side.heard, c.heard) << c.what;
        EXPECT_EQ(port.requests.size(), c.requests) << c.what;
    }
}

} // namespace
} // namespace veluna::test
