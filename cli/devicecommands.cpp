// The command line of every device command and its way into the fields of
// the window's builder, one row a command. Numbers go to the builders as
// typed, so the windows' own rules refuse them; list values are the
// windows' list texts, checked here against their lists.
#include "devicecommands.h"

#include "argumentnames.h"
#include "cliwords.h"

#include "common/codetables.h"
#include "core/texts/codenames.h"
#include "core/texts/language.h"
#include "core/texts/noticetexts.h"
#include "core/commands/pagerrequest.h"
#include "core/commands/receiverrequest.h"
#include "core/commands/repeaterrequest.h"
#include "core/commands/settingrequest.h"
#include "core/commands/tablecallerrequest.h"
#include "core/commands/urgedishrequest.h"
#include "core/commands/handheldrequest.h"
#include "core/commands/voicepromptrequest.h"

#include <QString>
#include <algorithm>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace veluna::cli {

namespace {

using List = CodeNames;

// What the command line gives, as text.
struct Arguments {
    // One set of fields serves every row, so `number` is a pager, a receiver or an urgedish number
    // depending on the command. Values stay text until the row's make() converts them; an optional
    // one without a default stays empty when not given.
    std::string number, address, model, polarity, rate, tone; // pager
    std::string table;
    std::vector<std::string> pagers; // a table caller's pagers, 1 to 3
    std::string frequency, receiver; // receiver frequency and number
    std::string megahertz;           // transmitter
    std::string unitType, displayMode, interval;
    std::string language, initiator, key1, key2, key3;
    bool noKey2 = false, noKey3 = false;
    std::string way, place; // handheld callers
    bool yes = false;
};

QString text(const std::string &value)
{
    // Reads the bytes as UTF-8, the reverse of the toStdString() calls that fill defaults and
    // choices, so Chinese names survive the way through CLI11.
    return QString::fromStdString(value);
}

// The list's entry a name in either language gives, -1 when none.
int entryOf(List list, const std::string &value)
{
    return entryNamed(list, text(value));
}

// A name of one of `lists` in either language (and the empty text where
// `clearable`); the help and a refusal list the interface's names.
CLI::Validator listed(std::vector<List> lists, bool clearable = false)
{
    // The shown names are fetched while the commands are being defined, so the language must be
    // installed by then. Lists are joined in the order given: names A, B and C, D become
    // {A,B,C,D}.
    QStringList names;
    for (const List list : lists)
        names += shownNames(list);
    const std::string choices = "{" + names.join(QLatin1Char(',')).toStdString() + "}";
    // Captures by copy, because CLI11 keeps the validator until parsing, after this call has
    // returned. An empty result means accepted, any other text is the error. `value` is left as
    // typed, and make() looks its entry up again.
    return CLI::Validator(
        [lists, clearable, choices](std::string &value) -> std::string {
            // Comes before the lookup, so that the empty text is accepted even when no list holds
            // it.
            if (clearable && value.empty())
                return {};
            if (std::ranges::any_of(lists, [&value](const List list) { return entryOf(list, value) >= 0; }))
                return {};
            return value + " not in " + choices;
        },
        choices);
}

CLI::Validator listed(List list, bool clearable = false)
{
    // The vector type is written out so that the overload above is picked and not this function
    // again.
    return listed(std::vector<List>{list}, clearable);
}

// A list option with the window's default entry.
CLI::Option *listOption(CLI::App &command, const char *name, std::string &value, List list, int defaultEntry,
                        const char *help, bool clearable = false)
{
    // Must precede capture_default_str(), which copies the current value into the help; make()
    // reads the same text when the option is absent. `defaultEntry` has to be a valid index, since
    // the cast would turn -1 into a huge one.
    value = shownName(list[std::size_t(defaultEntry)]).toStdString();
    return command.add_option(name, value, said(help))->check(listed(list, clearable))->capture_default_str();
}

void askedFirst(CLI::App &command, bool &yes, const char *what)
{
    // Nothing is asked here: the flag reaches the caller as the second argument of `chosen`.
    command.add_flag("-y,--yes", yes, said(what));
}

// The display mode by its name, or by the unit type that picks it.
int displayModeOf(const std::string &value)
{
    const int named = entryOf(codes::kDisplayModes, value);
    // An index found among the unit types is used directly as a display mode, so both lists must
    // keep the same order: 数字 at the place of 闪烁, 语音 at that of 滚动, as the display command's help
    // says.
    return named >= 0 ? named : entryOf(codes::kUnitTypes, value);
}

// A key of the voice prompts: its phrase, or none when --no-key<n>.
voiceprompt::KeyList keyOf(const std::string &phrase, bool none)
{
    // With `none` set, the index still names the default phrase that listOption() put there;
    // `checked` is what says the key has no prompt.
    return {.checked = !none, .index = entryOf(codes::kKeyPhrases, phrase)};
}

voiceprompt::ClearableList clearableOf(List list, const std::string &value)
{
    // Passes the text along with the index, because "" gets through the clearable check without
    // being looked up, and the builder gets to see the empty text itself.
    return {.text = text(value), .index = entryOf(list, value)};
}

// Ties the word typed after `prompts handheld` to the rules of its command and to the place used
// when none is typed.
struct HandheldWay {
    const char *name;
    const CommandRules *rules;
    int defaultPlace; // the window's choice as it opens
};
// The names must match the IsMember() words in the "prompts handheld" row, and the default places
// those named in its help text.
const HandheldWay kHandheldWays[] = {
    {"table", &handheld::kByTable, handheld::kDefaultPlaceByTable},
    {"pager", &handheld::kByPager, handheld::kDefaultPlaceByPager},
};

const HandheldWay &handheldWay(const std::string &name)
{
    // Dereferenced without a test for the end, so the name must have passed that row's IsMember()
    // check first.
    return *std::ranges::find_if(kHandheldWays, [&name](const HandheldWay &way) { return name == way.name; });
}

// The two functions run at different times: define() for every row while commands are added,
// make() after parsing for the command typed. Both are plain function pointers, so the lambdas
// below cannot capture, and what was typed passes through Arguments.
struct Row {
    // Outermost name first: {"pager", "set"} is `set` inside the group `pager`, while
    // {"unit-type"} stands without a group.
    std::vector<const char *> path; // the subcommand and its group
    const char *summary;
    void (*define)(CLI::App &, Arguments &);
    DeviceCommand (*make)(const Arguments &);
};

// Rows are added in this order, and the first row naming a group creates it if it is not there
// yet. The build lambdas capture converted copies, not `a`, so a request does not depend on the
// Arguments staying alive.
const Row kRows[] = {
    {{"pager", "set"},
     QT_TRANSLATE_NOOP("veluna", "写入一个传呼机及其地址码（命令1）"),
     [](CLI::App &c, Arguments &a) {
         // required() tests for presence; the range is just help text. 41 parses and goes on as
         // text to pager::writeRequest().
         c.add_option(arguments::named(arguments::kPager), a.number, said(QT_TRANSLATE_NOOP("veluna", "传呼号，1至40")))->required();
         // CLI11 fills positionals in the order they were added: `pager set 5 1234567` gives
         // number 5 and address 1234567.
         c.add_option(arguments::named(arguments::kAddress), a.address, said(QT_TRANSLATE_NOOP("veluna", "地址码，最多7位数字")))->required();
         const pager::WriteFields &entries = pager::kListDefaults;
         listOption(c, "--model", a.model, codes::kPagerModels, entries.model,
                    QT_TRANSLATE_NOOP("veluna", "传呼机机型"));
         listOption(c, "--polarity", a.polarity, codes::kPolarities, entries.polarity,
                    QT_TRANSLATE_NOOP("veluna", "极性"));
         listOption(c, "--rate", a.rate, codes::kPagerRates, entries.rate, QT_TRANSLATE_NOOP("veluna", "速率"));
         listOption(c, "--tone", a.tone, codes::kTones, entries.tone, QT_TRANSLATE_NOOP("veluna", "音调"));
     },
     [](const Arguments &a) {
         const pager::WriteFields fields{
             .number = text(a.number),
             .address = text(a.address),
             .model = entryOf(codes::kPagerModels, a.model),
             .polarity = entryOf(codes::kPolarities, a.polarity),
             .rate = entryOf(codes::kPagerRates, a.rate),
             .tone = entryOf(codes::kTones, a.tone),
         };
         return DeviceCommand{.rules = &pager::kWrite, .build = [fields] { return pager::writeRequest(fields); }};
     }},
    {{"pager", "delete"},
     QT_TRANSLATE_NOOP("veluna", "删除一个传呼机（命令4）"),
     [](CLI::App &c, Arguments &a) {
         c.add_option(arguments::named(arguments::kPager), a.number, said(QT_TRANSLATE_NOOP("veluna", "传呼号，1至40")))->required();
     },
     [](const Arguments &a) {
         return DeviceCommand{.rules = &pager::kDelete, .build = [n = text(a.number)] { return pager::deleteRequest(n); }};
     }},
    {{"table", "bind"},
     QT_TRANSLATE_NOOP("veluna", "把按下服务键的餐桌呼叫器绑定到一张餐桌及其传呼机（命令3）"),
     [](CLI::App &c, Arguments &a) {
         c.add_option(arguments::named(arguments::kTable), a.table, said(QT_TRANSLATE_NOOP("veluna", "餐桌号，1至65535")))->required();
         // Takes what follows the table: `table bind 12 5 6` is table 12 with pagers 5 and 6. A
         // fourth pager is refused by CLI11 through expected(1, 3).
         c.add_option(arguments::named(arguments::kTablePagers), a.pagers, said(QT_TRANSLATE_NOOP("veluna", "餐桌的传呼号1至3，每个1至199")))
             ->required()
             ->expected(1, 3);
     },
     [](const Arguments &a) {
         tablecaller::BindFields fields{.table = text(a.table)};
         // Bounded by both sizes. With two pagers given, slots 0 and 1 are filled and any others
         // stay as BindFields initialises them.
         for (std::size_t slot = 0; slot < a.pagers.size() && slot < fields.pagers.size(); ++slot)
             fields.pagers[slot] = text(a.pagers[slot]);
         return DeviceCommand{.rules = &tablecaller::kBind,
                              .build = [fields] { return tablecaller::bindRequest(fields); },
                              .notice = translated(notices::kServiceKeyText)};
     }},
    {{"table", "delete"},
     QT_TRANSLATE_NOOP("veluna", "删除一张餐桌的所有绑定（命令7）"),
     [](CLI::App &c, Arguments &a) {
         c.add_option(arguments::named(arguments::kTable), a.table, said(QT_TRANSLATE_NOOP("veluna", "餐桌号，1至65535")))->required();
     },
     [](const Arguments &a) {
         return DeviceCommand{.rules = &tablecaller::kDelete,
                              .build = [t = text(a.table)] { return tablecaller::deleteRequest(t); }};
     }},
    {{"receiver", "frequency"},
     QT_TRANSLATE_NOOP("veluna", "设置接收器的频率（MHz，命令10）"),
     [](CLI::App &c, Arguments &a) {
         c.add_option(arguments::named(arguments::kReceiverFrequency), a.frequency, said(QT_TRANSLATE_NOOP("veluna", "频率，MHz")))
             ->required()
             ->check(listed(codes::kRxFreqTexts));
         // Unlike the frequency, not checked here; when left out, frequencyRequest() gets an empty
         // receiver text.
         c.add_option("--receiver", a.receiver, said(QT_TRANSLATE_NOOP("veluna", "只设此号码的接收器，1至80")));
     },
     [](const Arguments &a) {
         const receiver::FrequencyFields fields{
             .frequencyText = text(a.frequency),
             .frequency = entryOf(codes::kRxFreqTexts, a.frequency),
             .receiverText = text(a.receiver),
         };
         return DeviceCommand{.rules = &receiver::kFrequency,
                              .build = [fields] { return receiver::frequencyRequest(fields); }};
     }},
    {{"receiver", "number"},
     QT_TRANSLATE_NOOP("veluna", "设置线路上接收器的号码（命令2）"),
     [](CLI::App &c, Arguments &a) {
         c.add_option(arguments::named(arguments::kNumber), a.number, said(QT_TRANSLATE_NOOP("veluna", "接收器号码，1至80")))->required();
     },
     [](const Arguments &a) {
         return DeviceCommand{.rules = &receiver::kNumber,
                              .build = [n = text(a.number)] { return receiver::numberRequest(n); }};
     }},
    {{"receiver", "init"},
     QT_TRANSLATE_NOOP("veluna", "初始化内置接收器（命令8）"),
     [](CLI::App &, Arguments &) {},
     [](const Arguments &) {
         return DeviceCommand{.rules = &receiver::kReceiverInit, .build = [] { return receiver::receiverInitRequest(); }};
     }},
    {{"host", "init"},
     QT_TRANSLATE_NOOP("veluna", "清除主机存储的所有内容（命令9）；先询问"),
     [](CLI::App &c, Arguments &a) { askedFirst(c, a.yes, QT_TRANSLATE_NOOP("veluna", "不询问直接清除")); },
     [](const Arguments &) {
         // The row's -y is not part of the command: it travels beside it through `chosen`, which
         // is left to do the asking.
         return DeviceCommand{.rules = &receiver::kHostInit, .build = [] { return receiver::hostInitRequest(); }};
     }},
    {{"transmitter", "set"},
     QT_TRANSLATE_NOOP("veluna", "设置发射机的频率（MHz，命令11）"),
     [](CLI::App &c, Arguments &a) {
         c.add_option(arguments::named(arguments::kMegahertz), a.megahertz, said(QT_TRANSLATE_NOOP("veluna", "频率，100至500 MHz，步进12.5 kHz")))
             ->required();
     },
     [](const Arguments &a) {
         return DeviceCommand{.rules = &setting::kTransmitter,
                              .build = [f = text(a.megahertz)] { return setting::transmitterRequest(f); }};
     }},
    {{"transmitter", "clear"},
     QT_TRANSLATE_NOOP("veluna", "清除发射机的设置（命令11）；先询问"),
     [](CLI::App &c, Arguments &a) { askedFirst(c, a.yes, QT_TRANSLATE_NOOP("veluna", "不询问直接清除设置")); },
     [](const Arguments &) {
         // Same rules and builder as `transmitter set`; the empty frequency made by {} is what
         // stands for clearing.
         return DeviceCommand{.rules = &setting::kTransmitter, .build = [] { return setting::transmitterRequest({}); }};
     }},
    {{"unit-type"},
     QT_TRANSLATE_NOOP("veluna", "设置信息机类型（命令19）"),
     [](CLI::App &c, Arguments &a) {
         c.add_option(arguments::named(arguments::kUnitType), a.unitType, said(QT_TRANSLATE_NOOP("veluna", "数字（数字机）或语音（语音机）")))
             ->required()
             ->check(listed(codes::kUnitTypes));
     },
     [](const Arguments &a) {
         const int entry = entryOf(codes::kUnitTypes, a.unitType);
         // Both unit types run under kDigitalUnit; the entry passed to the builder tells them
         // apart.
         return DeviceCommand{.rules = &setting::kDigitalUnit, .build = [entry] { return setting::unitTypeRequest(entry); }};
     }},
    {{"display"},
     QT_TRANSLATE_NOOP("veluna", "设置显示屏的显示方式和间隔时间（命令12）"),
     [](CLI::App &c, Arguments &a) {
         c.add_option(arguments::named(arguments::kDisplayMode), a.displayMode,
                      said(QT_TRANSLATE_NOOP("veluna", "闪烁（或数字）：闪烁显示；滚动（或语音）：滚动显示")))
             ->required()
             ->check(listed(std::vector<List>{codes::kDisplayModes, codes::kUnitTypes}));
         // No default is captured, because it depends on the mode; an empty interval lets
         // displayRequest() see that none was given.
         c.add_option("--interval", a.interval,
                      said(QT_TRANSLATE_NOOP("veluna", "秒数，2至30；不给时用该方式的默认值，并先提示")));
         askedFirst(c, a.yes, QT_TRANSLATE_NOOP("veluna", "默认间隔时间的提示视为已读"));
     },
     [](const Arguments &a) {
         const setting::DisplayFields fields{.mode = displayModeOf(a.displayMode), .interval = text(a.interval)};
         return DeviceCommand{.rules = &setting::kDisplay, .build = [fields] { return setting::displayRequest(fields); }};
     }},
    {{"repeater", "write"},
     QT_TRANSLATE_NOOP("veluna", "把按下服务键的呼叫器登记到转发器（命令3）"),
     [](CLI::App &, Arguments &) {},
     [](const Arguments &) {
         return DeviceCommand{.rules = &repeater::kWrite,
                              .build = [] { return repeater::writeRequest(); },
                              .notice = translated(notices::kServiceKeyText)};
     }},
    {{"repeater", "delete"},
     QT_TRANSLATE_NOOP("veluna", "把按下服务键的呼叫器从转发器中删除（命令7）"),
     [](CLI::App &, Arguments &) {},
     [](const Arguments &) {
         // The one row that sets noticeBeforeSend; the other rows with a notice leave it false.
         return DeviceCommand{.rules = &repeater::kDelete,
                              .build = [] { return repeater::deleteRequest(); },
                              .notice = translated(notices::kServiceKeyText),
                              .noticeBeforeSend = true};
     }},
    {{"urgedish", "set"},
     QT_TRANSLATE_NOOP("veluna", "把按下任意键加#键的催菜器登记为给定的号码（命令17）"),
     [](CLI::App &c, Arguments &a) {
         c.add_option(arguments::named(arguments::kNumber), a.number, said(QT_TRANSLATE_NOOP("veluna", "催菜器号码，1至9")))->required();
     },
     [](const Arguments &a) {
         // Has a notice text of its own, since this device registers on any key followed by #, not
         // on a service key.
         return DeviceCommand{.rules = &urgedish::kSet,
                              .build = [n = text(a.number)] { return urgedish::setRequest(n); },
                              .notice = translated(notices::kUrgeDishText)};
     }},
    {{"urgedish", "delete"},
     QT_TRANSLATE_NOOP("veluna", "删除一个催菜器（命令18）"),
     [](CLI::App &c, Arguments &a) {
         c.add_option(arguments::named(arguments::kNumber), a.number, said(QT_TRANSLATE_NOOP("veluna", "催菜器号码，1至9")))->required();
     },
     [](const Arguments &a) {
         return DeviceCommand{.rules = &urgedish::kDelete,
                              .build = [n = text(a.number)] { return urgedish::deleteRequest(n); }};
     }},
    {{"prompts", "voice"},
     QT_TRANSLATE_NOOP("veluna", "语音信息机为餐桌呼叫器所说的内容（命令20）"),
     [](CLI::App &c, Arguments &a) {
         const voiceprompt::ListDefaults entries = voiceprompt::kListDefaults;
         listOption(c, "--language", a.language, codes::kLanguages, entries.language,
                    QT_TRANSLATE_NOOP("veluna", "数字号码的发音"));
         // The final `true` lets `--initiator ""` replace the default with nothing; --key1 works
         // the same way.
         listOption(c, "--initiator", a.initiator, codes::kCallInitiators, entries.initiator,
                    QT_TRANSLATE_NOOP("veluna", "呼叫发起人；\"\"为不设"), true);
         listOption(c, "--key1", a.key1, codes::kKeyPhrases, entries.key1,
                    QT_TRANSLATE_NOOP("veluna", "1键的提示语；\"\"为不设"), true);
         // Not clearable, as keys 2 and 3 are switched off by flags of their own. The returned
         // option is needed for excludes() below.
         auto *key2 = listOption(c, "--key2", a.key2, codes::kKeyPhrases, entries.key2,
                                 QT_TRANSLATE_NOOP("veluna", "2键的提示语"));
         auto *key3 = listOption(c, "--key3", a.key3, codes::kKeyPhrases, entries.key3,
                                 QT_TRANSLATE_NOOP("veluna", "3键的提示语"));
         // CLI11 refuses --key2 and --no-key2 together. The captured default does not count as
         // given, so the flag alone is accepted.
         c.add_flag("--no-key2", a.noKey2, said(QT_TRANSLATE_NOOP("veluna", "2键没有提示语")))->excludes(key2);
         c.add_flag("--no-key3", a.noKey3, said(QT_TRANSLATE_NOOP("veluna", "3键没有提示语")))->excludes(key3);
     },
     [](const Arguments &a) {
         const voiceprompt::PromptFields fields{
             .language = entryOf(codes::kLanguages, a.language),
             .initiator = clearableOf(codes::kCallInitiators, a.initiator),
             .key1 = clearableOf(codes::kKeyPhrases, a.key1),
             .key2 = keyOf(a.key2, a.noKey2),
             .key3 = keyOf(a.key3, a.noKey3),
         };
         return DeviceCommand{.rules = &voiceprompt::kPrompts,
                              .build = [fields] { return voiceprompt::promptRequest(fields); }};
     }},
    {{"prompts", "handheld"},
     QT_TRANSLATE_NOOP("veluna", "手持呼叫器的呼叫让服务员去哪里（命令21和22）"),
     [](CLI::App &c, Arguments &a) {
         c.add_option(arguments::named(arguments::kWay), a.way, said(QT_TRANSLATE_NOOP("veluna", "table：按餐桌号呼叫；pager：按传呼号呼叫")))
             ->required()
             ->check(CLI::IsMember({"table", "pager"}));
         // Shows no default value, because the place depends on the way, which is known after
         // parsing.
         c.add_option(
              arguments::named(arguments::kPlace), a.place,
              said(QT_TRANSLATE_NOOP("veluna", "呼叫地点；不给时用窗口的默认值（按餐桌号为厨房，按传呼号为总台）")))
             ->check(listed(codes::kPlaces));
     },
     [](const Arguments &a) {
         const HandheldWay &way = handheldWay(a.way);
         // Validators do not run for an option that was not given, so the empty text arrives here
         // and is caught before the lookup: `prompts handheld pager` takes kDefaultPlaceByPager.
         const int place = a.place.empty() ? way.defaultPlace : entryOf(codes::kPlaces, a.place);
         return DeviceCommand{.rules = way.rules, .build = [place] { return handheld::placeRequest(place); }};
     }},
};

// The groups of commands.
struct Group {
    const char *name;
    const char *summary;
};
// Each group named in kRows needs an entry here, or groupSummary() gives it an empty summary.
const Group kGroups[] = {
    {"pager", QT_TRANSLATE_NOOP("veluna", "写入、删除和导入传呼机")},
    {"table", QT_TRANSLATE_NOOP("veluna", "把餐桌呼叫器绑定到传呼机，删除餐桌的绑定")},
    {"receiver", QT_TRANSLATE_NOOP("veluna", "接收器的频率和号码，内置接收器的初始化")},
    {"host", QT_TRANSLATE_NOOP("veluna", "主机的初始化")},
    {"transmitter", QT_TRANSLATE_NOOP("veluna", "发射机的频率")},
    {"repeater", QT_TRANSLATE_NOOP("veluna", "经转发器的呼叫器")},
    {"urgedish", QT_TRANSLATE_NOOP("veluna", "催菜器")},
    {"prompts", QT_TRANSLATE_NOOP("veluna", "语音信息机所说的内容")},
};

const char *groupSummary(const char *name)
{
    // Through string_view the characters are compared; two plain pointers would compare addresses.
    const auto found = std::ranges::find_if(kGroups, [name](const Group &group) { return std::string_view(name) == group.name; });
    return found == std::end(kGroups) ? "" : found->summary;
}

// The subcommand at `path`, made with its groups where they are not there yet.
CLI::App *subcommandAt(CLI::App &app, const std::vector<const char *> &path, const char *summary)
{
    CLI::App *at = &app;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const bool last = i + 1 == path.size();
        CLI::App *next = nullptr;
        // A missing name is reported by an exception, which is the signal to create it. For
        // {"pager", "delete"}, `pager` is there since the row before and is reused, while `delete`
        // is missing and is added with the row's summary.
        try {
            next = at->get_subcommand(path[i]);
        } catch (const CLI::OptionNotFound &) {
            next = at->add_subcommand(path[i], said(last ? summary : groupSummary(path[i])));
            // Typing a group alone, such as `pager`, becomes an error, as exactly one command must
            // follow. The last name has no subcommands to require.
            if (!last)
                next->require_subcommand(1);
        }
        at = next;
    }
    return at;
}

} // namespace

// Nothing is built here: `chosen` runs later, from CLI11's callback for the command typed. Each
// callback holds a copy, so whatever it captures by reference must live until parsing is done.
void addDeviceCommands(CLI::App &app, std::function<void(DeviceCommand, bool yes)> chosen)
{
    for (const Row &row : kRows) {
        // The options keep references into these fields, and parsing happens after this function
        // returns; the callback's copy of the pointer keeps them alive. A set per row keeps one
        // command's defaults out of another's fields.
        auto given = std::make_shared<Arguments>();
        CLI::App *command = subcommandAt(app, row.path, row.summary);
        row.define(*command, *given);
        // make() has to wait for the callback, since before parsing the fields hold nothing but
        // defaults.
        command->callback([given, make = row.make, chosen] { chosen(make(*given), given->yes); });
    }
}

} // namespace veluna::cli
