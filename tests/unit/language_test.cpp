// Which language a program speaks, and what installing it changes: ours
// and Qt's own texts.
#include "core/commands/commandrules.h"
#include "core/texts/language.h"

#include <QCoreApplication>
#include <QLocale>
#include <gtest/gtest.h>
#include <optional>
#include <string_view>
#include <vector>

namespace veluna {
namespace {

// askedLanguage() only finds the text that was asked for and passes on unknown ones such as "fr";
// languageNamed() then decides whether it names a language.
TEST(Language, LangIsReadBeforeAnyDoubleDashAndTheLastOneCounts)
{
    struct Case {
        std::vector<std::string_view> arguments; // after the program's name
        std::optional<std::string_view> asked;
    };
    // An empty text and nullopt mean different things: "--lang" with no value did ask, but for no
    // known language, while "--language" and "--langen" are other words and do not ask at all.
    const Case cases[] = {
        {{}, std::nullopt},
        {{"ports"}, std::nullopt},
        {{"--lang", "en", "ports"}, "en"},
        {{"ports", "--lang=zh"}, "zh"},
        {{"--lang", "zh", "pager", "--lang", "en"}, "en"},
        {{"--lang"}, ""},
        {{"--lang="}, ""},
        {{"--language", "en"}, std::nullopt},
        {{"--langen"}, std::nullopt},
        {{"--", "--lang", "en"}, std::nullopt},
        {{"--lang", "fr"}, "fr"},
    };
    for (const Case &c : cases) {
        // The list starts with the program's name, as argv does; the rows hold only what follows
        // it.
        std::vector<std::string_view> arguments{"veluna-cli"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        EXPECT_EQ(askedLanguage(arguments), c.asked) << arguments.size();
    }
    EXPECT_EQ(languageNamed("zh"), Language::Chinese);
    EXPECT_EQ(languageNamed("en"), Language::English);
    // Names are matched exactly: neither capitals nor locale names such as zh_CN are accepted.
    for (std::string_view unknown : {"", "fr", "EN", "zh_CN", "english"})
        EXPECT_EQ(languageNamed(unknown), std::nullopt) << unknown;
}

TEST(Language, EnglishForAnEnglishLocaleChineseForAnyOtherAndLangOverBoth)
{
    struct Case {
        QLocale locale;
        std::optional<Language> asked;
        Language spoken;
    };
    // The first six rows leave the choice to the locale, where only English ones give English; the
    // C locale counts as any other and gives Chinese. In the last three the language asked for
    // wins, even against the locale.
    const Case cases[] = {
        {QLocale(QStringLiteral("en_US")), std::nullopt, Language::English},
        {QLocale(QStringLiteral("en_GB")), std::nullopt, Language::English},
        {QLocale(QStringLiteral("zh_CN")), std::nullopt, Language::Chinese},
        {QLocale(QStringLiteral("zh_TW")), std::nullopt, Language::Chinese},
        {QLocale(QStringLiteral("de_DE")), std::nullopt, Language::Chinese},
        {QLocale::c(), std::nullopt, Language::Chinese},
        {QLocale(QStringLiteral("en_US")), Language::Chinese, Language::Chinese},
        {QLocale(QStringLiteral("zh_CN")), Language::English, Language::English},
        {QLocale::c(), Language::English, Language::English},
    };
    for (const Case &c : cases)
        EXPECT_EQ(chosenLanguage(c.asked, c.locale), c.spoken) << c.locale.name().toStdString();
}

// Chinese: our texts as written, Qt's own from its catalogue. English: ours
// from the catalogue, Qt's as Qt writes them. Each install replaces the last.
TEST(Language, InstallingALanguageChangesOursAndQtsOwnTexts)
{
    // A lambda, so that the text is looked up anew at each check. Without a catalogue that has it,
    // Qt returns the source text, "Cancel".
    const auto qtCancel = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
    // This needs a process in which no English catalogue is installed yet, so it has to stand
    // before the first installLanguage().
    EXPECT_EQ(translated(kErrorTitle), "错误") << "no catalogue: the source";
    installLanguage(Language::English);
    EXPECT_EQ(translated(kErrorTitle), "Error");
    EXPECT_EQ(qtCancel(), "Cancel");
    installLanguage(Language::Chinese);
    EXPECT_EQ(translated(kErrorTitle), "错误");
    EXPECT_EQ(qtCancel(), "取消") << "Qt's own Chinese catalogue is installed";
    installLanguage(Language::English);
    EXPECT_EQ(qtCancel(), "Cancel") << "Qt's Chinese went with the Chinese interface";
    // Catalogues stay installed for the whole process. Ending with Chinese leaves our own texts
    // reading as their source for tests that run later.
    installLanguage(Language::Chinese);
}

} // namespace
} // namespace veluna
