// The network port against a loopback server of the test's own: what an
// idle flood costs, and how the far end closing or resetting the
// connection reads.
#include "line/tcplineport.h"

#include <QTest>
#include <arpa/inet.h>
#include <atomic>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <netinet/ip6.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace veluna::test {
namespace {

using namespace std::chrono_literals;
// More than any read takes: everything the port holds.
constexpr qsizetype kTakeAll = 1 << 20;

// Listens on 127.0.0.1 (or ::1); accept() hands the test the server's end.
class LoopbackServer {
public:
    explicit LoopbackServer(bool ipv6 = false)
    {
        // Large enough for either address family, and zeroed so that the port is 0 and the kernel
        // picks a free one.
        sockaddr_storage storage{};
        socklen_t length = 0;
        if (ipv6) {
            auto &address = reinterpret_cast<sockaddr_in6 &>(storage);
            address.sin6_family = AF_INET6;
            address.sin6_addr = in6addr_loopback;
            length = sizeof address;
        } else {
            auto &address = reinterpret_cast<sockaddr_in &>(storage);
            address.sin_family = AF_INET;
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            length = sizeof address;
        }
        listener_ = ::socket(storage.ss_family, SOCK_STREAM | SOCK_CLOEXEC, 0);
        ::bind(listener_, reinterpret_cast<sockaddr *>(&storage), length);
        ::getsockname(listener_, reinterpret_cast<sockaddr *>(&storage), &length);
        ::listen(listener_, 1);
        // getsockname() has replaced the zero port in storage with the one chosen; both families
        // keep it in network byte order.
        port_ = ntohs(ipv6 ? reinterpret_cast<sockaddr_in6 &>(storage).sin6_port
                           : reinterpret_cast<sockaddr_in &>(storage).sin_port);
    }
    ~LoopbackServer() { ::close(listener_); }
    std::uint16_t port() const { return port_; }
    PortName name(const QString &host = QStringLiteral("127.0.0.1")) const
    {
        // The host goes into the text as given, so an IPv6 address must come with its brackets, as
        // in "[::1]". The parsed name is dereferenced unchecked, so the host must be one that
        // parses.
        return *parsePortName(QStringLiteral("tcp://%1:%2").arg(host).arg(port_)).name;
    }
    // Blocks until a client has connected. The caller owns the returned descriptor and closes it.
    int accept() { return ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC); }

private:
    int listener_ = -1;
    std::uint16_t port_ = 0;
};

TEST(TcpLinePort, OpensByIPv4IPv6AndName)
{
    struct Case {
        const char *host;
        bool ipv6;
    };
    // The server for "localhost" listens on IPv4 only, so that case passes only if the name leads
    // the port to 127.0.0.1.
    for (const Case c : {Case{"127.0.0.1", false}, Case{"[::1]", true}, Case{"localhost", false}}) {
        LoopbackServer server(c.ipv6);
        TcpLinePort port;
        // open() can return before accept() is called, because the kernel completes the handshake
        // and queues the connection. That lets one thread play both ends here.
        port.open(server.name(QString::fromLatin1(c.host)));
        const int far = server.accept();
        ASSERT_GE(far, 0) << c.host;
        port.write(QByteArray::fromHex("55FF0D0A"));
        char bytes[4] = {};
        // MSG_WAITALL waits for all four bytes, even if they arrive in pieces.
        EXPECT_EQ(::recv(far, bytes, 4, MSG_WAITALL), 4) << c.host;
        EXPECT_EQ(QByteArray(bytes, 4), QByteArray::fromHex("55FF0D0A")) << c.host;
        ::send(far, "\xAA\xFF", 2, 0);
        // Gives the two bytes time to arrive, since the read below is made only once.
        std::this_thread::sleep_for(50ms);
        EXPECT_EQ(port.takeReceived(kTakeAll), QByteArray::fromHex("AAFF")) << c.host;
        ::close(far);
    }
}

TEST(TcpLinePort, AnIdleFloodIsHeldToTheReadBuffer)
{
    LoopbackServer server;
    TcpLinePort port;
    port.open(server.name());
    const int far = server.accept();
    ASSERT_GE(far, 0);
    // Atomic because the flooding thread adds to it while the test's thread owns it.
    std::atomic<long long> sent = 0;
    std::thread flood([far, &sent] {
        const QByteArray chunk(64 * 1024, char(0x55));
        for (;;) {
            // Blocks once the buffers on both sides are full, so sent stops growing when the port
            // stops reading. MSG_NOSIGNAL turns a broken connection into an error return instead
            // of a SIGPIPE that would end the test program.
            const ssize_t n = ::send(far, chunk.constData(), chunk.size(), MSG_NOSIGNAL);
            if (n <= 0)
                return;
            sent += n;
        }
    });
    // The port open and idle while the event loop runs, as between commands.
    QTest::qWait(1000);
    // Asks for 1 MiB, so that the size returned shows what the port held and not what was asked
    // for.
    const QByteArray taken = port.takeReceived(kTakeAll);
    EXPECT_LE(taken.size(), LinePort::kHeldAtMost);
    // Without this, a port that received nothing would also pass the upper bound.
    EXPECT_GT(taken.size(), 0);
    ::shutdown(far, SHUT_RDWR);
    // The shutdown above wakes a send() that is blocked, so the join can finish. The descriptor is
    // closed only after the join, while no thread uses it any more.
    flood.join();
    ::close(far);
    // Far more than the buffer was offered; the rest waited in the kernel.
    EXPECT_GT(sent.load(), 2 * LinePort::kHeldAtMost);
}

TEST(TcpLinePort, TheFarEndClosingOrResettingIsThePortGone)
{
    struct Case {
        const char *what;
        bool reset;  // RST instead of FIN
    };
    for (const Case c : {Case{"closed", false}, Case{"reset", true}}) {
        LoopbackServer server;
        TcpLinePort port;
        port.open(server.name());
        const int far = server.accept();
        ASSERT_GE(far, 0);
        port.write(QByteArray::fromHex("5555AA0109000A"));
        if (c.reset) {
            // Lingering switched on with a time of zero makes close() drop the connection with a
            // reset.
            const linger abortive{1, 0};
            ::setsockopt(far, SOL_SOCKET, SO_LINGER, &abortive, sizeof abortive);
        }
        ::close(far);
        // Seen while the port is idle (the event loop running), so that
        // the link closes it before the next command.
        ASSERT_TRUE(port.isOpen()) << c.what;
        // Runs the event loop, unlike a plain sleep, so the port can notice the loss without any
        // read or write being called.
        QTest::qWait(100);
        EXPECT_FALSE(port.isOpen()) << c.what;
        const std::string gone = server.name().text.toStdString() + ": 设备已断开";
        // The second round checks that the error is lasting: reading and writing must fail again
        // after the first failure was reported.
        for (int attempt = 0; attempt < 2; ++attempt) {
            try {
                port.takeReceived(kTakeAll);
                ADD_FAILURE() << c.what << ": a read of a gone port succeeded";
            } catch (const PortError &failure) {
                EXPECT_EQ(failure.what(), gone) << c.what;
            }
            EXPECT_THROW(port.write(QByteArray(1, char(0x55))), PortError) << c.what;
        }
        // Opened again once the server is there.
        port.open(server.name());
        // The listener stayed open throughout, so the same port object can connect again; the byte
        // received shows that the new connection carries data.
        const int again = server.accept();
        port.write(QByteArray("x"));
        char byte = 0;
        EXPECT_EQ(::recv(again, &byte, 1, 0), 1) << c.what;
        ::close(again);
    }
}

TEST(TcpLinePort, DataBeforeTheFarLineIsSetIsNotKept)
{
    // A Telnet server that floods before it confirms the settings.
    LoopbackServer server;
    // The server needs a thread of its own here, since open() waits for the confirmation that this
    // thread sends.
    std::thread far([&server] {
        const int socket = server.accept();
        // 4 MiB, four times what the read below asks for, all sent ahead of the confirmation.
        const QByteArray flood(4 * 1024 * 1024, char(0x55));
        const QByteArray confirmed =
            QByteArray::fromHex("FFFA2C6500002580FFF0 FFFA2C6608FFF0 FFFA2C6701FFF0 FFFA2C6801FFF0");
        ::send(socket, flood.constData(), flood.size(), MSG_NOSIGNAL);
        ::send(socket, confirmed.constData(), confirmed.size(), MSG_NOSIGNAL);
        // Keeps the connection up while the test's thread finishes opening and reads, so that the
        // far end closing does not disturb the result.
        std::this_thread::sleep_for(500ms);
        ::close(socket);
    });
    TcpLinePort port;
    port.open(*parsePortName(QStringLiteral("rfc2217://127.0.0.1:%1").arg(server.port())).name);
    EXPECT_LE(port.takeReceived(kTakeAll).size(), LinePort::kHeldAtMost);
    far.join();
}

// The far line counts as set only when the server has confirmed each of
// the four settings as asked: 9600 baud, 8 data bits, no parity, 1 stop bit.
TEST(TcpLinePort, AnRfc2217PortOpensOnlyOnEverySettingConfirmedAsAsked)
{
    // Each refused case but the last changes one setting of the first row. The rate is a four-byte
    // number: 00002580 is 9600 and 00004B00 is 19200. The last case confirms the rate and nothing
    // more, so the port has to give up by itself after its 3 seconds. fromHex() skips the spaces.
    const struct {
        const char *what;
        const char *confirmed; // the server's four subnegotiations, hex
        const char *refusal;   // nothing: it opens
    } cases[] = {
        {"9600 8N1", "FFFA2C6500002580FFF0 FFFA2C6608FFF0 FFFA2C6701FFF0 FFFA2C6801FFF0", nullptr},
        {"19200 baud", "FFFA2C6500004B00FFF0 FFFA2C6608FFF0 FFFA2C6701FFF0 FFFA2C6801FFF0",
         "服务器把线路设为19200波特，数据位8，校验1，停止位1，而不是9600波特"},
        {"7 data bits", "FFFA2C6500002580FFF0 FFFA2C6607FFF0 FFFA2C6701FFF0 FFFA2C6801FFF0",
         "服务器把线路设为9600波特，数据位7，校验1，停止位1，而不是9600波特"},
        {"even parity", "FFFA2C6500002580FFF0 FFFA2C6608FFF0 FFFA2C6703FFF0 FFFA2C6801FFF0",
         "服务器把线路设为9600波特，数据位8，校验3，停止位1，而不是9600波特"},
        {"2 stop bits", "FFFA2C6500002580FFF0 FFFA2C6608FFF0 FFFA2C6701FFF0 FFFA2C6802FFF0",
         "服务器把线路设为9600波特，数据位8，校验1，停止位2，而不是9600波特"},
        {"the baud rate alone", "FFFA2C6500002580FFF0", "服务器3秒内没有确认线路设置（RFC 2217）"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        LoopbackServer server;
        // Capturing server and c by reference is sound because the thread is joined before either
        // goes out of scope.
        std::thread far([&server, &c] {
            const int socket = server.accept();
            const QByteArray confirmed = QByteArray::fromHex(c.confirmed);
            ::send(socket, confirmed.constData(), confirmed.size(), MSG_NOSIGNAL);
            char byte = 0;
            // Holds the connection open until the client closes it, so a refusal comes from the
            // settings and not from the server hanging up.
            while (::recv(socket, &byte, 1, 0) > 0) { // until the client goes
            }
            ::close(socket);
        });
        TcpLinePort port;
        const PortName name = *parsePortName(QStringLiteral("rfc2217://127.0.0.1:%1").arg(server.port())).name;
        if (!c.refusal) {
            EXPECT_NO_THROW(port.open(name));
            EXPECT_TRUE(port.isOpen());
        } else {
            try {
                port.open(name);
                ADD_FAILURE() << "opened";
            } catch (const PortError &error) {
                // Looks for the refusal within the message, which may carry other text around it.
                EXPECT_TRUE(QString::fromUtf8(error.what()).contains(QString::fromUtf8(c.refusal))) << error.what();
            }
            // A refused open must not leave the port half open.
            EXPECT_FALSE(port.isOpen());
        }
        // Must come before the join: in the case that opens, the server's thread waits in recv()
        // until this end closes, and joining first would hang.
        port.close();
        far.join();
    }
}

} // namespace
} // namespace veluna::test
