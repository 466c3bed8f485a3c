// The command line of every device command and its way into the fields of
// the window's builder, one row a command. Numbers go to the builders as
// typed, so the windows' own rules refuse them; list values are the
// windows' list texts, checked here against their lists.
#include "devicecommands.h"

#include "common/codetables.h"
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

using List = std::span<const char *const>;

// What the command line gives, as text.
struct Arguments {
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
    return QString::fromStdString(value);
}

// The list's entry of that text, -1 when the list has none.
int entryOf(List list, const std::string &value)
{
    const auto found = std::ranges::find_if(list, [&value](const char *entry) { return value == entry; });
    return found == list.end() ? -1 : int(found - list.begin());
}

std::vector<std::string> textsOf(List list)
{
    return {list.begin(), list.end()};
}

// The list texts `list` takes (and the empty text where `clearable`).
CLI::Validator listed(List list, bool clearable = false)
{
    std::vector<std::string> allowed = textsOf(list);
    if (clearable)
        allowed.emplace_back();
    return CLI::IsMember(allowed);
}

// A list option with the window's default entry.
CLI::Option *listOption(CLI::App &command, const char *name, std::string &value, List list, int defaultEntry,
                        const char *help, bool clearable = false)
{
    value = list[std::size_t(defaultEntry)];
    return command.add_option(name, value, help)->check(listed(list, clearable))->capture_default_str();
}

void askedFirst(CLI::App &command, bool &yes, const char *what)
{
    command.add_flag("-y,--yes", yes, what);
}

// The display mode by the list that picks it, or by its name.
constexpr const char *kDisplayModeNames[] = {"闪烁", "滚动"};

int displayModeOf(const std::string &value)
{
    const int named = entryOf(kDisplayModeNames, value);
    return named >= 0 ? named : entryOf(codes::kUnitTypes, value);
}

// A key of the voice prompts: its phrase, or none when --no-key<n>.
voiceprompt::KeyList keyOf(const std::string &phrase, bool none)
{
    return {.checked = !none, .index = entryOf(codes::kKeyPhrases, phrase)};
}

voiceprompt::ClearableList clearableOf(List list, const std::string &value)
{
    return {.text = text(value), .index = entryOf(list, value)};
}

struct HandheldWay {
    const char *name;
    const CommandRules *rules;
    int defaultPlace; // the window's choice as it opens
};
const HandheldWay kHandheldWays[] = {
    {"table", &handheld::kByTable, handheld::kDefaultPlaceByTable},
    {"pager", &handheld::kByPager, handheld::kDefaultPlaceByPager},
};

const HandheldWay &handheldWay(const std::string &name)
{
    return *std::ranges::find_if(kHandheldWays, [&name](const HandheldWay &way) { return name == way.name; });
}

struct Row {
    std::vector<const char *> path; // the subcommand and its group
    const char *summary;
    void (*define)(CLI::App &, Arguments &);
    DeviceCommand (*make)(const Arguments &);
};

const Row kRows[] = {
    {{"pager", "set"}, "write pager N with its address code (command 1)",
     [](CLI::App &c, Arguments &a) {
         c.add_option("N", a.number, "pager number, 1 to 40")->required();
         c.add_option("ADDRESS", a.address, "address code, up to 7 digits")->required();
         const pager::WriteFields &entries = pager::kListDefaults;
         listOption(c, "--model", a.model, codes::kPagerModels, entries.model, "pager model");
         listOption(c, "--polarity", a.polarity, codes::kPolarities, entries.polarity, "polarity");
         listOption(c, "--rate", a.rate, codes::kPagerRates, entries.rate, "rate");
         listOption(c, "--tone", a.tone, codes::kTones, entries.tone, "tone");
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
    {{"pager", "delete"}, "delete pager N (command 4)",
     [](CLI::App &c, Arguments &a) { c.add_option("N", a.number, "pager number, 1 to 40")->required(); },
     [](const Arguments &a) {
         return DeviceCommand{.rules = &pager::kDelete, .build = [n = text(a.number)] { return pager::deleteRequest(n); }};
     }},
    {{"table", "bind"}, "bind the table caller whose service key is pressed to table TABLE and its pagers (command 3)",
     [](CLI::App &c, Arguments &a) {
         c.add_option("TABLE", a.table, "table number, 1 to 65535")->required();
         c.add_option("PAGER", a.pagers, "pagers 1 to 3 of the table, each 1 to 199")->required()->expected(1, 3);
     },
     [](const Arguments &a) {
         tablecaller::BindFields fields{.table = text(a.table)};
         for (std::size_t slot = 0; slot < a.pagers.size() && slot < fields.pagers.size(); ++slot)
             fields.pagers[slot] = text(a.pagers[slot]);
         return DeviceCommand{.rules = &tablecaller::kBind,
                              .build = [fields] { return tablecaller::bindRequest(fields); },
                              .notice = translated(notices::kServiceKeyText)};
     }},
    {{"table", "delete"}, "delete every binding of table TABLE (command 7)",
     [](CLI::App &c, Arguments &a) { c.add_option("TABLE", a.table, "table number, 1 to 65535")->required(); },
     [](const Arguments &a) {
         return DeviceCommand{.rules = &tablecaller::kDelete,
                              .build = [t = text(a.table)] { return tablecaller::deleteRequest(t); }};
     }},
    {{"receiver", "frequency"}, "set the receivers' frequency to F MHz (command 10)",
     [](CLI::App &c, Arguments &a) {
         c.add_option("F", a.frequency, "frequency, MHz")->required()->check(listed(codes::kRxFreqTexts));
         c.add_option("--receiver", a.receiver, "only the receiver of this number, 1 to 80");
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
    {{"receiver", "number"}, "set the number of the receiver on the line to N (command 2)",
     [](CLI::App &c, Arguments &a) { c.add_option("N", a.number, "receiver number, 1 to 80")->required(); },
     [](const Arguments &a) {
         return DeviceCommand{.rules = &receiver::kNumber,
                              .build = [n = text(a.number)] { return receiver::numberRequest(n); }};
     }},
    {{"receiver", "init"}, "initialise the internal receiver (command 8)", [](CLI::App &, Arguments &) {},
     [](const Arguments &) {
         return DeviceCommand{.rules = &receiver::kReceiverInit, .build = [] { return receiver::receiverInitRequest(); }};
     }},
    {{"host", "init"}, "erase everything the host holds (command 9); asks first",
     [](CLI::App &c, Arguments &a) { askedFirst(c, a.yes, "erase without asking"); },
     [](const Arguments &) {
         return DeviceCommand{.rules = &receiver::kHostInit, .build = [] { return receiver::hostInitRequest(); }};
     }},
    {{"transmitter", "set"}, "set the transmitter frequency to MHZ (command 11)",
     [](CLI::App &c, Arguments &a) {
         c.add_option("MHZ", a.megahertz, "frequency, 100 to 500 MHz in steps of 12.5 kHz")->required();
     },
     [](const Arguments &a) {
         return DeviceCommand{.rules = &setting::kTransmitter,
                              .build = [f = text(a.megahertz)] { return setting::transmitterRequest(f); }};
     }},
    {{"transmitter", "clear"}, "clear the transmitter setting (command 11); asks first",
     [](CLI::App &c, Arguments &a) { askedFirst(c, a.yes, "clear without asking"); },
     [](const Arguments &) {
         return DeviceCommand{.rules = &setting::kTransmitter, .build = [] { return setting::transmitterRequest({}); }};
     }},
    {{"unit-type"}, "set the message unit's type (command 19)",
     [](CLI::App &c, Arguments &a) {
         c.add_option("TYPE", a.unitType, "数字 (digital) or 语音 (voice)")->required()->check(listed(codes::kUnitTypes));
     },
     [](const Arguments &a) {
         const int entry = entryOf(codes::kUnitTypes, a.unitType);
         return DeviceCommand{.rules = &setting::kDigitalUnit, .build = [entry] { return setting::unitTypeRequest(entry); }};
     }},
    {{"display"}, "set the display's mode and interval (command 12)",
     [](CLI::App &c, Arguments &a) {
         std::vector<std::string> modes = textsOf(codes::kUnitTypes);
         modes.insert(modes.end(), std::begin(kDisplayModeNames), std::end(kDisplayModeNames));
         c.add_option("MODE", a.displayMode, "闪烁 (or 数字): flashing; 滚动 (or 语音): scrolling")
             ->required()
             ->check(CLI::IsMember(modes));
         c.add_option("--interval", a.interval, "seconds, 2 to 30; without it the mode's default, after a note");
         askedFirst(c, a.yes, "take the default interval's note as read");
     },
     [](const Arguments &a) {
         const setting::DisplayFields fields{.mode = displayModeOf(a.displayMode), .interval = text(a.interval)};
         return DeviceCommand{.rules = &setting::kDisplay, .build = [fields] { return setting::displayRequest(fields); }};
     }},
    {{"repeater", "write"}, "register the caller whose service key is pressed in the repeater (command 3)",
     [](CLI::App &, Arguments &) {},
     [](const Arguments &) {
         return DeviceCommand{.rules = &repeater::kWrite,
                              .build = [] { return repeater::writeRequest(); },
                              .notice = translated(notices::kServiceKeyText)};
     }},
    {{"repeater", "delete"}, "remove the caller whose service key is pressed from the repeater (command 7)",
     [](CLI::App &, Arguments &) {},
     [](const Arguments &) {
         return DeviceCommand{.rules = &repeater::kDelete,
                              .build = [] { return repeater::deleteRequest(); },
                              .notice = translated(notices::kServiceKeyText),
                              .noticeBeforeSend = true};
     }},
    {{"urgedish", "set"}, "register the urge-dish device whose key and # are pressed as number N (command 17)",
     [](CLI::App &c, Arguments &a) { c.add_option("N", a.number, "device number, 1 to 9")->required(); },
     [](const Arguments &a) {
         return DeviceCommand{.rules = &urgedish::kSet,
                              .build = [n = text(a.number)] { return urgedish::setRequest(n); },
                              .notice = translated(notices::kUrgeDishText)};
     }},
    {{"urgedish", "delete"}, "remove urge-dish device N (command 18)",
     [](CLI::App &c, Arguments &a) { c.add_option("N", a.number, "device number, 1 to 9")->required(); },
     [](const Arguments &a) {
         return DeviceCommand{.rules = &urgedish::kDelete,
                              .build = [n = text(a.number)] { return urgedish::deleteRequest(n); }};
     }},
    {{"prompts", "voice"}, "what a voice message unit says for table callers (command 20)",
     [](CLI::App &c, Arguments &a) {
         const voiceprompt::ListDefaults entries = voiceprompt::kListDefaults;
         listOption(c, "--language", a.language, codes::kLanguages, entries.language, "language of the numbers");
         listOption(c, "--initiator", a.initiator, codes::kCallInitiators, entries.initiator,
                    "call initiator word; \"\" for none", true);
         listOption(c, "--key1", a.key1, codes::kKeyPhrases, entries.key1, "phrase of key 1; \"\" for none", true);
         auto *key2 = listOption(c, "--key2", a.key2, codes::kKeyPhrases, entries.key2, "phrase of key 2");
         auto *key3 = listOption(c, "--key3", a.key3, codes::kKeyPhrases, entries.key3, "phrase of key 3");
         c.add_flag("--no-key2", a.noKey2, "key 2 without a phrase")->excludes(key2);
         c.add_flag("--no-key3", a.noKey3, "key 3 without a phrase")->excludes(key3);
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
    {{"prompts", "handheld"}, "where handheld callers' calls send the staff (commands 21 and 22)",
     [](CLI::App &c, Arguments &a) {
         c.add_option("WAY", a.way, "table: calls by table number; pager: calls by pager number")
             ->required()
             ->check(CLI::IsMember({"table", "pager"}));
         c.add_option("PLACE", a.place, "calling place; without it the window's default (厨房 by table, 总台 by pager)")
             ->check(listed(codes::kPlaces));
     },
     [](const Arguments &a) {
         const HandheldWay &way = handheldWay(a.way);
         const int place = a.place.empty() ? way.defaultPlace : entryOf(codes::kPlaces, a.place);
         return DeviceCommand{.rules = way.rules, .build = [place] { return handheld::placeRequest(place); }};
     }},
};

// The groups of commands.
struct Group {
    const char *name;
    const char *summary;
};
const Group kGroups[] = {
    {"pager", "write, delete and import pagers"},
    {"table", "bind table callers to pagers, delete a table's bindings"},
    {"receiver", "the receivers' frequency and number, the internal receiver's initialisation"},
    {"host", "the host's initialisation"},
    {"transmitter", "the paging transmitter's frequency"},
    {"repeater", "callers served through the repeater"},
    {"urgedish", "urge-dish devices"},
    {"prompts", "what a voice message unit says"},
};

const char *groupSummary(const char *name)
{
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
        try {
            next = at->get_subcommand(path[i]);
        } catch (const CLI::OptionNotFound &) {
            next = at->add_subcommand(path[i], last ? summary : groupSummary(path[i]));
            if (!last)
                next->require_subcommand(1);
        }
        at = next;
    }
    return at;
}

} // namespace

void addDeviceCommands(CLI::App &app, std::function<void(DeviceCommand, bool yes)> chosen)
{
    for (const Row &row : kRows) {
        auto given = std::make_shared<Arguments>();
        CLI::App *command = subcommandAt(app, row.path, row.summary);
        row.define(*command, *given);
        command->callback([given, make = row.make, chosen] { chosen(make(*given), given->yes); });
    }
}

} // namespace veluna::cli
