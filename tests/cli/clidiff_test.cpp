// `veluna-cli diff A B` on a scripted line: two files compared without the
// port, a file against the host read now with the read's own requests, the
// same content as JSON, the exit status, and every input refused before
// anything is sent.
#include "clirun.h"

#include "fixtures/memoryfixtures.h"

#include "line/frame.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace veluna::test {
namespace {

using namespace std::chrono_literals;

// The name goes in without its .bin ending, and nothing here checks that the file exists.
std::string fixture(const QString &name)
{
    return (memoryFixtureDir() + QLatin1Char('/') + name + QStringLiteral(".bin")).toStdString();
}

// The path in the form the expected texts use: absolute, with the platform's separators. The file
// need not exist, so it also serves for missing.bin.
std::string shown(const std::string &path)
{
    return QDir::toNativeSeparators(QFileInfo(QString::fromStdString(path)).absoluteFilePath()).toStdString();
}

// The host answers each block read with that block of `memory`.
void hostHolds(CliOnScriptedLine &cli, const QByteArray &memory)
{
    // The handler keeps its own copy of the bytes, so it still has them after this function
    // returns. `cli` is held by reference and must outlive the handler.
    cli.port.onRequest = [&cli, memory](const QByteArray &request) {
        // Byte 6 of the request is the block number; the reply carries that 128-byte block. Block
        // 3, for example, gives bytes 384 to 511.
        const int block = std::uint8_t(request[6]);
        cli.port.arriveAfter(100ms, frame::reply(13, memory.mid(block * 128, 128)));
    };
}

TEST(CliDiff, TwoFilesAreComparedWithoutThePort)
{
    CliOnScriptedLine cli;
    const std::string a = fixture(receiverImage(1)), b = fixture(receiverImage(2));
    const CliRun differ = cli.run({"diff", a, b});
    // A difference gives status 1 and equal contents give 0, so a script can tell them apart
    // without reading the text.
    EXPECT_EQ(differ.status, 1);
    EXPECT_EQ(differ.out, "对比：" + shown(a) + " → " + shown(b) + "\n[接收机频率]\n314.4MHz → 314.6MHz\n[接收机号]\n12 → 23\n");
    EXPECT_EQ(differ.err, "");

    const CliRun same = cli.run({"diff", fixture(kFullHost), fixture(kFullHost)});
    EXPECT_EQ(same.status, 0);
    EXPECT_EQ(same.out, "对比：" + shown(fixture(kFullHost)) + " → " + shown(fixture(kFullHost)) + "\n没有差异\n");
    EXPECT_EQ(cli.port.openings, 0);
}

// Each line of the text is in the JSON: the items, the entries, their values.
TEST(CliDiff, JsonHasTheTextsContent)
{
    CliOnScriptedLine cli;
    const std::vector<std::string> images = {fixture(voiceImage(3)), fixture(kFullHost)};
    const CliRun text = cli.run({"diff", images[0], images[1]});
    const CliRun json = cli.run({"diff", images[0], images[1], "--json"});
    EXPECT_EQ(json.status, text.status);
    EXPECT_EQ(json.status, 1);
    QJsonParseError error;
    const QJsonObject document = QJsonDocument::fromJson(QByteArray::fromStdString(json.out), &error).object();
    // Parsing fails on stray text around the document, so this also shows that standard output
    // holds the JSON alone.
    ASSERT_EQ(error.error, QJsonParseError::NoError) << json.out;
    EXPECT_EQ(document["before"].toString().toStdString(), shown(images[0]));
    EXPECT_EQ(document["after"].toString().toStdString(), shown(images[1]));
    EXPECT_EQ(document["same"], false);

    // Without SkipEmptyParts the final newline would leave an empty last entry, and the check that
    // no line is left over would fail.
    QStringList lines = QString::fromStdString(text.out).split('\n', Qt::SkipEmptyParts);
    lines.removeFirst(); // the heading
    int entries = 0;
    // The text's lines are taken off the front as the JSON is walked, so both must list items and
    // entries in the same order.
    for (const QJsonValue &item : document["items"].toArray()) {
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_EQ(lines.takeFirst(), "[" + item["item"].toString() + "]");
        for (const QJsonValue &difference : item["differences"].toArray()) {
            ++entries;
            const QString line = lines.takeFirst();
            // Only an entry with a numeric "pager" must open with the pager's number in the text;
            // other entries go straight to the field checks.
            if (difference["pager"].isDouble())
                EXPECT_TRUE(line.startsWith(QStringLiteral("传呼号 %1：").arg(difference["pager"].toInt()))) << line.toStdString();
            for (const QJsonValue &field : difference["fields"].toArray())
                for (const char *side : {"before", "after"})
                    if (field[side].isString() && !field[side].toString().isEmpty())
                        EXPECT_TRUE(line.contains(field[side].toString())) << line.toStdString();
        }
    }
    // A line still here would be one the text shows and the JSON lacks.
    EXPECT_TRUE(lines.isEmpty());
    EXPECT_EQ(entries, 40 + 228 + 5) << "pagers and bindings added; transmitter, display, initiator, keys, handheld";
}

TEST(CliDiff, TheHostIsReadNowWithTheReadsRequests)
{
    QByteArray host = readMemoryFixture(kFullHost);
    host[10] = char(0xFF); // pager 3 erased
    const std::string saved = fixture(kFullHost);
    // The same two contents in both orders. The first argument is the old side, so pager 3,
    // present only in the saved file, is a deletion one way and an addition the other, with the
    // same details.
    const std::pair<std::vector<std::string>, const char *> orders[] = {
        {{"diff", saved, "host"}, "删除"},
        {{"diff", "host", saved}, "新增"},
    };
    for (const auto &[arguments, change] : orders) {
        SCOPED_TRACE(joined(arguments));
        CliOnScriptedLine cli;
        hostHolds(cli, host);
        const CliRun run = cli.run(arguments);
        EXPECT_EQ(run.status, 1);
        const std::string named = arguments[1] == "host" ? "读取的主机内容 → " + shown(saved) : shown(saved) + " → 读取的主机内容";
        EXPECT_EQ(run.out, "对比：" + named + "\n[传呼号]\n传呼号 3：" + change
                               + "（地址码 4197530，极性 反，机型 数字标准，速率 1200，音调 音调3）\n");
        // The read's own message goes to standard error, which leaves standard output to the
        // comparison.
        EXPECT_EQ(run.err, "读取主机内容成功！\n");
        // 2048 bytes in blocks of 128 make 16 requests. The assertion stops the test before the
        // loop could index past a shorter list.
        ASSERT_EQ(cli.port.requests.size(), 16);
        for (int block = 0; block < 16; ++block)
            EXPECT_EQ(cli.port.requests[block], frame::request(13, QByteArray(1, char(block)))) << block;
    }
}

TEST(CliDiff, AReadThatFailsOrAPortThatWillNotOpenComparesNothing)
{
    CliOnScriptedLine silent;
    const CliRun unanswered = silent.run({"diff", fixture(kFullHost), "host"});
    // The status is the same as for contents that differ; the empty standard output and the
    // message tell the two apart.
    EXPECT_EQ(unanswered.status, 1);
    EXPECT_EQ(unanswered.out, "");
    EXPECT_EQ(unanswered.err, "通讯失败！请检查连线！\n");
    EXPECT_EQ(silent.port.requests.size(), 1) << "the read ends at the block without a reply";

    CliOnScriptedLine closed;
    closed.port.refuseOpen = true;
    const CliRun refused = closed.run({"diff", "host", fixture(kFullHost), "--json"});
    EXPECT_EQ(refused.status, 3);
    // Even with --json, a failed opening prints no document.
    EXPECT_EQ(refused.out, "");
    EXPECT_TRUE(closed.port.written.isEmpty());
}

TEST(CliDiff, InputThatCannotBeComparedSendsNothing)
{
    QTemporaryDir dir;
    const std::string odd = dir.filePath(QStringLiteral("odd.bin")).toStdString();
    QFile file(QString::fromStdString(odd));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(300, '\0'));
    // Closing flushes the 300 bytes to disk, so the program sees the full size when it opens the
    // file.
    file.close();
    const std::string missing = dir.filePath(QStringLiteral("missing.bin")).toStdString();
    const std::string receiver = fixture(receiverImage(0)), host = fixture(kFullHost);
    struct Refused {
        std::vector<std::string> arguments;
        std::string message; // standard error begins with it
    };
    // With two files the first one's size sets the kind: 2048 bytes for a host, 256 for a
    // receiver, and the second is the one refused. With "host" on either side the file must be
    // 2048 bytes. The 300-byte file fits neither kind, so its message gives both sizes. The
    // variable `host` is a saved file's path; the literal "host" is the live one.
    const Refused cases[] = {
        {{"diff", host, receiver},
         "打开文件失败！\n" + shown(receiver) + "\n文件大小为 256 字节，主机内容应为 2048 字节\n"},
        {{"diff", receiver, host},
         "打开文件失败！\n" + shown(host) + "\n文件大小为 2048 字节，分机内容应为 256 字节\n"},
        {{"diff", receiver, "host"},
         "打开文件失败！\n" + shown(receiver) + "\n文件大小为 256 字节，主机内容应为 2048 字节\n"},
        {{"diff", "host", odd},
         "打开文件失败！\n" + shown(odd) + "\n文件大小为 300 字节，主机内容应为 2048 字节，分机内容应为 256 字节\n"},
        {{"diff", missing, host}, "打开文件失败！\n" + shown(missing) + "\n"},
        {{"diff", "host", "host"}, "veluna-cli: diff: 两份内容中只能有一份是主机\n"},
        {{"diff", host}, "veluna-cli: 缺少新内容"},
    };
    for (const Refused &c : cases) {
        SCOPED_TRACE(joined(c.arguments));
        CliOnScriptedLine cli;
        // The line would answer a read, so a command that wrongly went ahead would not be hidden
        // by a silent port.
        hostHolds(cli, readMemoryFixture(kFullHost));
        const CliRun run = cli.run(c.arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test; text after the message is allowed.
        EXPECT_EQ(run.err.rfind(c.message, 0), 0u) << run.err;
        EXPECT_EQ(cli.port.openings, 0);
    }
}

} // namespace
} // namespace veluna::test
