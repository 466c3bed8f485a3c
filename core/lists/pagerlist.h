#pragma once
// A site's pagers from a CSV file or a workbook: every row checked by the
// pager write group's own rules before anything is sent. A file with any
// bad row gives its bad rows and no pagers.
#include "badrows.h"
#include "csvrows.h"
#include "listcolumns.h"
#include "listreader.h"

#include "core/commands/pagerrecord.h"
#include "core/commands/pagerrequest.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <vector>

namespace veluna::sitelist {

// The columns, in the order a file without a header gives them, under
// their headings and the English words a header may use instead.
enum class Column { Number, Address, Model, Polarity, Rate, Tone };
inline constexpr int kColumnCount = 6;
inline constexpr int kRequiredColumns = 2; // the pager number and the address
QString heading(Column column);

// One pager of the file, as the write group's fields would hold it.
struct ListedPager {
    int line = 0;   // its row in the file
    int number = 0; // 1..40
    pager::WriteFields fields;
    QByteArray payload; // what its write sends
    std::optional<PagerRecord> record; // what the host keeps for that write
};

// The pager list as a kind of list (listreader.h): one row a pager, a
// pager number given by two rows refused in both.
const ListKindOf<ListedPager> &pagerKind();

// "传呼号3与第 4 行重复！": row `line` of pager `number`, given by every row in `lines`.
QString repeatedPagerText(int number, int line, const QList<int> &lines);

struct PagerList : ListOutcome {
    std::vector<ListedPager> pagers;
};

// The list of rows however read (a site plan's sheet), of a file's bytes
// (a workbook or a text, told by their content), of the file at `path`.
// Every bad row also goes to `sink`, when one is given.
PagerList pagerListOfRows(const CsvRows &rows, const BadRowSink &sink = {});
PagerList pagerListOfBytes(QByteArrayView bytes, const BadRowSink &sink = {});
PagerList readPagerList(const QString &path, const BadRowSink &sink = {});

} // namespace veluna::sitelist
