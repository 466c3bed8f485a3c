/*
 * Turns a finished comparison into words, either as CR LF text lines or as a JSON object. Both
 * walk items, then differences, then fields, and take their names from the same two tables, one of
 * fields and one of items. The text side passes each name through translation, while the JSON side
 * uses the source texts untranslated, so its names do not change with the language. Nothing is
 * kept between calls, so the functions can be called in any order.
 */
#include "comparewording.h"

#include "comparetexts.h"
#include "displaytext.h"
#include "typeddisplay.h"

#include "core/texts/language.h"

#include <QJsonArray>
#include <QJsonValue>
#include <QStringList>
#include <optional>

namespace veluna::compare {

namespace {

using namespace comparetexts;

QString fromUtf8(const char *text)
{
    return QString::fromUtf8(text);
}

// A text of the comparison's table, as shown.
QString shown(const char *text)
{
    return translated(text);
}
QString shown(const CommentedText &text)
{
    return translated(text);
}

// Searches the table row by row, so the order of kFields does not matter, but every Field needs a
// row: a field without one ends in the exception.
const FieldText &fieldText(Field field)
{
    for (const FieldText &row : kFields)
        if (row.field == field)
            return row;
    throw std::logic_error("a field without its texts");
}

// The items and the typed display's item each one is, where it has one.
struct ItemName {
    // Either `listed` is set and the typed display supplies the name, or `own` points to a text. A
    // row with neither would hand a null pointer to the name functions.
    Item item;
    std::optional<display::Item> listed;
    const char *own;
};
constexpr ItemName kItemNames[] = {
    {Item::Pagers, display::Item::Pagers, nullptr},
    {Item::TableCallers, display::Item::TableCallers, nullptr},
    {Item::TxFrequency, display::Item::TxFrequency, nullptr},
    {Item::Display, std::nullopt, kDisplayItem},
    {Item::UnitType, display::Item::UnitType, nullptr},
    {Item::PromptLanguage, display::Item::PromptLanguage, nullptr},
    {Item::CallInitiator, display::Item::CallInitiator, nullptr},
    {Item::KeyPhrases, display::Item::KeyPhrases, nullptr},
    {Item::HandheldPrompts, display::Item::HandheldPrompts, nullptr},
    {Item::RxFrequency, display::Item::RxFrequency, nullptr},
    {Item::ReceiverNumber, display::Item::ReceiverNumber, nullptr},
};

// Keeps two cases apart: a missing value reads 没有设置, and a present but empty one reads 无.
QString valueWords(const Value &value)
{
    if (!value)
        return shown(kNotSet);
    return value->isEmpty() ? shown(kNoWords) : *value;
}

// "地址码 1234567", or the value alone for a setting of one value.
QString labelled(Field field, const QString &words)
{
    // Only Field::Value has empty words in kFields, so only its values appear without a label in
    // front.
    const QString label = shown(fieldText(field).words);
    return label.isEmpty() ? words : label + QLatin1Char(' ') + words;
}

QString fieldLine(const FieldChange &change, Change kind)
{
    // An added entry has no value before and a removed one none after. Writing both sides for them
    // would put 没有设置 beside each value.
    switch (kind) {
    case Change::Added:
        return labelled(change.field, valueWords(change.after));
    case Change::Removed:
        return labelled(change.field, valueWords(change.before));
    case Change::Changed:
        break;
    }
    return labelled(change.field, valueWords(change.before) + fromUtf8(kArrow) + valueWords(change.after));
}

// Settings get an empty name, which differenceLine takes as the sign to write no entry prefix.
QString entryName(Item item, const Difference &difference)
{
    switch (item) {
    case Item::Pagers:
        return shown(kPagerEntry).arg(difference.number);
    case Item::TableCallers:
        if (difference.callerCode.isEmpty()) // a binding still to be made
            return shown(kBindingToMake).arg(difference.number);
        return shown(kBindingEntry).arg(difference.number).arg(difference.callerCode);
    default:
        return {};
    }
}

// An item's name as the source texts name it: JSON names an item and a
// field alike in every language, as show --json does.
QString sourceItemName(Item item)
{
    // `listed` is converted to an index, so display::itemNames() must keep its names in the order
    // of the display::Item enumerators.
    for (const ItemName &row : kItemNames)
        if (row.item == item)
            return row.listed ? display::itemNames().at(int(*row.listed)) : fromUtf8(row.own);
    throw std::logic_error("an item without its name");
}

// A missing value becomes null and an empty one stays an empty string, so a consumer can still
// tell them apart.
QJsonValue jsonValue(const Value &value)
{
    return value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
}

QJsonObject jsonDifference(Item item, const Difference &difference)
{
    QJsonArray fields;
    for (const FieldChange &change : difference.fields) {
        const FieldText &text = fieldText(change.field);
        // Field::Value has an empty source text; its first character is then the terminator, and
        // the item's name stands in as the field's name.
        fields.append(QJsonObject{
            {"field", fromUtf8(text.key)},
            {"name", *text.words.source ? fromUtf8(text.words.source) : sourceItemName(item)},
            {"before", jsonValue(change.before)},
            {"after", jsonValue(change.after)},
        });
    }
    // The change's enumerator is the index into kChangeKeys, so both must keep the order added,
    // removed, changed.
    QJsonObject entry{{"change", fromUtf8(kChangeKeys[std::size_t(difference.change)])}};
    if (item == Item::Pagers)
        entry.insert("pager", difference.number);
    // An empty caller code is written as an empty string here, whereas the text form switches to
    // the 待绑定 wording.
    if (item == Item::TableCallers) {
        entry.insert("table", difference.number);
        entry.insert("callerCode", difference.callerCode);
    }
    entry.insert("fields", fields);
    return entry;
}

} // namespace

// The translated counterpart of sourceItemName, reading the same table; a new Item needs a row
// there or both functions throw.
QString itemName(Item item)
{
    for (const ItemName &row : kItemNames)
        if (row.item == item)
            return row.listed ? display::itemName(*row.listed) : shown(row.own);
    throw std::logic_error("an item without its name");
}

// Builds from the inside out: fields are joined, then wrapped for an added or removed entry, then
// named. A new pager 5 with two fields becomes 传呼号 5：新增（地址码 1234567，音调 音调1）.
QString differenceLine(Item item, const Difference &difference)
{
    QStringList fields;
    for (const FieldChange &change : difference.fields)
        fields.append(fieldLine(change, difference.change));
    QString line = fields.join(shown(kBetweenFields));
    if (difference.change == Change::Added)
        line = shown(kAdded).arg(line);
    else if (difference.change == Change::Removed)
        line = shown(kRemoved).arg(line);
    const QString name = entryName(item, difference);
    return name.isEmpty() ? line : name + shown(kEntryEnd) + line;
}

QString entryWords(const Difference &difference, bool after)
{
    // The side asked for decides which change has nothing to show: a removed entry is absent from
    // the second image, an added one from the first.
    if (difference.change == (after ? Change::Removed : Change::Added))
        return {};
    QStringList fields;
    for (const FieldChange &change : difference.fields)
        fields.append(labelled(change.field, valueWords(after ? change.after : change.before)));
    return fields.join(shown(kBetweenFields));
}

QString readImageName(ImageKind kind)
{
    return shown(kind == ImageKind::Host ? kHostRead : kReceiverRead);
}

QString comparisonText(const Comparison &comparison, const QString &beforeName, const QString &afterName)
{
    // Both names go into one arg call, which replaces the two markers in a single pass. With
    // chained calls a file name containing %2 would itself be filled in.
    QStringList lines{shown(kHeading).arg(beforeName, afterName)};
    if (comparison.same())
        lines.append(shown(kSame));
    // Equal images have an empty item list, so this loop adds nothing after the 没有差异 line.
    for (const ItemDifferences &item : comparison.items) {
        lines.append(QLatin1Char('[') + itemName(item.item) + QLatin1Char(']'));
        for (const Difference &difference : item.differences)
            lines.append(differenceLine(item.item, difference));
    }
    return lines.join(text::kLineEnd) + text::kLineEnd;
}

// Equal images still give the full object, with `same` true and an empty `items` array.
QJsonObject comparisonJson(const Comparison &comparison, const QString &beforeName, const QString &afterName)
{
    QJsonArray items;
    for (const ItemDifferences &item : comparison.items) {
        QJsonArray differences;
        for (const Difference &difference : item.differences)
            differences.append(jsonDifference(item.item, difference));
        items.append(QJsonObject{{"item", sourceItemName(item.item)}, {"differences", differences}});
    }
    return {
        {"before", beforeName},
        {"after", afterName},
        {"image", comparison.kind == ImageKind::Host ? QStringLiteral("host") : QStringLiteral("receiver")},
        {"same", comparison.same()},
        {"items", items},
    };
}

} // namespace veluna::compare
