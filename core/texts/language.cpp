/*
 * Chooses the interface's language, installs its translators and looks texts up. The language and
 * its translators live in function-local statics that installLanguage() replaces;
 * interfaceLanguage() reads the one, and translated() goes through the application to the others.
 * englishOf() and textIn() stand apart: their English comes from a separate translator that is
 * never installed, so they work whatever language is installed and before an application exists.
 */
#include "language.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <algorithm>
#include <memory>
#include <vector>

// The English catalogue is compiled into this library's resources.
static void initCatalogues()
{
    // The macro refers to a function at global scope, so it has to be used outside namespace
    // veluna.
    Q_INIT_RESOURCE(catalogues);
}

namespace veluna {

namespace {

constexpr char kTextContext[] = "veluna";
constexpr std::string_view kOption = "--lang";

struct NamedLanguage {
    std::string_view name;
    Language language;
};
constexpr NamedLanguage kLanguages[] = {
    {.name = "zh", .language = Language::Chinese},
    {.name = "en", .language = Language::English},
};

// A catalogue: Qt's own ones from where Qt keeps its translations, ours
// from the resources.
struct Catalogue {
    const char *name;
    bool qtOwn;
};
// Chinese: the sources are Chinese; Qt's dialogs, menus and reasons.
constexpr Catalogue kChinese[] = {{"qtbase_zh_CN", true}, {"qtserialport_zh_CN", true}};
// English: ours; Qt's own texts are English already.
constexpr Catalogue kEnglish[] = {{"veluna_en", false}};

std::span<const Catalogue> cataloguesOf(Language language)
{
    // The arrays differ in length, so both branches are made spans to give the conditional one
    // type.
    return language == Language::English ? std::span<const Catalogue>(kEnglish) : std::span<const Catalogue>(kChinese);
}

Language &installedLanguage()
{
    static Language language = Language::Chinese;
    return language;
}

std::vector<std::unique_ptr<QTranslator>> &installedTranslators()
{
    // Owns the translators; the application holds bare pointers to them.
    static std::vector<std::unique_ptr<QTranslator>> installed;
    return installed;
}

QString folderOf(const Catalogue &catalogue)
{
    return catalogue.qtOwn ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : QStringLiteral(":/i18n");
}

} // namespace

std::optional<std::string_view> askedLanguage(std::span<const std::string_view> arguments)
{
    std::optional<std::string_view> asked;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "--")
            break;
        // The value is consumed with the option, so in "--lang --" the "--" is the value and does
        // not end the scan. The next branch can read the character after the option because an
        // argument of exactly "--lang" is taken here; "--language" has a 'u' there and is passed
        // over.
        if (argument == kOption)
            asked = i + 1 < arguments.size() ? arguments[++i] : std::string_view();
        else if (argument.starts_with(kOption) && argument[kOption.size()] == '=')
            asked = argument.substr(kOption.size() + 1);
    }
    return asked;
}

std::optional<Language> languageNamed(std::string_view name)
{
    const auto named = std::ranges::find(kLanguages, name, &NamedLanguage::name);
    if (named == std::end(kLanguages))
        return std::nullopt;
    return named->language;
}

Language chosenLanguage(std::optional<Language> asked, const QLocale &locale)
{
    if (asked)
        return *asked;
    return locale.language() == QLocale::English ? Language::English : Language::Chinese;
}

Language startLanguage(std::span<const std::string_view> arguments)
{
    const auto asked = askedLanguage(arguments);
    // An unknown or missing value counts as not asked, and the locale decides.
    return chosenLanguage(asked ? languageNamed(*asked) : std::nullopt, QLocale::system());
}

void installLanguage(Language language)
{
    // Set before the application check, so interfaceLanguage() follows the choice without an
    // application too.
    installedLanguage() = language;
    if (!QCoreApplication::instance())
        return; // no application, no translators (a test of pure code)
    initCatalogues();
    auto &installed = installedTranslators();
    // Detached first, since clear() destroys the objects the application points to.
    for (const auto &translator : installed)
        QCoreApplication::removeTranslator(translator.get());
    installed.clear();

    QStringList missing;
    for (const Catalogue &catalogue : cataloguesOf(language)) {
        auto translator = std::make_unique<QTranslator>();
        const QString folder = folderOf(catalogue);
        if (!translator->load(QLatin1String(catalogue.name), folder)) {
            missing.append(folder + QLatin1Char('/') + QLatin1String(catalogue.name) + QStringLiteral(".qm"));
            continue;
        }
        // The pointer is taken before the move; the translator itself stays where it is when its
        // owner moves into the vector.
        QCoreApplication::installTranslator(translator.get());
        installed.push_back(std::move(translator));
    }
    // One warning per process: a later install with other files missing adds none.
    static bool told = false;
    if (!missing.isEmpty() && !told) {
        told = true;
        qWarning().noquote() << QCoreApplication::translate("veluna", "找不到翻译文件%1，它所译的文字照原文显示")
                                    .arg(missing.join(QStringLiteral("、")));
    }
}

Language interfaceLanguage()
{
    return installedLanguage();
}

QString englishOf(const char *source, const char *comment)
{
    // Loaded on the first call and kept; a failed load is not tried again, and each lookup then
    // falls back to the source.
    static const std::unique_ptr<QTranslator> english = [] {
        initCatalogues();
        auto translator = std::make_unique<QTranslator>();
        if (!translator->load(QLatin1String(kEnglish[0].name), folderOf(kEnglish[0])))
            qWarning().noquote() << QCoreApplication::translate("veluna", "找不到翻译文件%1，它所译的文字照原文显示")
                                        .arg(folderOf(kEnglish[0]) + QStringLiteral("/veluna_en.qm"));
        return translator;
    }();
    const QString text = english->translate(kTextContext, source, comment);
    return text.isEmpty() ? QString::fromUtf8(source) : text;
}

QString textIn(Language language, const char *source)
{
    return language == Language::English ? englishOf(source) : QString::fromUtf8(source);
}

QString translated(const char *source)
{
    // Where no installed translator knows the text, the source comes back unchanged.
    return QCoreApplication::translate(kTextContext, source);
}

QString translated(const CommentedText &text)
{
    return QCoreApplication::translate(kTextContext, text.source, text.comment);
}

} // namespace veluna
