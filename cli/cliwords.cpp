/*
 * Puts CLI11's help and parse errors into the interface's language. The tables hold source texts
 * only, and each is looked up when it is used, so the language has to be installed before the
 * formatter is made or the help is worded. The formatter swaps labels and heading colons while
 * CLI11 builds the help, and a pass over the command tree renames the default groups and describes
 * the help flags. A parse error is matched by type and then by pattern, and its captured pieces
 * are set into a translated text.
 */
#include "cliwords.h"

#include "core/texts/language.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <functional>

namespace veluna::cli {

namespace {

// A text with the comment that tells it from another of the same source.
struct Text {
    // Also the lookup key: a changed source text no longer finds its translation.
    const char *source;
    const char *comment = nullptr;
};

// Looks the text up at each call, so the result follows whichever translator is installed at that
// moment.
std::string said(const Text &text)
{
    return QCoreApplication::translate("veluna", text.source, text.comment).toStdString();
}

// CLI11's label keys and their texts.
struct Label {
    const char *key;
    Text text;
};
// QT_TRANSLATE_NOOP3 expands to a braced pair of source and comment, while QT_TRANSLATE_NOOP gives
// the bare source, which is why only the latter stands in braces of its own. The keys must match
// CLI11's spelling exactly.
const Label kLabels[] = {
    {"Usage", {QT_TRANSLATE_NOOP("veluna", "用法")}},
    {"OPTIONS", QT_TRANSLATE_NOOP3("veluna", "选项", "placeholder in the usage line")},
    {"SUBCOMMAND", QT_TRANSLATE_NOOP3("veluna", "子命令", "placeholder in the usage line")},
    {"SUBCOMMANDS", QT_TRANSLATE_NOOP3("veluna", "子命令…", "placeholder in the usage line")},
    {"Positionals", {QT_TRANSLATE_NOOP("veluna", "参数")}},
    {"REQUIRED", {QT_TRANSLATE_NOOP("veluna", "必填")}},
    {"Needs", {QT_TRANSLATE_NOOP("veluna", "需要")}},
    {"Excludes", {QT_TRANSLATE_NOOP("veluna", "不能同用")}},
    {"Env", {QT_TRANSLATE_NOOP("veluna", "环境变量")}},
    {"TEXT", {QT_TRANSLATE_NOOP("veluna", "文本")}},
};
// The groups CLI11 puts options and commands in unless told otherwise.
constexpr char kOptionsGroup[] = "Options";
constexpr char kCommandsGroup[] = "Subcommands";
constexpr Text kOptionsHeading = QT_TRANSLATE_NOOP3("veluna", "选项", "heading of the options");
constexpr Text kCommandsHeading = QT_TRANSLATE_NOOP3("veluna", "子命令", "heading of the commands");
// The colon after a heading.
constexpr Text kHeadingColon = {QT_TRANSLATE_NOOP("veluna", "：")};

constexpr Text kHelpFlag = {QT_TRANSLATE_NOOP("veluna", "显示此帮助并退出")};
constexpr Text kHelpAllFlag = {QT_TRANSLATE_NOOP("veluna", "显示每个命令的帮助并退出")};
constexpr Text kVersionFlag = {QT_TRANSLATE_NOOP("veluna", "显示版本并退出")};

// The terminal columns a UTF-8 text takes: two for a wide (East Asian)
// character, one for any other.
std::size_t columnsOf(const std::string &text)
{
    std::size_t columns = 0;
    // Counted by code point, not by UTF-16 unit, so that a character beyond U+FFFF counts once and
    // can fall in the last range. "用法 A" gives 2 + 2 + 1 + 1 = 6.
    for (const char32_t c : QString::fromStdString(text).toUcs4()) {
        const bool wide = (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3)
                          || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60)
                          || (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
        columns += wide ? 2 : 1;
    }
    return columns;
}

// Looks up its labels, colon and headings once, in the constructor, so a language installed later
// does not change a formatter already made.
class WordedHelp : public CLI::Formatter {
public:
    WordedHelp()
    {
        for (const Label &label : kLabels)
            this->label(label.key, said(label.text));
        colon_ = said(kHeadingColon);
        // Read back through get_label, so the loop above must have set the labels first. The other
        // two are the texts wordHelp gives the groups, and they have to stay the same for headed()
        // to find them.
        headings_ = {get_label("Usage"), get_label("Positionals"), said(kOptionsHeading), said(kCommandsHeading)};
    }

    std::string make_help(const CLI::App *app, std::string name, CLI::AppFormatMode mode) const override
    {
        return headed(CLI::Formatter::make_help(app, std::move(name), mode));
    }

    // The commands under a command with their options too.
    std::string make_expanded(const CLI::App *sub) const override
    {
        // Mode All makes CLI11 call make_expanded again for each command below, so the nesting
        // goes to any depth. The inner texts have been through headed() by then, and a second pass
        // finds no ':' left to change after their headings.
        std::string text = sub->get_display_name(true) + "\n" + make_description(sub) + make_positionals(sub)
                           + make_groups(sub, CLI::AppFormatMode::Sub) + make_subcommands(sub, CLI::AppFormatMode::All);
        text = CLI::detail::find_and_replace(text, "\n\n", "\n");
        // Never empty here, since the display name is followed by a line end.
        text.pop_back(); // the last line's end; indented below, then put back
        // Indents everything under the command's name by two columns; a nested command gets two
        // more at each level.
        return headed(CLI::detail::find_and_replace(text, "\n", "\n  ") + "\n");
    }

    // An option and its description in two columns, as CLI11 puts them,
    // measured in the terminal's columns: a Chinese character takes two.
    std::string make_option(const CLI::Option *option, bool positional) const override
    {
        const std::string left = "  " + make_option_name(option, positional) + make_option_opts(option);
        const std::string description = make_option_desc(option);
        const std::size_t width = columnsOf(left);
        std::string line = left;
        if (!description.empty()) {
            const std::string indent(column_width_, ' ');
            // With a column width of 30, "  --lang 文本" takes 13 columns, so 17 spaces follow; its
            // 15 bytes would have given two too few. A left part that fills the column sends the
            // description to the next line instead.
            line += width >= column_width_ ? "\n" + indent : std::string(column_width_ - width, ' ');
            line += CLI::detail::find_and_replace(description, "\n", "\n" + indent);
        }
        return line + "\n";
    }

    // A type with a validator's set (TEXT:{数字,语音}) keeps the type's label.
    std::string make_option_opts(const CLI::Option *option) const override
    {
        std::string opts = CLI::Formatter::make_option_opts(option);
        const std::string type = option->get_type_name();
        const std::size_t end = type.find(':');
        // Without a validator's set, the base class has already put the label in.
        if (end == std::string::npos)
            return opts;
        const std::string key = type.substr(0, end);
        const std::string label = get_label(key);
        // TEXT:{数字,语音} arrives as " TEXT:{数字,语音}" and leaves as " 文本:{数字,语音}"; position 1 skips
        // the leading space. Where the text does not begin with the type, it stays as it is.
        if (label != key && opts.starts_with(" " + key + ":"))
            opts.replace(1, key.size(), label);
        return opts;
    }

private:
    // CLI11 closes each heading with ':'; the language's own colon instead.
    std::string headed(std::string text) const
    {
        if (colon_ == ":")
            return text;
        for (const std::string &heading : headings_) {
            // The form with a space goes first: after the wide colon no space is wanted, and the
            // other order would leave it behind.
            text = CLI::detail::find_and_replace(text, heading + ": ", heading + colon_);
            text = CLI::detail::find_and_replace(text, heading + ":", heading + colon_);
        }
        return text;
    }

    std::string colon_;
    std::vector<std::string> headings_;
};

// Visits a command before those below it. The empty filter makes CLI11 return every subcommand,
// where a call with no argument returns only the parsed ones.
void forEachCommand(CLI::App &app, const std::function<void(CLI::App &)> &visit)
{
    visit(app);
    for (CLI::App *command : app.get_subcommands({}))
        forEachCommand(*command, visit);
}

// Gives each error class a plain function that the table can point to; a class derived from Kind
// matches too.
template <typename Kind> bool isA(const CLI::ParseError &error)
{
    return dynamic_cast<const Kind *>(&error) != nullptr;
}

// A CLI11 message of one kind and shape, and its text: %1, %2, ... are the
// shape's pieces in order; `typePiece` is the one that names a type (TEXT).
struct Rewording {
    bool (*kind)(const CLI::ParseError &);
    const char *shape;
    Text text;
    // Counted from 1, as in %1; 0 means that no piece names a type.
    int typePiece = 0;
};
// The first entry that fits wins, so a narrow shape stands before a wide one: "A subcommand is
// required" would also match "(.+) is required". A shape may capture at most three pieces, as
// reworded() fills in no more.
const Rewording kRewordings[] = {
    {isA<CLI::RequiredError>, "^A subcommand is required$", {QT_TRANSLATE_NOOP("veluna", "需要一个子命令")}},
    {isA<CLI::RequiredError>, "^(.+) is required$", {QT_TRANSLATE_NOOP("veluna", "缺少%1")}},
    {isA<CLI::ValidationError>, "^(.+): (.*) not in \\{(.*)\\}$", {QT_TRANSLATE_NOOP("veluna", "%1：%2不在{%3}之中")}},
    {isA<CLI::ArgumentMismatch>, "^(.+): (\\d+) required (.+) missing$",
     {QT_TRANSLATE_NOOP("veluna", "%1：缺少%2个值（%3）")}, 3},
    {isA<CLI::ArgumentMismatch>, "^(.+): At Most (\\d+) required but received (\\d+)$",
     {QT_TRANSLATE_NOOP("veluna", "%1：最多%2个，却给了%3个")}},
    {isA<CLI::ArgumentMismatch>, "^(.+): At least (\\d+) required but received (\\d+)$",
     {QT_TRANSLATE_NOOP("veluna", "%1：至少%2个，却只给了%3个")}},
    {isA<CLI::ArgumentMismatch>, "^Expected exactly (\\d+) arguments to (.+), got (\\d+)$",
     {QT_TRANSLATE_NOOP("veluna", "%2须有%1个值，却给了%3个")}},
    {isA<CLI::ArgumentMismatch>, "^Expected at least (\\d+) arguments to (.+), got (\\d+)$",
     {QT_TRANSLATE_NOOP("veluna", "%2至少须有%1个值，却给了%3个")}},
    {isA<CLI::ExtrasError>, "^The following argument was not expected: (.*)$",
     QT_TRANSLATE_NOOP3("veluna", "多余的参数：%1", "one argument")},
    {isA<CLI::ExtrasError>, "^The following arguments were not expected: (.*)$",
     QT_TRANSLATE_NOOP3("veluna", "多余的参数：%1", "several arguments")},
    {isA<CLI::ExcludesError>, "^(.+) excludes (.+)$", {QT_TRANSLATE_NOOP("veluna", "%1不能与%2同用")}},
    {isA<CLI::RequiresError>, "^(.+) requires (.+)$", {QT_TRANSLATE_NOOP("veluna", "%1须与%2同用")}},
    {isA<CLI::ConversionError>, "^The value (.+) is not an allowed value for (.+)$",
     {QT_TRANSLATE_NOOP("veluna", "%2不接受%1")}},
    {isA<CLI::ConversionError>, "^Could not convert: (.+) = (.*)$", {QT_TRANSLATE_NOOP("veluna", "无法转换：%1 = %2")}},
    {isA<CLI::ConversionError>, "^(.+): too many inputs for a flag$", {QT_TRANSLATE_NOOP("veluna", "%1：开关只能给一次")}},
    {isA<CLI::ConversionError>, "^(.+): Should be true/false or a number$",
     {QT_TRANSLATE_NOOP("veluna", "%1：应为true、false或数字")}},
};

// A type as CLI11 names it (TEXT, TEXT:{数字,语音}), with the type's label.
QString labelledType(const QString &type)
{
    // TEXT:{数字,语音} becomes 文本:{数字,语音}: only the part before the colon is looked up, and the rest
    // is kept. A type with no label comes back unchanged.
    const QString key = type.section(QLatin1Char(':'), 0, 0);
    for (const Label &label : kLabels)
        if (key == QLatin1String(label.key))
            return QString::fromStdString(said(label.text)) + type.mid(key.size());
    return type;
}

} // namespace

std::shared_ptr<CLI::Formatter> helpFormatter()
{
    return std::make_shared<WordedHelp>();
}

void wordHelp(CLI::App &app)
{
    const std::string optionsHeading = said(kOptionsHeading);
    const std::string commandsHeading = said(kCommandsHeading);
    forEachCommand(app, [&](CLI::App &command) {
        // Only options still in CLI11's default group move; one given a group of its own keeps it.
        for (CLI::Option *option : command.get_options())
            if (option->get_group() == kOptionsGroup)
                option->group(optionsHeading);
        if (command.get_group() == kCommandsGroup)
            command.group(commandsHeading);
        if (CLI::Option *help = command.get_option_no_throw("--help"))
            help->description(said(kHelpFlag));
        if (CLI::Option *helpAll = command.get_option_no_throw("--help-all"))
            helpAll->description(said(kHelpAllFlag));
    });
    if (CLI::Option *version = app.get_option_no_throw("--version"))
        version->description(said(kVersionFlag));
}

// Tries the table from the top, checking the error's class before building the pattern, and falls
// back to CLI11's own message when nothing fits.
std::string reworded(const CLI::ParseError &error)
{
    const QString message = QString::fromStdString(error.what());
    for (const Rewording &rewording : kRewordings) {
        if (!rewording.kind(error))
            continue;
        const QRegularExpression shape(QString::fromLatin1(rewording.shape));
        const QRegularExpressionMatch match = shape.match(message);
        if (!match.hasMatch())
            continue;
        const QString text = QCoreApplication::translate("veluna", rewording.text.source, rewording.text.comment);
        // In one pass: a piece is the user's text and may hold a %2 itself.
        QStringList pieces = match.capturedTexts().mid(1);
        // "--lang: 1 required TEXT missing" yields --lang, 1 and TEXT; the third becomes 文本,
        // giving "--lang：缺少1个值（文本）".
        if (rewording.typePiece > 0)
            pieces[rewording.typePiece - 1] = labelledType(pieces[rewording.typePiece - 1]);
        switch (pieces.size()) {
        case 0: return text.toStdString();
        case 1: return text.arg(pieces[0]).toStdString();
        case 2: return text.arg(pieces[0], pieces[1]).toStdString();
        default: return text.arg(pieces[0], pieces[1], pieces[2]).toStdString();
        }
    }
    return error.what();
}

std::string said(const char *source)
{
    return translated(source).toStdString();
}

// Call this before helpFormatter() and wordHelp(), which copy their texts in the language of the
// moment. The views point into `arguments` and last only for this call.
void installAskedLanguage(const std::vector<std::string> &arguments)
{
    const std::vector<std::string_view> given(arguments.begin(), arguments.end());
    installLanguage(startLanguage(given));
}

} // namespace veluna::cli
