// veluna-cli's commands on a scripted line: each command's arguments to the
// request on the wire and the printed outcome, each bad input to its
// message with nothing sent, the questions, the port that cannot open, and
// the files: names as the system's bytes, paths refused before the read, an
// image that could not be written.
#include "clirun.h"
#include "support/filepermissions.h"
#include "support/hexbytes.h"
#include "support/testfiles.h"

#include "line/frame.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace veluna::test {
namespace {

using namespace std::chrono_literals;

// One command line with the request it must put on the wire and the outcome it must print for the
// given reply.
struct Sent {
    std::vector<std::string> arguments;
    int command;
    // The payload without header, direction, command, length and checksum; frame::request() adds
    // those for the comparison.
    const char *payload; // hex
    // An empty string is a reply without payload, which is different from no reply: pager delete
    // takes it as success and table bind as a full memory.
    const char *reply;   // hex payload of the host's reply; nullptr: silent
    int status;
    const char *printed; // the outcome on standard output
};

// Numbers go out high byte first: table 300 is 01 2C. Address code 7 is filled with zeros to seven
// digits, one byte each, and pagers not given to table bind are FF, as are an empty initiator and
// --no-key2. Fractions are rounded with ties going to the even number: table 255.5 becomes 256 (01
// 00), interval 2.5 becomes 02. Without --interval, 闪烁 sends 0A, ten seconds. The repeater shares
// commands 3 and 7 with the tables and is told apart by its empty payload.
const Sent kSent[] = {
    {{"pager", "set", "3", "1234567", "--model", "数字新型", "--polarity", "正", "--rate", "512", "--tone", "音调2"},
     1, "00030004010102030405060701", "", 0, "设置传呼号成功！"},
    {{"pager", "set", "5", "7"}, 1, "00050002000000000000000700", "", 0, "设置传呼号成功！"},
    {{"pager", "set", "40", "7654321", "--model", "英文", "--rate", "2400", "--tone", "音调4"},
     1, "00280101000706050403020103", "", 0, "设置传呼号成功！"},
    {{"pager", "set", "3", "1234567"}, 1, "00030002000102030405060700", "09", 1, "返回数据长度错误"},
    {{"pager", "delete", "7"}, 4, "07", "", 0, "删除传呼号成功！"},
    {{"pager", "delete", "7"}, 4, "07", "01", 1, "无此传呼号！"},
    {{"table", "bind", "12", "5"}, 3, "00000C05FFFF", "A1B2C3", 0, "设置餐桌号成功！"},
    {{"table", "bind", "300", "1", "2", "3"}, 3, "00012C010203", "", 1, "接收器记忆区已经存满，无法写入！"},
    {{"table", "delete", "255.5"}, 7, "0100", "02", 1, "不存在此餐桌号码！！"},
    {{"table", "delete", "9"}, 7, "0009", "", 0, "删除餐桌号码成功！"},
    {{"receiver", "frequency", "315.0"}, 10, "04", "", 0, "接收器频率写入成功！"},
    {{"receiver", "frequency", "314.2", "--receiver", "12"}, 10, "000C", "", 0, "接收器频率写入成功！"},
    {{"receiver", "number", "5"}, 2, "05", "", 0, "设置接收器号码成功！"},
    {{"receiver", "init"}, 8, "", "", 0, "初始化接收器成功！"},
    {{"host", "init", "--yes"}, 9, "", "", 0, "初始化主机成功！"},
    {{"transmitter", "set", "430.225"}, 11, "41A5AA", "", 0, "发射机频率写入成功！"},
    {{"transmitter", "clear", "--yes"}, 11, "", "", 0, "发射机设置清除成功！"},
    {{"unit-type", "语音"}, 19, "00", "", 0, "信息机类型设为语音机！"},
    {{"unit-type", "数字"}, 19, "FF", "", 0, "信息机类型设为数字机！"},
    {{"display", "滚动", "--interval", "2.5"}, 12, "0102", "", 0, "显示屏设置成功！"},
    {{"display", "数字", "--interval", "30"}, 12, "001E", "", 0, "显示屏设置成功！"},
    {{"display", "闪烁", "--yes"}, 12, "000A", "", 0, "显示屏设置成功！"},
    {{"repeater", "write"}, 3, "", "A1B2C3", 0, "设置转发器成功！"},
    {{"repeater", "delete"}, 7, "", "00", 1, "转发器内容为空！"},
    {{"urgedish", "set", "4"}, 17, "04", "0102", 0, "设置催菜器号码成功！"},
    {{"urgedish", "delete", "4"}, 18, "04", "", 0, "删除催菜器号码成功！"},
    {{"prompts", "voice"}, 20, "0001030407", "", 0, "语音信息机中关于呼叫器的设置成功！"},
    {{"prompts", "voice", "--language", "英文发音", "--initiator", "", "--key1", "取消", "--no-key2", "--key3", "Callsfor"},
     20, "01FF00FF0F", "", 0, "语音信息机中关于呼叫器的设置成功！"},
    {{"prompts", "handheld", "table"}, 21, "00", "", 0, "设置成功！"},
    {{"prompts", "handheld", "pager", "服务台"}, 22, "02", "01", 1, "当前信息机类型为数字机，设置失败！"},
    {{"--port", "COM2", "pager", "delete", "1"}, 4, "01", "", 0, "删除传呼号成功！"},
};

// Runs each row on its own scripted line, with the default port unless the row names another. The
// expected frame is built by frame::request(), so this test pins the payloads, and the next one
// pins the framing with literal bytes.
TEST(CliCommands, ArgumentsGoOnTheWireAsTheWindowsSendThemAndTheOutcomeIsPrinted)
{
    for (const Sent &row : kSent) {
        SCOPED_TRACE(joined(row.arguments));
        CliOnScriptedLine cli;
        if (row.reply)
            cli.replyWith(hex(row.reply));
        const CliRun run = cli.run(row.arguments);
        // Fatal, since the next line indexes the first request; it also rules out a repeated
        // request.
        ASSERT_EQ(cli.port.requests.size(), 1) << run.err;
        EXPECT_EQ(cli.port.requests[0].toHex(' '), frame::request(std::uint8_t(row.command), hex(row.payload)).toHex(' '));
        EXPECT_EQ(run.status, row.status) << run.err;
        EXPECT_EQ(run.out, std::string(row.printed) + "\n");
    }
}

// After the header 55 55 aa come direction 01, command 01 and length 0d for the 13 payload bytes.
// These bytes from the direction on add up to 0x34, and the checksum cb is what is missing to
// 0xFF.
TEST(CliCommands, TheWorkedPagerFrameIsSentByteForByte)
{
    CliOnScriptedLine cli;
    cli.replyWith({});
    const CliRun run = cli.run({"pager", "set", "3", "1234567", "--model", "数字新型", "--polarity", "正", "--rate", "512",
                                "--tone", "音调2"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(cli.port.written.toHex(' '), QByteArray("55 55 aa 01 01 0d 00 03 00 04 01 01 02 03 04 05 06 07 01 cb"));
    EXPECT_EQ(cli.port.openedPort, 1); // COM1 by default
}

// No reply is scripted, so the command uses up its waiting periods. The time is what the scripted
// clock says was slept.
TEST(CliCommands, ASilentHostEndsWithTheTimeoutAfterTheWholeWait)
{
    struct Silent {
        std::vector<std::string> arguments;
        std::chrono::seconds wait;
        const char *printed;
    };
    // Clearing the transmitter waits twice as long as the others. The timeout text of host init
    // ends in one full-width mark where the other rows have two plain ones, and the comparison is
    // exact.
    const Silent rows[] = {
        {{"pager", "set", "3", "1234567"}, 3s, "超时没有返回数据!!"},
        {{"transmitter", "clear", "--yes"}, 6s, "超时没有返回数据!!"},
        {{"host", "init", "--yes"}, 3s, "超时没有返回数据！"},
        {{"table", "bind", "1", "1"}, 3s, "超时没有返回数据!!"},
    };
    for (const Silent &row : rows) {
        SCOPED_TRACE(joined(row.arguments));
        CliOnScriptedLine cli;
        const CliRun run = cli.run(row.arguments);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, std::string(row.printed) + "\n");
        // The lower bound catches a command that gives up early, the upper one a period too many;
        // the 100 ms leave room for short sleeps besides the periods.
        EXPECT_GE(cli.clock.slept(), row.wait);
        EXPECT_LT(cli.clock.slept(), row.wait + 100ms);
    }
}

struct Refused {
    std::vector<std::string> arguments;
    // A fragment to look for, not the whole text: some rows give just the option, the field's
    // label or the program's name.
    const char *message; // on standard error
};

// Most rows sit just past a limit or give text where a number belongs. 433.92 MHz is 34713.6 steps
// of 12.5 kHz and fails as no multiple, while 500.0125 MHz is exactly 40001 steps and so fails by
// the range alone. "nan" matters because it parses as a floating-point number yet compares false
// with both ends of a range. "数字" is a unit type but no pager model, so a shortened model name is
// refused too.
const Refused kRefused[] = {
    {{"pager", "set", "41", "1234567"}, "传呼号必须为1-40的数字！"},
    {{"pager", "set", "x", "1234567"}, "传呼号必须为1-40的数字！"},
    {{"pager", "set", "3", "12345678"}, "地址码应为7位数字！"},
    {{"pager", "set", "3", "12a"}, "地址码应为7位数字！"},
    {{"pager", "set", "3", "1234567", "--model", "数字"}, "--model"},
    {{"pager", "set", "3", "1234567", "--tone", "音调5"}, "--tone"},
    {{"pager", "delete", "0"}, "传呼号必须为1-40的数字！"},
    {{"pager", "delete", "nan"}, "传呼号必须为1-40的数字！"},
    {{"table", "bind", "0", "1"}, "餐桌号必须为1-65535的数字！"},
    {{"table", "bind", "a", "1"}, "餐桌号只能为数字！"},
    {{"table", "bind", "1", "200"}, "传呼号必须为1-199的数字！"},
    {{"table", "bind", "1", "1", "2", "3", "4"}, "veluna-cli:"},
    {{"table", "delete", "x"}, "餐桌号码只能为数字！"},
    {{"table", "delete", "65536"}, "餐桌号码必须为1-65535的数字！"},
    {{"receiver", "frequency", "316"}, "频率："},
    {{"receiver", "frequency", "315.0", "--receiver", "81"}, "接收器号码必须为1-80的数字！"},
    {{"receiver", "number", "0"}, "接收器号码必须为01-80的数字！"},
    {{"transmitter", "set", "433.92"}, "频率值必须为12.5K的倍数！"},
    {{"transmitter", "set", "500.0125"}, "频率值应在100到500之间！"},
    {{"transmitter", "set", "abc"}, "频率值里不能输入非法数值!"},
    {{"transmitter", "set", " "}, "频率值里不能输入非法数值!"},
    {{"unit-type", "模拟"}, "类型："},
    {{"display", "闪烁", "--interval", "31"}, "间隔时间必须在2-30秒之间！"},
    {{"display", "闪烁", "--interval", "x"}, "显示的间隔时间必须为数字！"},
    {{"urgedish", "set", "10"}, "催菜器号码必须为1-9的数字！"},
    {{"prompts", "voice", "--key2", "加水", "--no-key2"}, "--no-key2"},
    {{"prompts", "handheld", "kitchen"}, "方式："},
    {{}, "veluna-cli:"},
    {{"pager"}, "veluna-cli:"},
    {{"teleport"}, "veluna-cli:"},
};

// The host would answer well here, so a request that slipped through would show as status 0 and as
// written bytes rather than as a timeout.
TEST(CliCommands, BadInputGetsTheFieldsOwnMessageStatusTwoAndNothingSent)
{
    for (const Refused &row : kRefused) {
        SCOPED_TRACE(joined(row.arguments));
        CliOnScriptedLine cli;
        cli.replyWith({});
        const CliRun run = cli.run(row.arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_TRUE(cli.port.written.isEmpty());
        EXPECT_NE(run.err.find(row.message), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
    }
}

// In English the same bytes go out; the outcome, a field's refusal and a
// question are the catalogue's, with the statuses of the Chinese interface.
TEST(CliCommands, InEnglishTheOutcomeRefusalAndQuestionAreEnglishAndTheBytesTheSame)
{
    // The model keeps its Chinese spelling in both runs, so the English interface has to accept it
    // as well.
    const std::vector<std::string> written{"pager", "set", "3", "1234567", "--model", "数字新型", "--rate", "512"};
    std::vector<QByteArray> requests;
    // The empty list is the default interface, whose outcome is Chinese; the other puts --lang en
    // in front of the same words.
    for (const std::vector<std::string> &language : {std::vector<std::string>{}, {"--lang", "en"}}) {
        CliOnScriptedLine cli;
        cli.replyWith({});
        std::vector<std::string> arguments = language;
        arguments.insert(arguments.end(), written.begin(), written.end());
        const CliRun run = cli.run(arguments);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.out, language.empty() ? "设置传呼号成功！\n" : "Pager written!\n");
        requests.push_back(cli.port.written);
    }
    // The two runs had separate scripted lines, so this compares whole transmissions, preamble and
    // checksum included.
    EXPECT_EQ(requests[0].toHex(' '), requests[1].toHex(' '));

    // Both commands below stop before sending, so they can share one line and one check of the
    // port at the end.
    CliOnScriptedLine cli;
    const CliRun refused = cli.run({"--lang", "en", "pager", "set", "41", "1234567"});
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.err, "The pager number must be a number from 1 to 40!\n");
    const CliRun unanswered = cli.run({"--lang", "en", "host", "init"});
    EXPECT_EQ(unanswered.status, 2);
    // Compared as a whole: the question is shown even with no terminal to answer on, and the
    // reason for stopping follows on a line of its own.
    EXPECT_EQ(unanswered.err,
              "Warning!: This erases everything the host holds!\nPress OK to go on, otherwise Cancel.\n"
              "veluna-cli: no terminal to answer on; nothing sent (--yes answers it)\n");
    EXPECT_TRUE(cli.port.written.isEmpty());
}

// A --port text that names no port: one line naming the text and what is
// wrong with it, status 2, no port opened; in either language.
TEST(CliCommands, ABadPortTextIsOneLineNamingItWithStatusTwoAndNothingOpened)
{
    struct Row {
        std::vector<std::string> language; // the interface asked for, if any
        const char *text;
        const char *line;
    };
    const std::vector<std::string> english{"--lang", "en"};
    // The texts fail at different stages: a known scheme without a usable port number, an IPv6
    // bracket left open, a COM number outside 1 to 9, and text of no known form. COM10 is told the
    // range, whereas COMX gets the list of forms. The last row also spells the language option
    // with an equals sign.
    const Row rows[] = {
        {{}, "tcp://host", "端口“tcp://host”：主机后面缺少端口号"},
        {{}, "tcp://host:0", "端口“tcp://host:0”：端口号“0”无效（1至65535）"},
        {{}, "tcp://host:99999", "端口“tcp://host:99999”：端口号“99999”无效（1至65535）"},
        {{}, "tcp://[::1", "端口“tcp://[::1”：IPv6地址前有“[”，后面缺少“]”"},
        {{}, "rfc2217://127.0.0.1", "端口“rfc2217://127.0.0.1”：主机后面缺少端口号"},
        {{}, "COM0", "端口“COM0”：COM端口是COM1至COM9"},
        {{}, "COM10", "端口“COM10”：COM端口是COM1至COM9"},
        {{}, "COMX", "端口“COMX”：端口可以是COM1至COM9、设备路径、tcp://主机:端口或rfc2217://主机:端口"},
        {{}, "dev/ttyUSB0", "端口“dev/ttyUSB0”：端口可以是COM1至COM9、设备路径、tcp://主机:端口或rfc2217://主机:端口"},
        {english, "tcp://host", "port \"tcp://host\": missing port number after the host"},
        {english, "tcp://host:0", "port \"tcp://host:0\": bad port number \"0\" (1 to 65535)"},
        {english, "tcp://[::1", "port \"tcp://[::1\": '[' without ']' around the IPv6 address"},
        {english, "COM10", "port \"COM10\": COM ports are COM1 to COM9"},
        {{"--lang=en"}, "dev/ttyUSB0",
         "port \"dev/ttyUSB0\": a port is COM1 to COM9, a device path, tcp://HOST:PORT or rfc2217://HOST:PORT"},
    };
    // The same text in VELUNA_COM1 (blanks around it trimmed) is judged the
    // same way, with the same status.
    const struct {
        // Where the text came from, which is also how the message begins, so the user learns
        // whether to correct the option or the variable.
        const char *what;
        bool inVariable;
    } ways[] = {{"--port", false}, {"VELUNA_COM1", true}};
    for (const Row &row : rows) {
        for (const auto &way : ways) {
            SCOPED_TRACE(std::string(way.what) + " " + row.text);
            // A writing and a reading command, since the port text must be judged before either
            // does its own work.
            for (const std::vector<std::string> &command :
                 {std::vector<std::string>{"pager", "set", "3", "1234567"}, {"read", "host", "-o", "/tmp/never-written.bin"}}) {
                CliOnScriptedLine cli;
                cli.replyWith({});
                std::vector<std::string> arguments = row.language;
                // For the variable the option names COM1, which is valid in itself, so the bad
                // text is reached through VELUNA_COM1.
                arguments.insert(arguments.end(), {"--port", way.inVariable ? "COM1" : row.text});
                if (way.inVariable)
                    qputenv("VELUNA_COM1", QByteArray(" \t") + row.text + "  ");
                arguments.insert(arguments.end(), command.begin(), command.end());
                const CliRun run = cli.run(arguments);
                // Removed straight after the run, before any check, so that the variable cannot
                // leak into the next row or another test.
                qunsetenv("VELUNA_COM1");
                EXPECT_EQ(run.status, 2);
                // The expected line quotes the text without the blanks put around it in the
                // variable, which proves the trimming.
                EXPECT_EQ(run.err, std::string("veluna-cli: ") + way.what + ": " + row.line + "\n");
                EXPECT_EQ(run.out, "");
                // Counting openings says more than the written bytes: a port opened and closed
                // again without a write would leave those empty.
                EXPECT_EQ(cli.port.openings, 0);
                EXPECT_TRUE(cli.port.written.isEmpty());
            }
        }
    }
}

// A request that cannot be made (a receiver number that is no number) ends
// in the command's own failure, nothing sent.
TEST(CliCommands, ARequestThatCannotBeMadeEndsInTheCommandsFailureWithNothingSent)
{
    CliOnScriptedLine cli;
    const CliRun run = cli.run({"receiver", "frequency", "315.0", "--receiver", "abc"});
    // Unlike receiver 81, which gets a range message on standard error, "abc" passes the argument
    // checks and fails when the request is made. Its text is therefore an outcome on standard
    // output, though the status is still 2.
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(cli.port.written.isEmpty());
    EXPECT_EQ(run.out, "接收器频率写入失败!\n");
}

TEST(CliCommands, QuestionsAreAskedOnTheTerminalAndUnansweredOnesSendNothing)
{
    struct Asked {
        std::vector<std::string> arguments;
        // Whether standard input counts as a terminal; without one the question is shown but
        // cannot be answered.
        bool terminal;
        // What is typed, line end included. An empty string is the end of input, while "\n" is an
        // empty line and so an answer.
        const char *answer;
        bool sent;
        const char *question; // shown on standard error
    };
    // "y", "yes" and the button's own word 确定 agree. An empty line agrees to the display's default
    // interval. --yes sends without a terminal, and the question is still shown. Setting an empty
    // transmitter frequency asks what clearing asks, because it would do the same.
    const Asked rows[] = {
        {{"host", "init"}, false, "", false, "执行此操作将清除主机内存储的所有信息！！"},
        {{"host", "init"}, true, "y\n", true, "执行此操作将清除主机内存储的所有信息！！"},
        {{"host", "init"}, true, "确定\n", true, "注意！！"},
        {{"host", "init"}, true, "n\n", false, "注意！！"},
        {{"host", "init"}, true, "", false, "注意！！"},
        {{"transmitter", "clear"}, false, "", false, "不输入发射机频率值，将清除系统中对发射机的设置！"},
        {{"transmitter", "clear"}, true, "yes\n", true, "是否继续？"},
        {{"transmitter", "set", ""}, false, "", false, "是否继续？"},
        {{"display", "滚动"}, false, "", false, "滚动显示方式的默认间隔时间为5秒"},
        {{"display", "滚动"}, true, "\n", true, "滚动显示方式的默认间隔时间为5秒"},
        {{"display", "滚动", "--yes"}, false, "", true, "滚动显示方式的默认间隔时间为5秒"},
    };
    for (const Asked &row : rows) {
        SCOPED_TRACE(joined(row.arguments) + " / " + row.answer);
        CliOnScriptedLine cli;
        cli.replyWith({});
        const CliRun run = cli.run(row.arguments, {.terminal = row.terminal, .input = row.answer});
        EXPECT_EQ(!cli.port.written.isEmpty(), row.sent);
        // Declining and not answering both give 2, the status of bad input, because in either case
        // nothing reached the host.
        EXPECT_EQ(run.status, row.sent ? 0 : 2);
        EXPECT_NE(run.err.find(row.question), std::string::npos) << run.err;
    }
}

// The end of input at a question (Ctrl-D) is no answer, and the question's
// line is ended, so that nothing runs on from it.
TEST(CliCommands, NoAnswerAtAQuestionEndsItsLine)
{
    CliOnScriptedLine cli;
    const CliRun run = cli.run({"host", "init"}, {.terminal = true, .input = ""});
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(cli.port.written.isEmpty());
    // The prompt itself ends in "? " with the cursor behind it. The newline must come from the
    // program, as the end of input brings none.
    EXPECT_TRUE(run.err.ends_with("取消(n)? \n")) << run.err;
}

TEST(CliCommands, TheNoticeIsShownWhileTheHostWaitsForAKey)
{
    // The notice belongs to commands that need a key pressed on a device. Deleting a pager needs
    // none, and its empty text demands silence on standard error.
    const std::pair<std::vector<std::string>, const char *> rows[] = {
        {{"table", "bind", "1", "1"}, "请按呼叫器的服务键! ……4秒钟后自动返回……\n"},
        {{"repeater", "write"}, "请按呼叫器的服务键! ……4秒钟后自动返回……\n"},
        {{"urgedish", "set", "1"}, "请按催菜器的任意键加#键 ……4秒钟后自动返回……\n"},
        {{"pager", "delete", "1"}, ""},
    };
    for (const auto &[arguments, notice] : rows) {
        SCOPED_TRACE(joined(arguments));
        CliOnScriptedLine cli;
        const CliRun run = cli.run(arguments);
        // No reply is scripted, so these runs time out. The timeout text goes to standard output,
        // which leaves the notice as the whole of standard error.
        EXPECT_EQ(run.err, notice);
    }
}

TEST(CliCommands, ABadChecksumIsReportedOnStandardErrorOnceAPeriod)
{
    CliOnScriptedLine cli;
    QByteArray bad = frame::reply(1);
    // Inverting all bits of the last byte makes a checksum that is sure to differ, while the frame
    // stays complete and well formed.
    bad[bad.size() - 1] = char(bad.back() ^ 0xFF);
    // Both bad frames arrive within the first one-second period and so must give one message
    // between them. The good reply at 1500 ms falls into the second period, inside the three
    // seconds this command waits, so the command still succeeds.
    cli.port.onRequest = [&cli, bad](const QByteArray &) {
        cli.port.arriveAfter(100ms, bad + bad);
        cli.port.arriveAfter(1500ms, frame::reply(1));
    };
    const CliRun run = cli.run({"pager", "set", "3", "1234567"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "CRC校验错误\n");
    EXPECT_EQ(run.out, "设置传呼号成功！\n");
}

// An image file that could not be written is told before the read: status
// 2, the port not opened, nothing left behind.
TEST(CliCommands, AReadToAPathThatCannotBeWrittenSendsNothing)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("folder"));
    QDir().mkdir(folder);
    const QString fifo = dir.filePath(QStringLiteral("image.fifo"));
    // A FIFO is a trap for a careless check: opening one for writing blocks until a reader comes,
    // and replacing it would leave a regular file in its place.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    // A link is written through: one into a missing folder cannot be.
    const QString link = dir.filePath(QStringLiteral("link.bin"));
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("missing/host.bin")), link));
    // A file this user may not write (root too, without its override).
    const QString readOnly = dir.filePath(QStringLiteral("read-only.bin"));
    // The content is written before the write permission is taken away; it is compared at the end.
    putFile(readOnly, "old");
    QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    const std::pair<QString, const char *> rows[] = {
        {folder, "文件名指向一个目录"},
        {dir.filePath(QStringLiteral("missing/host.bin")), "此文件或目录不存在"},
        {fifo, "不是普通文件"},
        {QString(), "此文件或目录不存在"},
        {link, "此文件或目录不存在"},
        {readOnly, "权限被拒绝"},
    };
    for (const auto &[target, reason] : rows) {
        SCOPED_TRACE(target.toStdString());
        CliOnScriptedLine cli;
        // A block the read would accept, so a run that wrongly went ahead would not be stopped by
        // a silent host.
        cli.replyWith(QByteArray(128, '\xFF'));
        CliRun run;
        {
            // Holds for the inner block only, around the run. The checks and the next row have the
            // test's usual rights again, also when the row is skipped.
            PermissionsApply permissions;
            if (!permissions.applies() && target == readOnly)
                continue; // root without a way to give up its override
            run = cli.run({"read", "internal", "-o", target.toStdString()});
        }
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(cli.port.openings, 0);
        EXPECT_TRUE(cli.port.written.isEmpty());
        EXPECT_EQ(run.out, "");
        // rfind() with start 0 can match at the beginning alone, so this says that standard error
        // starts with the failure; the reason may follow anywhere.
        EXPECT_EQ(run.err.rfind("保存分机内容失败！\n", 0), 0) << run.err;
        EXPECT_NE(run.err.find(reason), std::string::npos) << run.err;
    }
    // QDir::System is needed to list the FIFO and the dangling link, and QDir::Hidden would show a
    // temporary file with a leading dot. The names come sorted.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList({QStringLiteral("folder"), QStringLiteral("image.fifo"), QStringLiteral("link.bin"),
                           QStringLiteral("read-only.bin")}));
    EXPECT_FALSE(QFileInfo(fifo).isFile());
    EXPECT_EQ(fileContents(readOnly), "old");
}

// A read whose image could not be written after all (a file-size limit
// met part way, as a full disk) is no success: status 1, the old file whole.
TEST(CliCommands, AReadWhoseImageIsNotWrittenIsNoSuccess)
{
    QTemporaryDir dir;
    const QString image = dir.filePath(QStringLiteral("host.bin"));
    // Old content of an image's full size, in a byte that the scripted host does not send, so a
    // partial overwrite would show.
    putFile(image, QByteArray(2048, '\x5A'));
    CliOnScriptedLine cli;
    cli.replyWith(QByteArray(128, '\xFF'));
    // By default SIGXFSZ ends the process. Ignored, it lets the write past the limit fail with
    // EFBIG, which the program can report.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit cut = saved;
    // The image has 2048 bytes, so 1000 stops the write part way. Only the soft limit is lowered,
    // and that can be raised again without privileges.
    cut.rlim_cur = 1000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &cut), 0);
    const CliRun run = cli.run({"read", "host", "-o", image.toStdString()});
    // Limit and handler are put back before the checks, so that nothing the test itself writes
    // meets them.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
    // Not 2 as for a path refused beforehand: here the host was read and the work failed
    // afterwards.
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "读取主机内容成功！\n") << "the read itself went well";
    EXPECT_EQ(run.err.rfind("保存主机内容失败！\n", 0), 0) << run.err;
    // The system's own text for EFBIG, passed on behind the program's message.
    EXPECT_NE(run.err.find("File too large"), std::string::npos) << run.err;
    EXPECT_EQ(fileContents(image), QByteArray(2048, '\x5A'));
    // Hidden files are listed too, so a temporary file left by the failed write would be found.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("host.bin")});
}

// Names are the system's bytes: one that is not UTF-8 names its own file in
// every command, never one with U+FFFD in its place.
TEST(CliCommands, AFileNameThatIsNotUtf8ReachesTheFileSystemUnchanged)
{
    QTemporaryDir dir;
    const std::string folder = QFile::encodeName(dir.path()).toStdString() + "/";
    // Neither 0xB4 nor 0xAB can begin a UTF-8 character, so a lossy decoding turns each of them
    // into U+FFFD, three bytes apiece in the next name.
    const std::string image = folder + "\xB4\xAB-out.bin";
    const std::string replaced = folder + "\xEF\xBF\xBD\xEF\xBF\xBD-out.bin"; // what a lossy decoding names
    const std::string list = folder + "\xC4\xFA\xBA\xC3.csv";               // 您好 in GB18030
    // Uses the system calls directly, because a name that went through QString could be changed by
    // the very conversion under test.
    const auto put = [](const std::string &name, const QByteArray &bytes) {
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ASSERT_GE(fd, 0) << name;
        ASSERT_EQ(::write(fd, bytes.constData(), std::size_t(bytes.size())), bytes.size());
        ::close(fd);
    };
    // Opens by the raw bytes as well and hands the descriptor to QFile, which closes it. A missing
    // file gives a text that equals no expected content.
    const auto contents = [](const std::string &name) {
        QFile file;
        const int fd = ::open(name.c_str(), O_RDONLY);
        if (fd < 0 || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
            return QByteArray("(missing)");
        return file.readAll();
    };
    // A decoy under the wrongly decoded name: a command that mixed the two up would overwrite it,
    // and the check after the read would notice.
    put(replaced, "another file");
    put(list, "1,1234567\n");

    CliOnScriptedLine cli;
    cli.replyWith(QByteArray(128, '\x11'));
    const CliRun read = cli.run({"read", "host", "-o", image});
    EXPECT_EQ(read.status, 0) << read.err;
    // Sixteen replies of 128 bytes make up the 2048 of a host image.
    EXPECT_EQ(contents(image), QByteArray(2048, '\x11'));
    EXPECT_EQ(contents(replaced), "another file");

    // The file was taken: an import asks first (and is left unanswered), a
    // restore of these bytes names the items their commands refuse.
    const struct {
        std::vector<std::string> arguments;
        int status;
        const char *says; // on standard error, if anything
    } rows[] = {
        {{"show", image, "发射机频率"}, 0, nullptr},
        {{"hex", image}, 0, nullptr},
        {{"restore", image}, 2, "以下 41 项不能写入主机"},
        {{"pager", "import", list}, 2, "没有可回答的终端"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(joined(row.arguments));
        CliOnScriptedLine again;
        const CliRun run = again.run(row.arguments);
        EXPECT_EQ(run.status, row.status) << run.err;
        // A wrong name would end in this message about opening the file, so its absence is checked
        // besides the status: two of the rows expect status 2 for other reasons.
        EXPECT_EQ(run.err.find("打开文件失败"), std::string::npos) << run.err;
        if (row.says)
            EXPECT_NE(run.err.find(row.says), std::string::npos) << run.err;
        EXPECT_TRUE(again.port.written.isEmpty());
    }
}

// A receiver image is no host image: restore refuses it with nothing sent.
// An image that is no host image to write: a receiver's, or bytes whose
// items their commands would refuse. Named, status 2, nothing sent.
TEST(CliCommands, ARestoreOfAnImageNoHostHoldsSendsNothing)
{
    QTemporaryDir dir;
    const QByteArray random = randomBytes(2048, 11);
    const struct {
        const char *what;
        QByteArray image;
        // For the random image just the opening words are given, as the number of refused items
        // depends on the bytes.
        const char *err; // standard error begins with it
    } rows[] = {
        {"a receiver's image", QByteArray(256, '\xFF'), "此文件是接收机内容，不能恢复到主机！\n"},
        {"all zero", QByteArray(2048, 0), "以下 1 项不能写入主机，没有写入任何内容：\n    显示屏：间隔时间必须在2-30秒之间！\n"},
        {"random bytes", random, "以下 "},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        const QString image = dir.filePath(QString::fromUtf8(row.what) + ".bin");
        putFile(image, row.image);
        CliOnScriptedLine cli;
        cli.replyWith({});
        // With --yes the question is answered in advance, so status 2 can only come from the
        // image.
        const CliRun run = cli.run({"restore", image.toStdString(), "--yes"});
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err.rfind(row.err, 0), 0u) << run.err;
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(cli.port.openings, 0);
        EXPECT_TRUE(cli.port.written.isEmpty());
    }
}

// The log's lines on a terminal: each on a line of its own, never run on
// from the progress bar drawn before it.
TEST(CliCommands, LogLinesNeverRunOnFromTheProgressBar)
{
    QTemporaryDir dir;
    const QString list = dir.filePath(QStringLiteral("pagers.csv"));
    putFile(list, "1,1234567\n2,7654321\n3,1111111\n");
    const struct {
        const char *what;
        std::vector<std::string> arguments;
    } rows[] = {
        {"the port goes away in a read", {"read", "host", "-o", dir.filePath(QStringLiteral("host.bin")).toStdString()}},
        {"every write of an import fails", {"pager", "import", list.toStdString(), "--yes"}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        CliOnScriptedLine cli;
        // In the frame, byte 4 is the command and byte 6 the first payload byte. Command 13 gets
        // blocks of 128 bytes until a request whose payload starts with 2, where the port goes
        // away with progress already shown. Other commands get the payload 09, which the pager
        // write rejects as a wrong length, so the whole import fails.
        cli.port.onRequest = [&cli](const QByteArray &request) {
            if (request[4] == 13 && request[6] == 2)
                cli.port.gone = true;
            else
                cli.port.arriveAfter(100ms, frame::reply(std::uint8_t(request[4]), request[4] == 13 ? QByteArray(128, '\xFF') : QByteArray("\x09")));
        };
        // Standard error plays a terminal, so that the progress bar is drawn, and the log goes to
        // it as well; the fault needs both to show.
        const CliRun run = cli.run(row.arguments, {.errorTerminal = true, .logged = true});
        EXPECT_EQ(run.status, 1);
        // Without at least one log line the loop below would check nothing.
        ASSERT_NE(run.err.find("veluna-cli: "), std::string::npos) << run.err;
        // Each log line must stand at the very start, after a newline, or after the four
        // characters that return to the first column and erase the line, as is done to the bar. On
        // failure, the surrounding text is shown.
        for (std::size_t at = run.err.find("veluna-cli: "); at != std::string::npos; at = run.err.find("veluna-cli: ", at + 1))
            EXPECT_TRUE(at == 0 || run.err[at - 1] == '\n' || run.err.compare(at - 4, 4, "\r\033[K") == 0)
                << run.err.substr(at >= 60 ? at - 60 : 0, 120);
    }
}

// A result that never reached standard output is no success.
TEST(CliCommands, AResultThatCannotBeWrittenOutIsNoSuccess)
{
    QTemporaryDir dir;
    const QString image = dir.filePath(QStringLiteral("host.bin"));
    putFile(image, QByteArray(2048, '\xFF'));
    // Four sources of output: a table, a dump, a command's outcome and the version, which takes
    // neither file nor port.
    const std::vector<std::string> rows[] = {
        {"show", image.toStdString(), "pagers", "--csv"},
        {"hex", image.toStdString()},
        {"pager", "set", "3", "1234567"},
        {"--version"},
    };
    for (const auto &arguments : rows) {
        SCOPED_TRACE(joined(arguments));
        CliOnScriptedLine cli;
        cli.replyWith({});
        const CliRun run = cli.run(arguments, {.outputFails = true});
        // The pager request is answered well, so without the output failure its status would be 0.
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.err.find("无法写入标准输出"), std::string::npos) << run.err;
    }
}

TEST(CliCommands, APortThatCannotBeOpenedGivesStatusThreeAndSendsNothing)
{
    for (const std::vector<std::string> &arguments :
         {std::vector<std::string>{"pager", "delete", "1"}, {"read", "host", "-o", "/tmp/never-written.bin"},
          {"host", "init", "--yes"}}) {
        SCOPED_TRACE(joined(arguments));
        CliOnScriptedLine cli;
        // The arguments are valid and the port alone fails, which has its own status: 1 stands for
        // a failed exchange and 2 for input that was refused.
        cli.port.refuseOpen = true;
        const CliRun run = cli.run(arguments);
        EXPECT_EQ(run.status, 3);
        EXPECT_TRUE(cli.port.written.isEmpty());
        EXPECT_EQ(run.out, "");
    }
}

// Help asked for goes to standard output with status 0, as GNU programs
// print it, so that it pages and greps; the usage after a mistake stays on
// standard error with status 2.
TEST(CliCommands, HelpAskedForGoesToStandardOutputAndTheUsageAfterAMistakeToStandardError)
{
    CliOnScriptedLine cli;
    // Covers the long and the short option, at the top and below a command. "pager set" lacks its
    // required arguments here, yet help must come before that complaint.
    for (const std::vector<std::string> &asked : {std::vector<std::string>{"--help"}, {"-h"}, {"--help-all"},
                                                  {"pager", "set", "--help"}, {"prompts", "voice", "-h"}}) {
        SCOPED_TRACE(joined(asked));
        const CliRun help = cli.run(asked);
        EXPECT_EQ(help.status, 0);
        EXPECT_EQ(help.err, "");
        EXPECT_NE(help.out.find("用法：veluna-cli"), std::string::npos) << help.out;
    }
    const CliRun help = cli.run({"pager", "set", "--help"});
    EXPECT_NE(help.out.find("--polarity"), std::string::npos) << help.out;
    // The address code is left out, so the usage hint follows the mistake in place of the full
    // help.
    const CliRun mistake = cli.run({"pager", "set", "3"});
    EXPECT_EQ(mistake.status, 2);
    EXPECT_EQ(mistake.out, "");
    EXPECT_EQ(mistake.err, "veluna-cli: 缺少地址码\n加--help可看用法。\n");
    const CliRun version = cli.run({"--version"});
    EXPECT_EQ(version.status, 0);
    // VELUNA_VERSION is a string literal, joined to its neighbours when compiled.
    EXPECT_EQ(version.out, "veluna-cli " VELUNA_VERSION "\n");
    EXPECT_TRUE(cli.port.written.isEmpty());
}

// --help-all holds the help of every command, the ones under a command too
// (the manual page is checked against it).
TEST(CliCommands, HelpAllShowsTheOptionsOfCommandsUnderCommands)
{
    CliOnScriptedLine cli;
    const CliRun help = cli.run({"--help-all"});
    EXPECT_EQ(help.status, 0);
    // The options are picked from different commands, nested ones like "prompts voice" included,
    // together with the program's own --lang.
    for (const char *option : {"--model", "--polarity", "--rate", "--tone", "--receiver", "--language", "--initiator",
                               "--key1", "--no-key3", "--interval", "--output", "--csv", "--lang"})
        EXPECT_NE(help.out.find(option), std::string::npos) << option;
    // A positional value's description, to show that more than the options is listed.
    EXPECT_NE(help.out.find("传呼号，1至40"), std::string::npos) << help.out;
}

// CLI11's own words are the interface's: its headings and labels, and its
// errors reworded by kind, each with status 2 and nothing sent.
TEST(CliCommands, TheCommandLinesOwnWordsAreInTheInterfacesLanguage)
{
    CliOnScriptedLine cli;
    const CliRun chinese = cli.run({"pager", "set", "--help"});
    // The spaces are part of the check: descriptions start after 30 columns, with a Chinese
    // character counted as two. "传呼号 文本 必填" takes 16 columns after the indent of two, so 12 spaces
    // follow.
    for (const char *words : {"用法：veluna-cli pager set [选项] 传呼号 地址码\n", "\n参数：\n", "\n选项：\n",
                              "  传呼号 文本 必填            传呼号，1至40\n",
                              "  -h,--help                   显示此帮助并退出\n", "  --model 文本:{数字标准,"})
        EXPECT_NE(chinese.out.find(words), std::string::npos) << words << "\n" << chinese.out;
    const CliRun english = cli.run({"--lang", "en", "pager", "set", "--help"});
    for (const char *words : {"Usage: veluna-cli pager set [OPTIONS] N ADDRESS\n", "\nPositionals:\n", "\nOptions:\n",
                              "  N TEXT REQUIRED             pager number, 1 to 40\n",
                              "  -h,--help                   Print this help message and exit\n",
                              "write pager N with its address code (command 1)\n"})
        EXPECT_NE(english.out.find(words), std::string::npos) << words << "\n" << english.out;
    EXPECT_NE(cli.run({"--help"}).out.find("\n子命令：\n  ports                       COM1至COM8："),
              std::string::npos);
    // The language is given after --help and must still decide the words of the help.
    EXPECT_NE(cli.run({"--help", "--lang", "en"}).out.find("\nSubcommands:\n  ports "), std::string::npos);

    struct Row {
        std::vector<std::string> arguments;
        const char *chinese;
        const char *english; // null: the row is the default interface's only
    };
    // One row for each kind of mistake: a missing command, file or value, a word outside its list,
    // too many values, unexpected arguments and options that exclude each other. English has a
    // singular and a plural form for unexpected arguments, where Chinese uses one wording. For
    // "ports a b" the leftovers are expected as "b a".
    const Row rows[] = {
        {{}, "需要一个子命令", "A subcommand is required"},
        {{"pager"}, "需要一个子命令", "A subcommand is required"},
        {{"show"}, "缺少文件", "FILE is required"},
        {{"pager", "set", "3", "1", "--model", "X"}, "--model：X不在{数字标准,数字新型,中文字符,英文}之中",
         "--model: X not in {Digital,Digital new,Chinese,English}"},
        {{"--port"}, "--port：缺少1个值（文本）", "--port: 1 required TEXT missing"},
        {{"table", "bind", "1", "2", "3", "4", "5"}, "传呼号：最多3个，却给了4个", "PAGER: At Most 3 required but received 4"},
        {{"pager", "delete", "1", "2"}, "多余的参数：2", "The following argument was not expected: 2"},
        {{"ports", "a", "b"}, "多余的参数：b a", "The following arguments were not expected: b a"},
        {{"show", "f", "--csv", "--json"}, "--csv不能与--json同用", "--csv excludes --json"},
        // --lang fr asks for no language the program knows: the locale's.
        {{"--lang", "fr", "ports"}, "--lang：fr不在{zh,en}之中", nullptr},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(joined(row.arguments));
        const CliRun inChinese = cli.run(row.arguments);
        EXPECT_EQ(inChinese.status, 2);
        EXPECT_EQ(inChinese.err, std::string("veluna-cli: ") + row.chinese + "\n加--help可看用法。\n");
        // Adding --lang en to the row that asks for "fr" would test a different command line.
        if (!row.english)
            continue;
        std::vector<std::string> arguments = row.arguments;
        // Put in front, so the row's own words stay together in their order. For the empty row the
        // language option is then all there is, and a subcommand is still required.
        arguments.insert(arguments.begin(), {"--lang", "en"});
        const CliRun inEnglish = cli.run(arguments);
        EXPECT_EQ(inEnglish.status, 2);
        EXPECT_EQ(inEnglish.err, std::string("veluna-cli: ") + row.english + "\nRun with --help for more information.\n");
        EXPECT_EQ(inEnglish.out, "");
    }
    // Asked once after all the rows, since none of these mistakes may reach the port.
    EXPECT_TRUE(cli.port.written.isEmpty());
}

} // namespace
} // namespace veluna::test
