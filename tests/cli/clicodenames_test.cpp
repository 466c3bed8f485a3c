// Every host code on the command line by its Chinese name and by its
// English one, in either interface: the same bytes on the line; a wrong
// word refused with the choices in the interface's language.
#include "clirun.h"

#include "common/codetables.h"
#include "core/texts/codenames.h"
#include "core/texts/language.h"

#include <gtest/gtest.h>

namespace veluna::test {
namespace {

// A command whose one list value is given by name: before it, the option
// (none: a positional value), after it.
struct CodeArgument {
    // The words up to the option or, where there is none, up to the value itself, so "display"
    // alone is followed directly by the name.
    std::vector<std::string> command;
    const char *option;
    CodeNames names;
    // Here "--yes" for the display rows: no interval is given, so the command asks about its
    // default one, and without a terminal to answer on nothing would be sent.
    std::vector<std::string> after = {};
};
// The display command stands here twice because its one argument takes names from two lists, the
// display modes and the unit types.
const CodeArgument kArguments[] = {
    {{"pager", "set", "3", "1234567"}, "--model", codes::kPagerModels},
    {{"pager", "set", "3", "1234567"}, "--polarity", codes::kPolarities},
    {{"pager", "set", "3", "1234567"}, "--rate", codes::kPagerRates},
    {{"pager", "set", "3", "1234567"}, "--tone", codes::kTones},
    {{"receiver", "frequency"}, nullptr, codes::kRxFreqTexts},
    {{"unit-type"}, nullptr, codes::kUnitTypes},
    {{"display"}, nullptr, codes::kDisplayModes, {"--yes"}},
    {{"display"}, nullptr, codes::kUnitTypes, {"--yes"}},
    {{"prompts", "voice"}, "--language", codes::kLanguages},
    {{"prompts", "voice"}, "--initiator", codes::kCallInitiators},
    {{"prompts", "voice"}, "--key1", codes::kKeyPhrases},
    {{"prompts", "voice"}, "--key2", codes::kKeyPhrases},
    {{"prompts", "voice"}, "--key3", codes::kKeyPhrases},
    {{"prompts", "handheld", "table"}, nullptr, codes::kPlaces},
};

struct Sent {
    int status = -1;
    QByteArray written;
};

// Runs one command line on a fresh scripted line, so the bytes returned belong to this name alone.
// For the first row and Chinese it runs --lang zh pager set 3 1234567 --model <name>.
Sent sent(const std::vector<std::string> &language, const CodeArgument &argument, const QString &name)
{
    std::vector<std::string> line = language;
    line.insert(line.end(), argument.command.begin(), argument.command.end());
    if (argument.option)
        line.emplace_back(argument.option);
    line.push_back(name.toStdString());
    line.insert(line.end(), argument.after.begin(), argument.after.end());
    CliOnScriptedLine cli;
    // The empty payload is still a reply. Without it the command would wait out its periods and
    // end with status 1.
    cli.replyWith({});
    const CliRun run = cli.run(line);
    // A non-fatal check, because gtest's ASSERT macros need a function that returns void.
    EXPECT_EQ(run.status, 0) << joined(line) << "\n" << run.err;
    return {run.status, cli.port.written};
}

// The Chinese spelling's bytes are the yardstick for each entry, and the other spellings are
// compared with them.
TEST(CliCodeNames, EveryCodeSendsTheSameBytesByItsChineseAndItsEnglishName)
{
    const std::vector<std::string> chinese = {"--lang", "zh"}, english = {"--lang", "en"};
    for (const CodeArgument &argument : kArguments) {
        SCOPED_TRACE(argument.option ? argument.option : argument.command.front());
        for (std::size_t entry = 0; entry < argument.names.size(); ++entry) {
            const codes::CodeName &name = argument.names[entry];
            SCOPED_TRACE(name.chinese);
            const Sent byChinese = sent(chinese, argument, chineseName(name));
            // Two runs that both sent nothing would compare equal, so the yardstick must hold
            // bytes.
            ASSERT_FALSE(byChinese.written.isEmpty());
            // The installed language is shared state that decides what shownName() gives, so
            // Chinese is put back before the runs below.
            installLanguage(Language::English);
            const QString shownInEnglish = shownName(name);
            installLanguage(Language::Chinese);
            EXPECT_EQ(sent(english, argument, shownInEnglish).written, byChinese.written) << "the English list's name";
            EXPECT_EQ(sent(english, argument, chineseName(name)).written, byChinese.written) << "today's spelling";
            // Compared only where the lookup leads back to this very entry; an English name that
            // finds another entry, or none, has no bytes to match here. Upper case shows that the
            // match ignores case.
            if (entryNamed(argument.names, englishName(name)) == int(entry)) {
                EXPECT_EQ(sent(chinese, argument, englishName(name).toUpper()).written, byChinese.written)
                    << "the English name in the Chinese interface";
            }
        }
    }
}

TEST(CliCodeNames, AWrongWordIsRefusedWithTheChoicesInTheInterfacesLanguage)
{
    CliOnScriptedLine cli;
    const CliRun english = cli.run({"--lang", "en", "unit-type", "analogue"});
    EXPECT_EQ(english.status, 2);
    EXPECT_EQ(english.err, "veluna-cli: TYPE: analogue not in {Digital,Voice}\nRun with --help for more information.\n");
    const CliRun chinese = cli.run({"--lang", "zh", "unit-type", "analogue"});
    EXPECT_EQ(chinese.err, "veluna-cli: 类型：analogue不在{数字,语音}之中\n加--help可看用法。\n");
    // Help lists the same choices, with the default after the equals sign.
    const CliRun help = cli.run({"--lang", "en", "pager", "set", "--help"});
    EXPECT_NE(help.out.find("--model TEXT:{Digital,Digital new,Chinese,English}=Digital"), std::string::npos)
        << help.out;
    EXPECT_TRUE(cli.port.written.isEmpty());
}

} // namespace
} // namespace veluna::test
