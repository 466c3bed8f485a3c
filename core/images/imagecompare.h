#pragma once
// Two memory images of one kind compared item by item, in the values the
// typed display shows: pagers by their number; table-caller bindings by
// caller code and otherwise by table number, so that their order in memory
// does not matter; each setting by its value. The outcome is data: each
// screen words it (comparewording.h).
#include "memoryimages.h"

#include <QByteArrayView>
#include <QString>
#include <optional>
#include <vector>

namespace veluna::compare {

// What differs, in the order the outcome lists the items.
enum class Item {
    Pagers,
    TableCallers,
    TxFrequency,
    Display, // mode and interval, which the typed display does not show
    UnitType,
    PromptLanguage,
    CallInitiator,
    KeyPhrases,
    HandheldPrompts,
    RxFrequency,
    ReceiverNumber,
};

// A value of an entry: a pager's, a binding's, or a setting's (`Value`
// for a setting of one value).
enum class Field {
    Address,
    Polarity,
    Model,
    Rate,
    Tone,
    Table,
    CallerCode,
    Pager1,
    Pager2,
    Pager3,
    Value,
    DisplayMode,
    DisplayInterval,
    Key1,
    Key2,
    Key3,
    ByTable,
    ByPager,
};

// A value in the typed display's words (empty where it has none), or
// nothing: the setting was never set, or the entry is not in that image.
using Value = std::optional<QString>;

struct FieldChange {
    Field field;
    Value before;
    Value after;
    bool operator==(const FieldChange &) const = default;
};

enum class Change { Added, Removed, Changed };

struct Difference {
    Change change = Change::Changed;
    // The entry: a pager's number, a binding's table number (0 for a
    // setting); a binding's caller code ("0A FF 00"). Of the first image,
    // of the second for an added entry.
    int number = 0;
    QString callerCode;
    // Changed: the fields that differ. Added, removed: every field of the
    // entry but those that name it (number, caller code).
    std::vector<FieldChange> fields;
    bool operator==(const Difference &) const = default;
};

struct ItemDifferences {
    Item item;
    std::vector<Difference> differences;
    bool operator==(const ItemDifferences &) const = default;
};

struct Comparison {
    ImageKind kind = ImageKind::Host;
    std::vector<ItemDifferences> items; // the items that differ, in Item order
    bool same() const { return items.empty(); }
    int count() const; // the differences of all items
};

// Compares `before` with `after`, each the memory of a device of `kind`
// (deviceSize(kind) bytes, or more). Bindings come in table-number order.
Comparison compareImages(ImageKind kind, QByteArrayView before, QByteArrayView after);

} // namespace veluna::compare
