#pragma once
// The interface's language: chosen once at start-up, from --lang or the
// locale, and installed as Qt translators. The data never change with it.
//
// How a text is written. Its source is the Chinese text, so the Chinese
// interface needs no catalogue; its English lives in
// translations/veluna_en.ts (scripts/translations.sh update adds a new
// text there; the test "translations" fails on a text without English).
//  - In a window class (Q_OBJECT):  tr("写入")
//  - In a core text table:
//        inline constexpr char kX[] = QT_TRANSLATE_NOOP("veluna", "…");
//    and where it is shown:  translated(kX)
//  - In plain C++ that composes a text (cli/, line/, core/):
//        QCoreApplication::translate("veluna", "…%1…").arg(…)
// Every text outside a window class is in one context, "veluna": a table's
// text is shown from many places, and none of them can get its context
// wrong; one Chinese text has one English (a text that needs two is two
// texts, told apart by a comment: QT_TRANSLATE_NOOP3). The context is
// always written out: lupdate reads only literals.
#include <QString>
#include <optional>
#include <span>
#include <string_view>

class QLocale;

namespace veluna {

enum class Language { Chinese, English };

// The value given to --lang ("--lang en" or "--lang=en") among the
// arguments (program name first), the last one before "--"; none when not
// given, empty when the value is missing.
std::optional<std::string_view> askedLanguage(std::span<const std::string_view> arguments);
// "zh" or "en"; none for any other name.
std::optional<Language> languageNamed(std::string_view name);
// The language asked for, else the locale's: English for an English locale,
// Chinese for any other (the C locale too).
Language chosenLanguage(std::optional<Language> asked, const QLocale &locale);
// The language of a program started with `arguments`: --lang's, else the
// locale's as QLocale::system() reads LC_ALL, LC_MESSAGES and LANG. A name
// --lang does not know is the program's command line to refuse.
Language startLanguage(std::span<const std::string_view> arguments);

// Installs the translators of `language` in the application, in place of
// those installed before (without an application, nothing). Qt's own catalogue missing,
// the program goes on and says so once in its log.
void installLanguage(Language language);

// The language installed last (Chinese before any).
Language interfaceLanguage();

// A text of a core text table in the interface's language.
QString translated(const char *source);

// A text's English from the English catalogue, whatever the interface's
// language; the source itself where the catalogue has none.
QString englishOf(const char *source, const char *comment = nullptr);
// A text in `language` before any translator is installed (before the
// application exists: the command line, a missing desktop session).
QString textIn(Language language, const char *source);

// A source text that has two English texts, with the comment that tells
// this one apart: `inline constexpr CommentedText kX = QT_TRANSLATE_NOOP3(
// "veluna", "：", "after the name of an entry");`
struct CommentedText {
    const char *source;
    const char *comment;
};
QString translated(const CommentedText &text);

} // namespace veluna
