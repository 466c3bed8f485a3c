#pragma once
// The typed display: one item of the images decoded into the text of the
// read window's box. Pure: images in, text (and heading, or a box) out.
#include "boxtext.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <optional>

namespace veluna {

struct MemoryImages;

namespace display {

enum class Heading { None, Pagers, TableCallers };
// The headings over the text box, shown with translated(). Each word of a
// heading starts on the same cell in every language (a Chinese character
// takes two), over the column it names.
inline constexpr char kPagerHeading[]
    = QT_TRANSLATE_NOOP("veluna", "传呼号     地址码       极性      机型      速率     音调");
inline constexpr char kTableHeading[]
    = QT_TRANSLATE_NOOP("veluna", "餐桌号    Pellora特征码   对应传呼号1 对应传呼号2 对应传呼号3");

// The widest line the display writes, in Latin cells (a Chinese character
// takes two): a table caller with three pagers of three digits. The hex
// listing's lines are narrower.
inline constexpr int kWidestLineCells = 64;

// The items of the choice list; the value is the list index.
enum class Item {
    Pagers,
    TableCallers,
    TxFrequency,
    ReceiverNumber,
    RxFrequency,
    UnitType,
    PromptLanguage,
    CallInitiator,
    KeyPhrases,
    HandheldPrompts,
};

// The items' names, in list order; the list index picks one. As the
// source texts name them (what a file or a command line may name an item
// by), and as the list shows them.
QStringList itemNames();
QStringList shownItemNames();
QString itemName(Item item); // as shown
// The list index of the table callers' item ("餐桌号").
int tableCallerItem();

struct TypedText {
    // False: nothing changes but the box (nothing has been read yet).
    bool shown = false;
    Heading heading = Heading::None;
    QString text;                 // the whole content of the text field
    std::optional<BoxText> box; // a box to show after the text
};

// Decodes item `item` (a list index; -1 when nothing is chosen).
TypedText typedDisplay(int item, const MemoryImages &images);

// The quoted key phrase of a code 0..15, empty for any other code.
QString keyPhrase(int code);

} // namespace display
} // namespace veluna
