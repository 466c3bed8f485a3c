// The simulated host over a real pseudo-terminal: the tool's side is a
// QSerialPort polled without an event loop, as the exchange does it.
#include "hostsimharness.h"
#include "support/hexbytes.h"
#include "support/serialpolling.h"

#include "common/memorymap.h"
#include "line/frame.h"
#include "line/qtlineport.h"

#include <QDeadlineTimer>
#include <QSerialPort>
#include <QThread>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <random>
#include <unistd.h>

namespace veluna::test {
namespace {

using namespace std::chrono_literals;
using namespace memmap;

// A guard against a hang, not a measure: replies come in milliseconds.
constexpr int kGuardMs = 5000;

// After the lead-in come a direction byte (01 to the host, 02 from it), the command, the data
// length, the data and a checksum that brings the sum from the direction byte on to FF. Here 01 +
// 01 + 0D + 25 (the 13 data bytes added up) = 34 in hex, and FF - 34 = CB.
const QByteArray kWritePager3 = hex("55 55 AA 01 01 0D 00 03 00 04 01 01 02 03 04 05 06 07 01 CB");
const QByteArray kInitHost = hex("55 55 AA 01 09 00 F5");

// The harness serves from its constructor on, so the device path exists before SetUp opens it. The
// port is declared after the host and so is destroyed first, while the device is still served.
class HostOnPty : public ::testing::Test {
protected:
    void SetUp() override
    {
        port.setPortName(host.devicePath());
        ASSERT_TRUE(port.open(QIODevice::ReadWrite)) << port.errorString().toStdString();
        port.setBaudRate(QSerialPort::Baud9600);
    }

    // With no event loop running, written bytes leave the port only inside waitForBytesWritten,
    // hence the loop. A failed ASSERT returns from this helper alone; the caller goes on.
    void send(const QByteArray &bytes)
    {
        ASSERT_EQ(port.write(bytes), bytes.size());
        while (port.bytesToWrite() > 0)
            ASSERT_TRUE(port.waitForBytesWritten(kGuardMs));
    }

    // replySize is the whole frame: 6 bytes of framing plus the data, so 6 for a bare
    // acknowledgement, 9 for a caller code and 134 for a 128-byte block.
    QByteArray exchange(const QByteArray &request, int replySize)
    {
        send(request);
        return receiveFrom(port, replySize, kGuardMs);
    }

    HostSimHarness host;
    QSerialPort port;
};

TEST_F(HostOnPty, AnswersARequestAndKeepsTheChange)
{
    EXPECT_EQ(exchange(kWritePager3, 6).toHex(' '), hex("55 AA 02 01 00 FC").toHex(' '));
    EXPECT_EQ(host.hostMemory().mid(host::pagerRecord(3), 5).toHex(' '), hex("62 12 34 56 71").toHex(' '));
    EXPECT_EQ(host.requests(), QList<QByteArray>{kWritePager3});

    // Block 0 is read back over the line and compared with the model's own memory, so the write is
    // checked both ways.
    const QByteArray block = exchange(hex("55 55 AA 01 0D 01 00 F0"), 134);
    EXPECT_EQ(block, frame::reply(13, host.hostMemory().first(kBlockSize)));
}

TEST_F(HostOnPty, WaitsForTheKeyThenBindsTheCaller)
{
    host.setKeyDelay(30ms);
    host.setNextCallerCode(0xC0FFEE);
    // The first data byte is not part of the record; the other five (00 05 01 FF FF) are stored
    // behind the three bytes of the caller code, which gives the 8 bytes checked below.
    const QByteArray reply = exchange(frame::request(3, hex("00 00 05 01 FF FF")), 9);
    EXPECT_EQ(reply, frame::reply(3, hex("C0 FF EE")));
    EXPECT_EQ(host.hostMemory().mid(host::tableRecord(0), 8).toHex(' '), hex("C0 FF EE 00 05 01 FF FF").toHex(' '));
    EXPECT_EQ(std::uint8_t(host.hostMemory().at(host::kTableCount)), 1);
}

TEST_F(HostOnPty, RepeaterAndUrgeDishDevicesAreKept)
{
    host.setNextCallerCode(0x010203);
    EXPECT_EQ(exchange(frame::request(3), 9), frame::reply(3, hex("01 02 03")));
    // The code set was for one press only: the device brings a fresh one.
    EXPECT_EQ(exchange(frame::request(17, hex("04")), 8), frame::reply(17, hex("B2 C3")));
    // Device 4 gets two bytes only: of the fresh code A1 B2 C3, the reply and the stored entry
    // hold the last two, B2 C3.
    EXPECT_EQ(host.repeaterCallers(), QList<hostsim::CallerCode>{0x010203});
    EXPECT_EQ(host.urgeDishDevices().value(4), hex("B2 C3"));
}

// The three outcomes are told apart by the reply's data: none when a full repeater is asked to
// add, 01 when the caller pressed is not held, and none again when a held caller is removed.
TEST_F(HostOnPty, RepeaterSetByTheTestIsFullOrLacksTheCallerPressed)
{
    QList<hostsim::CallerCode> full;
    for (int i = 0; i < hostsim::kRepeaterCapacity; ++i)
        full.append(hostsim::CallerCode(0x200000 + i));
    host.setRepeaterCallers(full);
    EXPECT_EQ(exchange(frame::request(3), 6), frame::reply(3)) << "full";
    host.setNextCallerCode(0x777777);
    EXPECT_EQ(exchange(frame::request(7), 7), frame::reply(7, hex("01"))) << "not held";
    // The sixth entry of the list above (i = 5). It has to be set explicitly, since the size and
    // contains checks below rely on which caller goes.
    host.setNextCallerCode(0x200005);
    EXPECT_EQ(exchange(frame::request(7), 6), frame::reply(7));
    EXPECT_EQ(host.repeaterCallers().size(), hostsim::kRepeaterCapacity - 1);
    EXPECT_FALSE(host.repeaterCallers().contains(0x200005));
}

TEST_F(HostOnPty, SilentHostIsHeardAgainAfterTheFault)
{
    host.setFault(Fault::Silent, 1);
    send(kInitHost);
    // send() returning shows only that the bytes left the port. Waiting for the log entry proves
    // that the host heard the request and chose silence, and that the single fault fell on it and
    // not on the next one.
    ASSERT_TRUE(host.waitForRequests(1, std::chrono::milliseconds(kGuardMs)));
    // Only the second request is answered: the bytes that come are its reply alone.
    EXPECT_EQ(exchange(frame::request(13, hex("0F")), 134), frame::reply(13, host.hostMemory().sliced(15 * kBlockSize)));
}

// A fault paired with the exact bytes the line must carry when kInitHost is answered under it. The
// length of these bytes is also how much the test reads.
struct FaultBytes {
    Fault fault;
    QByteArray line;
};

// GoogleTest finds this by argument-dependent lookup and prints the fault's name in failure
// messages instead of a raw byte dump.
void PrintTo(const FaultBytes &f, std::ostream *out)
{
    *out << hostsim::nameOfFault(f.fault).toStdString();
}

class FaultOverPty : public HostOnPty, public ::testing::WithParamInterface<FaultBytes> {};

TEST_P(FaultOverPty, ArrivesAsPromised)
{
    host.setSplitGap(20ms);
    host.setFault(GetParam().fault);
    EXPECT_EQ(exchange(kInitHost, int(GetParam().line.size())).toHex(' '), GetParam().line.toHex(' '));
}

// The plain reply is 55 AA 02 09 00 F4. WrongLength keeps a valid checksum (02 + 09 + 01 + 00 =
// 0C, FF - 0C = F3), so only the length betrays it. The Garbage prefix holds 55 twice, but never
// followed by AA, so it contains no false lead-in. Test names may hold only letters, digits and
// underscores, hence the replace.
INSTANTIATE_TEST_SUITE_P(
    Faults, FaultOverPty,
    ::testing::Values(FaultBytes{Fault::BadChecksum, hex("55 AA 02 09 00 F5")},
                      FaultBytes{Fault::WrongLength, hex("55 AA 02 09 01 00 F3")},
                      FaultBytes{Fault::SplitReply, hex("55 AA 02 09 00 F4")},
                      FaultBytes{Fault::Garbage, hex("00 55 13 55 02 A5 FF 55 AA 02 09 00 F4")},
                      FaultBytes{Fault::Echo, hex("55 55 AA 01 09 00 F5 55 AA 02 09 00 F4")},
                      FaultBytes{Fault::DoubledLeadIn, hex("55 55 AA 02 09 00 F4")}),
    [](const auto &info) { return hostsim::nameOfFault(info.param.fault).replace('-', '_').toStdString(); });

TEST_F(HostOnPty, PacedBlockReplyArrivesWhole)
{
    QByteArray image(kHostSize, '\0');
    // The value wraps every 256 bytes, so block 2 (offsets 256 to 383) holds 00 to 7F, while its
    // neighbours, blocks 1 and 3, hold 80 to FF. An answer from the block next door would fail.
    for (int i = 0; i < kHostSize; ++i)
        image[i] = char(i);
    host.loadHostMemory(image);
    host.setPaced(true);
    EXPECT_EQ(exchange(frame::request(13, hex("02")), 134), frame::reply(13, image.mid(2 * kBlockSize, kBlockSize)));
}

TEST_F(HostOnPty, KeepsServingAfterTenMegabytesOfNoise)
{
    // A second descriptor on the same device, next to the fixture's port. O_NOCTTY keeps the
    // terminal from becoming the test process's controlling terminal.
    const int fd = ::open(host.devicePath().toLocal8Bit().constData(), O_WRONLY | O_NOCTTY);
    ASSERT_GE(fd, 0);
    // The fixed seed makes each run send the same noise, in 160 chunks of 64 KiB.
    std::mt19937 random(7);
    QByteArray chunk(64 * 1024, Qt::Uninitialized);
    for (int sent = 0; sent < 10 * 1024 * 1024; sent += int(chunk.size())) {
        for (auto &byte : chunk)
            byte = char(random());
        // write() may take only part of a chunk, so the loop goes on from where the last call
        // stopped.
        for (qsizetype done = 0; done < chunk.size();) {
            const ssize_t put = ::write(fd, chunk.constData() + done, size_t(chunk.size() - done));
            ASSERT_GT(put, 0);
            done += put;
        }
    }
    ::close(fd);
    // A reply drawn by the noise would come in ahead of this one and fail the comparison.
    EXPECT_EQ(exchange(kWritePager3, 6), frame::reply(1));
    EXPECT_EQ(host.hostMemory().mid(host::pagerRecord(3), 5).toHex(' '), hex("62 12 34 56 71").toHex(' '));
}

// The tool's own port class, finding the device through VELUNA_COM1.
TEST(HostThroughToolPort, WritesAPagerAndReadsItBack)
{
    HostSimHarness host;
    // Must come before open(), which looks the device up in the environment.
    host.exportAsComPort(1);
    QtLinePort line;
    line.open(PortName::com(1));
    // Polls once a millisecond. When the guard expires it returns what has come so far, so a lost
    // reply shows up as a failed comparison and not as a hang.
    auto exchange = [&](const QByteArray &request, int replySize) {
        line.write(request);
        QByteArray received;
        const QDeadlineTimer guard(kGuardMs);
        while (received.size() < replySize && !guard.hasExpired()) {
            QThread::msleep(1);
            received += line.takeReceived(4096);
        }
        return received;
    };
    EXPECT_EQ(exchange(kWritePager3, 6), frame::reply(1));
    const QByteArray block0 = exchange(frame::request(13, hex("00")), 134);
    ASSERT_EQ(block0.size(), 134);
    // The block's data starts after five bytes of framing: 55 AA, 02, the command and the length.
    EXPECT_EQ(block0.mid(5 + host::pagerRecord(3), 5).toHex(' '), hex("62 12 34 56 71").toHex(' '));
    line.close();
    // The environment belongs to the whole process; left set, the variable would point later tests
    // at a device that is gone.
    qunsetenv("VELUNA_COM1");
}

} // namespace
} // namespace veluna::test
