#pragma once
// A worksheet cell as the spreadsheet shows it, taken as a list's field:
// text as it stands, a number as a whole number when it is one (5 and 5.0
// alike, padded with zeros by a format such as 0000000), else as written,
// so that the field's own rule refuses it. Booleans, errors, dates and
// formulas never calculated are not values a list takes.
#include <QString>
#include <QStringView>
#include <optional>
#include <vector>

namespace veluna::sitelist {

// What a cell's number format does to a whole number.
struct NumberFormat {
    bool date = false;  // a date or a time
    int zeroWidth = 0;  // "0000000": at least that many digits
};

// The format of a built-in number format id, or of a format code.
NumberFormat builtInFormat(int id);
NumberFormat formatOfCode(QStringView code);

// A cell as the sheet gives it.
struct SheetCell {
    QString type;    // its t attribute: "", n, s, str, inlineStr, b, e, d
    QString value;   // the text of <v> (or of <is> for an inline string)
    bool valued = false;  // a <v> or an <is> was there
    bool formula = false; // an <f> was there
    NumberFormat format;
};

enum class CellRefusal { Boolean, Error, Date, UncalculatedFormula };

struct ShownCell {
    QString text;                       // what the field takes (trimmed)
    std::optional<CellRefusal> refusal; // not a value; `text` is what the cell holds
    bool brokenReference = false;       // a shared string that is not there
};

ShownCell shownCell(const SheetCell &cell, const std::vector<QString> &sharedStrings);

// No number a list takes is written longer: a longer text is none.
inline constexpr qsizetype kLongestNumber = 64;

// The whole number a number's text holds, written as digits; nothing for
// a fraction, a number too large to be exact, or no number.
std::optional<QString> wholeNumber(QStringView value);

// "C" for column 2 (from 0), "AA" for 26.
QString columnLetters(int column);

} // namespace veluna::sitelist
