// The reply scanner: a reply split anywhere is found whole and only whole,
// and a flood of bad frames is counted frame by frame while the scanner
// holds no more than one frame.
#include "support/workedreplies.h"
#include "support/hexbytes.h"

#include "line/frame.h"
#include "line/replyscanner.h"

#include <gtest/gtest.h>

namespace veluna::test {
namespace {

TEST(ReplyScanner, FindsAReplySplitAtEveryPositionOnlyOnceItIsWhole)
{
    for (const WorkedReply &reply : workedReplies()) {
        const QByteArray body = reply.body();
        for (qsizetype split = 1; split < reply.frame.size(); ++split) {
            SCOPED_TRACE(testing::Message() << reply.name << " split after byte " << split);
            ReplyScanner scanner(reply.command());
            const auto first = scanner.feed(reply.frame.first(split));
            EXPECT_FALSE(first.reply) << "taken before its last byte came";
            EXPECT_EQ(first.badChecksums, 0);
            const auto second = scanner.feed(reply.frame.sliced(split));
            ASSERT_TRUE(second.reply);
            EXPECT_EQ(second.reply->toHex(' '), body.toHex(' '));
            EXPECT_EQ(second.badChecksums, 0);
        }
    }
}

TEST(ReplyScanner, AFloodFedInAnyPiecesCountsEachBadFrameOnceAndHoldsAtMostOneFrame)
{
    // Bad frames of every length, a doubled lead-in and stray lead bytes
    // among them, then the reply.
    QByteArray flood;
    int badFrames = 0;
    for (int length = 0; length < 256; length += 5, ++badFrames) {
        QByteArray bad = frame::reply(13, QByteArray(length, '\x55'));
        bad.back() = char(~bad.back());
        flood += (length % 3 == 0 ? hex("55") : hex("AA")) + bad;
    }
    const QByteArray reply = frame::reply(13, hex("01"));
    for (const qsizetype piece : {1, 2, 5, 6, 7, 261, 262, 4096}) {
        SCOPED_TRACE(testing::Message() << "pieces of " << piece);
        ReplyScanner scanner(13);
        const QByteArray line = flood + reply;
        int counted = 0;
        std::optional<QByteArray> found;
        for (qsizetype at = 0; at < line.size() && !found; at += piece) {
            const auto result = scanner.feed(QByteArrayView(line).sliced(at, std::min(piece, line.size() - at)));
            counted += result.badChecksums;
            found = result.reply;
            if (!found)
                EXPECT_LT(scanner.held(), ReplyScanner::kLongestFrame);
        }
        EXPECT_EQ(counted, badFrames);
        ASSERT_TRUE(found);
        EXPECT_EQ(found->toHex(' '), reply.mid(2).toHex(' '));
    }
}

TEST(ReplyScanner, HeaderFloodsHoldAtMostOneFrame)
{
    // Lead-ins and headers that promise frames which never come whole.
    for (const QByteArray &unit : {hex("55"), hex("55AA"), hex("55AA0201"), hex("55AA0201FF")}) {
        ReplyScanner scanner(1);
        for (int feed = 0; feed < 2000; ++feed) {
            scanner.feed(unit.repeated(7));
            ASSERT_LT(scanner.held(), ReplyScanner::kLongestFrame) << unit.toHex(' ').toStdString();
        }
    }
}

} // namespace
} // namespace veluna::test
