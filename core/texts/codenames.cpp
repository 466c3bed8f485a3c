/*
 * Turns code table entries into names for the interface and finds the entry a typed text names. An
 * entry carries its Chinese text; the English comes from the catalogue through englishOf(), with
 * the entry's list as the comment that tells equal Chinese texts apart. Showing follows the
 * installed language, while the lookup tries names in both.
 */
#include "codenames.h"

#include "language.h"

#include <QStringView>
#include <algorithm>

namespace veluna {

namespace {

bool isSpoken(const codes::CodeName &name)
{
    return QLatin1String(name.list).startsWith(QLatin1String("spoken"));
}

// In the Chinese interface spokenPair() returns the Chinese alone, so a spoken entry then yields
// its Chinese name here.
QString englishShown(const codes::CodeName &name)
{
    const QString english = englishName(name);
    return isSpoken(name) ? spokenPair(english, chineseName(name)) : english;
}

// A name as compared: no blanks, case folded, brackets half-width.
QString folded(const QString &text)
{
    QString kept;
    for (QChar c : text) {
        if (c.isSpace())
            continue;
        kept += c == u'（' ? u'(' : c == u'）' ? u')' : c;
    }
    return kept.toCaseFolded();
}

} // namespace

QString chineseName(const codes::CodeName &name)
{
    return QString::fromUtf8(name.chinese);
}

QString englishName(const codes::CodeName &name)
{
    return englishOf(name.chinese, name.list);
}

QString shownName(const codes::CodeName &name)
{
    return interfaceLanguage() == Language::English ? englishShown(name) : chineseName(name);
}

QStringList shownNames(CodeNames names)
{
    QStringList shown;
    for (const codes::CodeName &name : names)
        shown.append(shownName(name));
    return shown;
}

QString shownChoices(CodeNames names)
{
    return shownNames(names).join(interfaceLanguage() == Language::English ? QStringLiteral(", ")
                                                                            : QStringLiteral("、"));
}

QString spokenPair(const QString &english, const QString &chinese)
{
    if (interfaceLanguage() != Language::English)
        return chinese;
    // Equal texts, as when the catalogue has no English for the phrase, are shown once instead of
    // as a pair.
    return english == chinese ? english : QStringLiteral("%1 (%2)").arg(english, chinese);
}

int entryNamed(CodeNames names, const QString &text)
{
    using Naming = QString (*)(const codes::CodeName &);
    const auto entryWhere = [names](auto &&same) {
        const auto found = std::ranges::find_if(names, same);
        return found == names.end() ? -1 : int(found - names.begin());
    };
    if (const int exact = entryWhere([&text](const codes::CodeName &name) { return text == chineseName(name); });
        exact >= 0)
        return exact;
    const QString given = folded(text);
    // Text of blanks alone would otherwise match an entry whose name folds to nothing.
    if (given.isEmpty())
        return -1;
    // Each naming is tried on the whole list before the next: a typed "table" finds the entry
    // whose Chinese name is "Table" even if an earlier entry has "Table" as its English. Among
    // equals the first entry wins.
    for (const Naming naming : {Naming(chineseName), Naming(englishName), Naming(englishShown)}) {
        const int entry
            = entryWhere([&given, naming](const codes::CodeName &name) { return folded(naming(name)) == given; });
        if (entry >= 0)
            return entry;
    }
    return -1;
}

} // namespace veluna
