/*
 * Turns two images into a list of typed differences. compareImages checks both lengths, then walks
 * kItems and runs the rows that fit the image kind. Pagers and table callers have their own
 * functions, which match the entries of the two images; a setting is one entry on each side. Both
 * routes reduce an entry to fields with display words, and a change is reported where those words
 * differ. Items without a difference are left out, so an empty list means that both images show
 * the same.
 */
#include "imagecompare.h"

#include "imagewords.h"

#include "common/memorymap.h"

#include <algorithm>
#include <deque>
#include <map>
#include <stdexcept>

namespace veluna::compare {

namespace {

using words::Memory;

// The display's number texts stand behind a blank, the place of a sign.
Value bare(const QString &words)
{
    return words.trimmed();
}

// Nothing stays nothing: a setting never set must not turn into an empty text, which is a value of
// its own.
Value bare(const std::optional<QString> &words)
{
    return words ? Value(words->trimmed()) : std::nullopt;
}

struct Entry {
    Field field;
    Value value;
};
using Entries = std::vector<Entry>;

// Changed: the fields whose values differ; none when the entries are alike.
std::vector<FieldChange> changedFields(const Entries &before, const Entries &after)
{
    std::vector<FieldChange> changes;
    // Compares by position, so both lists must come from the same entry function, which gives the
    // same fields in the same order. Nothing differs from an empty text, so going from never set
    // to an empty word is reported.
    for (std::size_t i = 0; i < before.size(); ++i)
        if (before[i].value != after[i].value)
            changes.push_back({before[i].field, before[i].value, after[i].value});
    return changes;
}

std::vector<FieldChange> onlyBefore(const Entries &entries)
{
    std::vector<FieldChange> changes;
    for (const Entry &entry : entries)
        changes.push_back({entry.field, entry.value, std::nullopt});
    return changes;
}

std::vector<FieldChange> onlyAfter(const Entries &entries)
{
    std::vector<FieldChange> changes;
    for (const Entry &entry : entries)
        changes.push_back({entry.field, std::nullopt, entry.value});
    return changes;
}

// --- pagers -------------------------------------------------------------

Entries pagerEntries(const words::Pager &pager)
{
    // An unknown model, rate or tone arrives as an empty text and is still a value here, so it is
    // not mistaken for an absent entry.
    return {{Field::Address, pager.address},
            {Field::Polarity, pager.polarity},
            {Field::Model, pager.model},
            {Field::Rate, pager.rate},
            {Field::Tone, pager.tone}};
}

std::vector<Difference> pagers(Memory before, Memory after)
{
    std::vector<Difference> differences;
    // Pagers are matched by their number alone, which starts at 1. A pager that moves from number
    // 3 to a free number 5 is thus one removed and one added entry, even with the same address.
    for (int number = 1; number <= memmap::host::kPagerCount; ++number) {
        const auto was = words::pager(before, number);
        const auto is = words::pager(after, number);
        if (was && is) {
            if (auto fields = changedFields(pagerEntries(*was), pagerEntries(*is)); !fields.empty())
                differences.push_back({Change::Changed, number, {}, std::move(fields)});
        } else if (was) {
            differences.push_back({Change::Removed, number, {}, onlyBefore(pagerEntries(*was))});
        } else if (is) {
            differences.push_back({Change::Added, number, {}, onlyAfter(pagerEntries(*is))});
        }
    }
    return differences;
}

// --- table callers --------------------------------------------------------

Entries bindingEntries(const words::TableCaller &binding)
{
    // An empty slot becomes the word for no pager, not nothing, so clearing a slot shows as a
    // change from its number to that word.
    return {{Field::Table, QString::number(binding.table)},
            {Field::CallerCode, words::callerCode(binding)},
            {Field::Pager1, bare(words::pagerSlot(binding.pagers[0]))},
            {Field::Pager2, bare(words::pagerSlot(binding.pagers[1]))},
            {Field::Pager3, bare(words::pagerSlot(binding.pagers[2]))}};
}

// An added or removed binding is named by its table number and caller code;
// its other fields are listed.
Entries withoutName(Entries entries)
{
    std::erase_if(entries, [](const Entry &entry) { return entry.field == Field::Table || entry.field == Field::CallerCode; });
    return entries;
}

Difference bindingDifference(Change change, const words::TableCaller &named, std::vector<FieldChange> fields)
{
    return {change, named.table, words::callerCode(named), std::move(fields)};
}

// Each binding of `before` is paired with one of `after`: first the same
// caller (its code), then, among those left, the same table. A caller or a
// table met twice pairs in memory order.
std::vector<int> pairBindings(const std::vector<words::TableCaller> &before, const std::vector<words::TableCaller> &after)
{
    // partner[i] is the index in `after` that belongs to before[i], or -1 for none; `taken`
    // carries the pairs of the first pass into the second.
    std::vector<int> partner(before.size(), -1);
    std::vector<bool> taken(after.size(), false);
    const auto pairBy = [&](auto key) {
        // Queues of the free indexes in `after` by key, filled in rising order and used from the
        // front, which pairs repeated keys in memory order. With two equal keys before and one
        // after, the second stays unpaired in this pass.
        std::map<decltype(key(after.front())), std::deque<std::size_t>> waiting;
        for (std::size_t j = 0; j < after.size(); ++j)
            if (!taken[j])
                waiting[key(after[j])].push_back(j);
        for (std::size_t i = 0; i < before.size(); ++i) {
            if (partner[i] >= 0)
                continue;
            const auto found = waiting.find(key(before[i]));
            if (found == waiting.end() || found->second.empty())
                continue;
            partner[i] = int(found->second.front());
            taken[found->second.front()] = true;
            found->second.pop_front();
        }
    };
    if (after.empty())
        return partner;
    // The caller code goes first so that a caller moved to another table is one change. With table
    // 5 bound to code A before, and table 7 to A and table 5 to B after, A pairs with A and B
    // counts as added; pairing by table first would match A with B.
    pairBy([](const words::TableCaller &binding) { return binding.callerCode; });
    // What is left pairs by table, so a replaced caller at table 5 is one change of code, not a
    // removal and an addition.
    pairBy([](const words::TableCaller &binding) { return binding.table; });
    return partner;
}

std::vector<Difference> tableCallers(Memory beforeMemory, Memory afterMemory)
{
    const std::vector<words::TableCaller> before = words::tableCallers(beforeMemory);
    const std::vector<words::TableCaller> after = words::tableCallers(afterMemory);
    const std::vector<int> partner = pairBindings(before, after);
    std::vector<bool> paired(after.size(), false);
    std::vector<Difference> differences;
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (partner[i] < 0) {
            differences.push_back(bindingDifference(Change::Removed, before[i], onlyBefore(withoutName(bindingEntries(before[i])))));
            continue;
        }
        const words::TableCaller &now = after[std::size_t(partner[i])];
        paired[std::size_t(partner[i])] = true;
        if (now == before[i]) // the same values: nothing to word
            continue;
        if (auto fields = changedFields(bindingEntries(before[i]), bindingEntries(now)); !fields.empty())
            differences.push_back(bindingDifference(Change::Changed, before[i], std::move(fields)));
    }
    for (std::size_t j = 0; j < after.size(); ++j)
        if (!paired[j])
            differences.push_back(bindingDifference(Change::Added, after[j], onlyAfter(withoutName(bindingEntries(after[j])))));
    // Differences were gathered in memory order with the added ones last; the stable sort keeps
    // that order within one table number, so an added binding follows the removed or changed ones
    // of the same number.
    std::ranges::stable_sort(differences, {}, &Difference::number);
    return differences;
}

// --- settings -------------------------------------------------------------

// One setting: a difference of the fields that changed, if any.
std::vector<Difference> setting(const Entries &before, const Entries &after)
{
    auto fields = changedFields(before, after);
    if (fields.empty())
        return {};
    return {Difference{Change::Changed, 0, {}, std::move(fields)}};
}

using Settings = Entries (*)(Memory);

Entries txFrequency(Memory host) { return {{Field::Value, bare(words::txFrequency(host))}}; }
Entries display(Memory host)
{
    return {{Field::DisplayMode, words::displayMode(host)}, {Field::DisplayInterval, words::displayInterval(host)}};
}
Entries unitType(Memory host) { return {{Field::Value, words::unitType(host)}}; }
Entries promptLanguage(Memory host) { return {{Field::Value, words::promptLanguage(host)}}; }
Entries callInitiator(Memory host) { return {{Field::Value, words::callInitiator(host)}}; }
Entries keyPhrases(Memory host)
{
    return {{Field::Key1, words::keyPhrase(host, 1)}, {Field::Key2, words::keyPhrase(host, 2)}, {Field::Key3, words::keyPhrase(host, 3)}};
}
Entries handheldPrompts(Memory host)
{
    return {{Field::ByTable, words::handheldPrompt(host, words::HandheldCall::ByTable)},
            {Field::ByPager, words::handheldPrompt(host, words::HandheldCall::ByPager)}};
}
Entries rxFrequency(Memory receiver) { return {{Field::Value, bare(words::rxFrequency(receiver))}}; }
Entries receiverNumber(Memory receiver) { return {{Field::Value, bare(words::receiverNumber(receiver))}}; }

// One of the two function pointers is set in each row. compareImages tests `records` and otherwise
// calls `settings` without a test, so a new row must fill one of them.
struct ItemRow {
    Item item;
    ImageKind kind;
    std::vector<Difference> (*records)(Memory, Memory); // pagers, bindings
    Settings settings;                                  // or one setting
};

// The rows stand in Item order, and the outcome keeps it. `kind` must fit the function, which
// reads positions of that device's memory.
const ItemRow kItems[] = {
    {Item::Pagers, ImageKind::Host, pagers, nullptr},
    {Item::TableCallers, ImageKind::Host, tableCallers, nullptr},
    {Item::TxFrequency, ImageKind::Host, nullptr, txFrequency},
    {Item::Display, ImageKind::Host, nullptr, display},
    {Item::UnitType, ImageKind::Host, nullptr, unitType},
    {Item::PromptLanguage, ImageKind::Host, nullptr, promptLanguage},
    {Item::CallInitiator, ImageKind::Host, nullptr, callInitiator},
    {Item::KeyPhrases, ImageKind::Host, nullptr, keyPhrases},
    {Item::HandheldPrompts, ImageKind::Host, nullptr, handheldPrompts},
    {Item::RxFrequency, ImageKind::Receiver, nullptr, rxFrequency},
    {Item::ReceiverNumber, ImageKind::Receiver, nullptr, receiverNumber},
};

Memory memoryOf(QByteArrayView bytes, ImageKind kind)
{
    // The word functions index fixed positions without a length check, so a short image must stop
    // here. Extra bytes are accepted: 300 bytes pass as a receiver's 256.
    if (bytes.size() < deviceSize(kind))
        throw std::invalid_argument("an image shorter than its device's memory");
    return {reinterpret_cast<const std::uint8_t *>(bytes.data()), std::size_t(bytes.size())};
}

} // namespace

int Comparison::count() const
{
    int all = 0;
    // Counts entries, not fields: a pager with two changed fields adds 1.
    for (const ItemDifferences &item : items)
        all += int(item.differences.size());
    return all;
}

Comparison compareImages(ImageKind kind, QByteArrayView before, QByteArrayView after)
{
    const Memory was = memoryOf(before, kind);
    const Memory is = memoryOf(after, kind);
    Comparison comparison{kind, {}};
    for (const ItemRow &row : kItems) {
        if (row.kind != kind)
            continue;
        std::vector<Difference> differences = row.records ? row.records(was, is) : setting(row.settings(was), row.settings(is));
        if (!differences.empty())
            comparison.items.push_back({row.item, std::move(differences)});
    }
    return comparison;
}

} // namespace veluna::compare
