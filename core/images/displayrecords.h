#pragma once
// The typed display's items as records for a grid or a printed sheet: the
// pagers with number, address, model, polarity, rate and tone; the
// bindings with table, caller code and pagers; the settings by name and
// value. Pure: images in, cells out.
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace veluna {

struct MemoryImages;

namespace display {

struct RecordCell {
    QString text;                 // as shown
    std::optional<qint64> number; // what it sorts by where it is a number
};
using Record = std::vector<RecordCell>;

struct Records {
    QStringList columns; // the headings
    std::vector<Record> rows;
};

// The records of item `item` (a list index, as typedDisplay takes it):
// none where the display would show nothing or refuse.
Records displayRecords(int item, const MemoryImages &images);

// A host image's parts, as a sheet lists them.
Records pagerRecords(const MemoryImages &images);
Records bindingRecords(const MemoryImages &images);
Records hostSettingRecords(const MemoryImages &images);

} // namespace display
} // namespace veluna
