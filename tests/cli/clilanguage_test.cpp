// veluna-cli as its own program: the language the locale gives, --lang over
// it, and a program that starts without Qt's own catalogue.
#include "cliprocess.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace veluna::test {
namespace {

constexpr char kChinese[] = "veluna-cli: 需要一个子命令\n加--help可看用法。\n";
constexpr char kEnglish[] = "veluna-cli: A subcommand is required\nRun with --help for more information.\n";

// The locale as QLocale::system() reads it (LC_ALL, then LC_MESSAGES, then
// LANG): English for an English one, Chinese for any other; --lang wins.
TEST(CliLanguage, TheLocaleChoosesAndLangOverridesIt)
{
    struct Row {
        const char *what;
        const char *all, *messages, *lang; // LC_ALL, LC_MESSAGES, LANG; "" unset
        QStringList asked;
        const char *said;
    };
    const Row rows[] = {
        {"the C locale", "", "", "C.UTF-8", {}, kChinese},
        {"nothing set", "", "", "", {}, kChinese},
        {"an English LANG", "", "", "en_US.UTF-8", {}, kEnglish},
        {"a British one", "", "", "en_GB.UTF-8", {}, kEnglish},
        {"a Chinese LANG", "", "", "zh_CN.UTF-8", {}, kChinese},
        {"another language", "", "", "de_DE.UTF-8", {}, kChinese},
        {"LC_MESSAGES over LANG", "", "en_US.UTF-8", "zh_CN.UTF-8", {}, kEnglish},
        {"LC_ALL over both", "C.UTF-8", "en_US.UTF-8", "en_US.UTF-8", {}, kChinese},
        {"--lang zh over an English locale", "", "", "en_US.UTF-8", {"--lang", "zh"}, kChinese},
        {"--lang en over the C locale", "C.UTF-8", "", "", {"--lang", "en"}, kEnglish},
        {"--lang=en after the command", "", "", "zh_CN.UTF-8", {"pager", "--lang=en"}, kEnglish},
    };
    CliProcess program;
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        program.variables = {{"LC_ALL", row.all}, {"LC_MESSAGES", row.messages}, {"LANG", row.lang}, {"LANGUAGE", ""}};
        const Ran ran = program.run(row.asked);
        EXPECT_EQ(ran.status, 2);
        EXPECT_EQ(ran.out, "");
        EXPECT_EQ(ran.err, QString::fromUtf8(row.said));
    }
}

// Without Qt's own catalogue the program works, its own texts as they are,
// and its log says once which files it missed.
TEST(CliLanguage, WithoutQtsOwnCatalogueItRunsAndSaysSoOnce)
{
    CliProcess program;
    const QString folder = program.file("bin");
    ASSERT_TRUE(QDir().mkpath(folder));
    program.program = folder + QStringLiteral("/veluna-cli");
    ASSERT_TRUE(QFile::copy(QStringLiteral(VELUNA_CLI_PROGRAM), program.program));
    QFile settings(folder + QStringLiteral("/qt.conf")); // where Qt looks for its catalogues
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write("[Paths]\nTranslations=/nonexistent/translations\n");
    settings.close();

    const Ran listed = program.run({"ports"});
    EXPECT_EQ(listed.status, 0);
    EXPECT_TRUE(listed.out.startsWith(QStringLiteral("COM1  "))) << listed.out.toStdString();
    EXPECT_EQ(listed.err, QStringLiteral("veluna-cli: 找不到翻译文件/nonexistent/translations/qtbase_zh_CN.qm、"
                                         "/nonexistent/translations/qtserialport_zh_CN.qm，它所译的文字照原文显示\n"));
    const Ran refused = program.run({});
    EXPECT_EQ(refused.status, 2);
    EXPECT_TRUE(refused.err.endsWith(QString::fromUtf8(kChinese))) << refused.err.toStdString();
    // English needs nothing of Qt's: nothing missed, nothing said.
    const Ran english = program.run({"--lang", "en", "ports"});
    EXPECT_EQ(english.status, 0);
    EXPECT_EQ(english.err, "");
}

} // namespace
} // namespace veluna::test
