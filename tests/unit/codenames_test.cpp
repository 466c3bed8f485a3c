// The host's codes by name in both languages: every name is in the
// catalogue, no two entries of a list share a name, and each name (shown,
// typed with other case and blanks, in either interface) gives its own code.
#include "common/codetables.h"
#include "core/texts/codenames.h"
#include "core/texts/language.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <set>

namespace veluna::test {
namespace {

struct NamedList {
    const char *name;
    CodeNames names;
};
const NamedList kLists[] = {
    {"models", codes::kPagerModels},     {"rates", codes::kPagerRates},         {"polarities", codes::kPolarities},
    {"tones", codes::kTones},            {"frequencies", codes::kRxFreqTexts},  {"unit types", codes::kUnitTypes},
    {"display modes", codes::kDisplayModes}, {"languages", codes::kLanguages}, {"initiators", codes::kCallInitiators},
    {"key phrases", codes::kKeyPhrases}, {"places", codes::kPlaces},
};

bool isChineseOfAnother(CodeNames names, std::size_t entry)
{
    for (std::size_t other = 0; other < names.size(); ++other)
        if (other != entry
            && chineseName(names[other]).compare(englishName(names[entry]), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// "Digital new" as an installer may type it: "DIGITALNEW", " digital  new ".
QStringList typedForms(const QString &name)
{
    QString squeezed = name.toUpper();
    squeezed.remove(QLatin1Char(' '));
    return {squeezed, QStringLiteral(" %1 ").arg(name.toLower().replace(QLatin1Char(' '), QStringLiteral("  ")))};
}

class CodeNamesIn : public ::testing::TestWithParam<Language> {
protected:
    void SetUp() override { installLanguage(GetParam()); }
    void TearDown() override { installLanguage(Language::Chinese); }
};

TEST_P(CodeNamesIn, EveryNameGivesItsOwnCode)
{
    for (const NamedList &list : kLists) {
        SCOPED_TRACE(list.name);
        std::set<QString> shown;
        for (std::size_t entry = 0; entry < list.names.size(); ++entry) {
            const codes::CodeName &name = list.names[entry];
            SCOPED_TRACE(name.chinese);
            const int code = int(entry);
            EXPECT_TRUE(shown.insert(shownName(name)).second) << "two entries shown alike";
            EXPECT_EQ(entryNamed(list.names, chineseName(name)), code);
            EXPECT_EQ(entryNamed(list.names, shownName(name)), code);
            if (isChineseOfAnother(list.names, entry))
                continue; // "Service": the entry the unit speaks in English
            for (const QString &typed : typedForms(englishName(name)))
                EXPECT_EQ(entryNamed(list.names, typed), code) << typed.toStdString();
        }
        EXPECT_EQ(entryNamed(list.names, QStringLiteral("x")), -1);
        EXPECT_EQ(entryNamed(list.names, QString()), -1);
    }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, CodeNamesIn, ::testing::Values(Language::Chinese, Language::English));

// The English names come from the catalogue, and a Chinese name has one.
TEST(CodeNames, EveryChineseNameHasAnEnglishOne)
{
    const QRegularExpression chinese(QStringLiteral("[\\x{2E80}-\\x{9FFF}]"));
    for (const NamedList &list : kLists)
        for (const codes::CodeName &name : list.names) {
            const QString english = englishName(name);
            EXPECT_FALSE(english.contains(chinese)) << name.chinese << " -> " << english.toStdString();
        }
    EXPECT_EQ(englishName(codes::kPagerModels[1]), "Digital new");
}

// A phrase the unit speaks shows its meaning with the phrase beside it; a
// name of any other list is its English alone; in Chinese, the name.
TEST(CodeNames, SpokenPhrasesKeepTheirChineseBeside)
{
    installLanguage(Language::English);
    EXPECT_EQ(shownName(codes::kKeyPhrases[3]), "Order (点菜)");
    EXPECT_EQ(shownName(codes::kKeyPhrases[12]), "Service") << "spoken in English already";
    EXPECT_EQ(shownName(codes::kPolarities[0]), "Inverted");
    EXPECT_EQ(entryNamed(codes::kKeyPhrases, QStringLiteral("order(点菜)")), 3);
    EXPECT_EQ(entryNamed(codes::kKeyPhrases, QStringLiteral("Service")), 12);
    EXPECT_EQ(entryNamed(codes::kKeyPhrases, QStringLiteral("Service (服务)")), 1);
    installLanguage(Language::Chinese);
    EXPECT_EQ(shownName(codes::kKeyPhrases[3]), "点菜");
    EXPECT_EQ(shownChoices(codes::kPolarities), "反、正");
}

} // namespace
} // namespace veluna::test
