// The Telnet COM-PORT client: what it says, how it answers a server, and
// the data it carries through, however the wire is cut.
#include "line/telnetcomport.h"
#include "support/hexbytes.h"

#include <gtest/gtest.h>

namespace veluna {
namespace {

using test::hex;

// The settings 9600 8N1, no flow control, as sent once the server agrees.
const QByteArray kSettings = hex("FFFA2C0100002580FFF0 FFFA2C0208FFF0 FFFA2C0301FFF0 FFFA2C0401FFF0 FFFA2C0501FFF0");

TEST(TelnetComPort, OffersTheOptionAndBinaryTransfer)
{
    TelnetComPort telnet;
    EXPECT_EQ(telnet.opening(), hex("FFFB2C FFFB00 FFFD00 FFFB03 FFFD03"));
    EXPECT_FALSE(telnet.lineSet());
}

TEST(TelnetComPort, AnswersEachNegotiationOnce)
{
    struct Case {
        const char *what;
        const char *fromServer;
        QByteArray answers;
    };
    const Case cases[] = {
        // ser2net's greeting: its agreements need no answer, echo is
        // refused, and the option agreed brings the settings.
        {"ser2net's greeting", "FFFB03 FFFD03 FFFB01 FFFE01 FFFD00 FFFB00 FFFD2C", hex("FFFE01") + kSettings},
        {"the option agreed twice", "FFFD2C FFFD2C", kSettings},
        {"an option this side does not do", "FFFD18", hex("FFFC18")},
        {"an option the server may not do", "FFFB05 FFFB05", hex("FFFE05")},
        {"a refusal of what was never offered", "FFFE18 FFFC18", {}},
        {"binary refused after it was agreed", "FFFE00 FFFC00", hex("FFFC00 FFFE00")},
        {"a notice of the modem state mask", "FFFA2C6B00FFF0", {}},
    };
    for (const auto &c : cases) {
        TelnetComPort telnet;
        telnet.opening();
        QByteArray answers;
        EXPECT_EQ(telnet.take(hex(c.fromServer), answers), QByteArray()) << c.what;
        EXPECT_EQ(answers.toHex(' '), c.answers.toHex(' ')) << c.what;
    }
}

TEST(TelnetComPort, TheLineIsSetOnceTheServerConfirmsEverySetting)
{
    struct Case {
        const char *what;
        const char *fromServer;
        bool set;
        ComPortSettings confirmed;
    };
    const Case cases[] = {
        {"all four", "FFFA2C6500002580FFF0 FFFA2C6608FFF0 FFFA2C6701FFF0 FFFA2C6801FFF0", true, {9600, 8, 1, 1}},
        {"three of four", "FFFA2C6500002580FFF0 FFFA2C6608FFF0 FFFA2C6701FFF0", false, {9600, 8, 1, 0}},
        {"all four, the rate confirmed again", "FFFA2C6500002580FFF0 FFFA2C6608FFF0 FFFA2C6701FFF0 FFFA2C6801FFF0 FFFA2C6500002580FFF0", true, {9600, 8, 1, 1}},
        {"the rate four times", "FFFA2C6500002580FFF0 FFFA2C6500002580FFF0 FFFA2C6500002580FFF0 FFFA2C6500002580FFF0", false, {9600, 0, 0, 0}},
        {"another rate, an FF in it", "FFFA2C650000FFFF00FFF0 FFFA2C6607FFF0 FFFA2C6703FFF0 FFFA2C6802FFF0", true, {65280, 7, 3, 2}},
    };
    for (const auto &c : cases) {
        TelnetComPort telnet;
        QByteArray answers;
        telnet.take(hex(c.fromServer), answers);
        EXPECT_EQ(telnet.lineSet(), c.set) << c.what;
        EXPECT_EQ(telnet.confirmed(), c.confirmed) << c.what;
    }
    EXPECT_EQ(TelnetComPort::kLine, (ComPortSettings{9600, 8, 1, 1}));
}

TEST(TelnetComPort, DataPassesWithItsFFBytesWhereverTheWireIsCut)
{
    // A reply with FF bytes, a negotiation and a notice among the data.
    const QByteArray data = hex("55AA02810100FF7F FF FF");
    const QByteArray wire = TelnetComPort::escape(data.left(5)) + hex("FFFD18 FFFA2C6B00FFF0 FFF1") + TelnetComPort::escape(data.mid(5));
    EXPECT_EQ(TelnetComPort::escape(hex("FF00FF")), hex("FFFF00FFFF"));
    for (int cut = 0; cut <= wire.size(); ++cut) {
        TelnetComPort telnet;
        QByteArray answers;
        QByteArray taken = telnet.take(wire.left(cut), answers);
        taken += telnet.take(wire.mid(cut), answers);
        EXPECT_EQ(taken.toHex(' '), data.toHex(' ')) << "cut at " << cut;
        EXPECT_EQ(answers, hex("FFFC18")) << "cut at " << cut;
    }
}

TEST(TelnetComPort, ASubnegotiationWithoutEndHoldsLittle)
{
    // A hostile server: a subnegotiation that goes on and on, 0xFF doubled
    // in it, then ended; the settings it might hide count for nothing, and
    // the data after it passes.
    TelnetComPort telnet;
    QByteArray answers;
    telnet.take(hex("FFFA2C65"), answers);
    const QByteArray chunk = QByteArray(4096, char(0x25)) + hex("FFFF");
    for (int i = 0; i < 1000; ++i) {
        EXPECT_EQ(telnet.take(chunk, answers), QByteArray());
        ASSERT_LE(telnet.held(), TelnetComPort::kLongestSubnegotiation);
    }
    EXPECT_EQ(telnet.take(hex("FFF0 55AA"), answers), hex("55AA"));
    EXPECT_EQ(telnet.held(), 0);
    EXPECT_EQ(telnet.confirmed(), (ComPortSettings{0, 0, 0, 0}));
    EXPECT_TRUE(answers.isEmpty());
    // A proper one after it is read as ever.
    telnet.take(hex("FFFA2C6608FFF0"), answers);
    EXPECT_EQ(telnet.confirmed().dataSize, 8);
}

} // namespace
} // namespace veluna
