#include "listreader.h"

#include <QHash>

namespace veluna::sitelist::detail {

namespace {

// What a row came to, held small so that a file of many rows costs little:
// the key of the row it gives, or the index of its refusal's text.
struct RowOutcome {
    int line = 0;
    int key = 0;
    int text = -1; // -1: the row was taken
    int column = kNoColumn;
};

// The texts of the refusals, each held once however many rows it names.
class RefusalTexts {
public:
    int indexOf(const QString &text)
    {
        auto at = index_.constFind(text);
        if (at == index_.constEnd()) {
            at = index_.insert(text, int(texts_.size()));
            texts_.append(text);
        }
        return *at;
    }
    const QString &operator[](int index) const { return texts_[index]; }

private:
    QHash<QString, int> index_;
    QStringList texts_;
};

} // namespace

// The rows once through, each checked. Where repeated keys refuse their
// rows, each row's outcome is kept small and the bad rows are named in line
// order once every row has been seen; else each bad row is named as it comes.
ListOutcome readRows(const ListRows &rows, const ListRules &rules,
                     const std::function<RowVerdict(const QStringList &cells, int line)> &check,
                     const std::function<void()> &keep, const BadRowSink &sink)
{
    ListOutcome list;
    if (!rows.reason.isEmpty()) {
        list.fileProblem = rows.reason;
        return list;
    }
    list.sheet = rows.sheet;
    const ListColumns &columns = *rules.columns;
    const bool repeatsRefused = rules.repeats == Repeats::Refused;
    std::vector<BadRow> headerFaults;
    std::optional<Layout> layout; // known from the first row
    QString otherList;
    // A faulty header stops the rows; then no row is checked, and a
    // workbook's refused cells are not named either.
    static const std::vector<RefusedRow> kNone;
    std::optional<BadRows> bad;
    const auto startBadRows = [&] {
        bad.emplace(headerFaults.empty() ? rows.rows.refused : kNone, sink);
        for (const BadRow &row : headerFaults)
            bad->add(row.line, row.text, row.column);
    };
    std::vector<RowOutcome> outcomes; // repeatsRefused: every row's
    RefusalTexts refusals;
    const auto refuse = [&](int line, const QString &text, int column) {
        const int index = refusals.indexOf(text);
        if (repeatsRefused)
            outcomes.push_back({.line = line, .text = index, .column = column});
        else
            bad->add(line, refusals[index], column);
    };
    QHash<int, QList<int>> linesOf; // a key's rows
    QList<int> keys;                // in the order of their first rows
    int taken = 0;
    const CsvEnd end = rows.eachRow([&](const CsvRow &row) {
        if (!otherList.isEmpty() || !headerFaults.empty())
            return;
        if (!layout) {
            if (rules.otherList && !(otherList = rules.otherList(row)).isEmpty())
                return;
            layout = headerLayout(columns, row, headerFaults);
            startBadRows();
            if (layout)
                return;
            layout = layoutWithoutHeader(columns);
        }
        const Cells cells = cellsOf(columns, *layout, row);
        if (!cells.wrongWidth.isEmpty()) {
            refuse(row.line, cells.wrongWidth, kNoColumn);
            return;
        }
        const RowVerdict verdict = check(cells.cells, row.line);
        if (!verdict.taken) {
            refuse(row.line, verdict.refusal, verdict.column);
            return;
        }
        ++taken;
        // Past the most rows the list is refused whole: their keys matter no more.
        if (!repeatsRefused && taken > rules.mostRows)
            return;
        QList<int> &lines = linesOf[verdict.key];
        if (lines.isEmpty())
            keys.append(verdict.key);
        // A repeated key that refuses its rows needs its first row only.
        const bool wanted = !repeatsRefused || lines.isEmpty();
        lines.append(row.line);
        if (wanted && taken <= rules.mostRows)
            keep();
        if (repeatsRefused)
            outcomes.push_back({.line = row.line, .key = verdict.key});
    });
    if (!otherList.isEmpty()) {
        list.fileProblem = otherList;
        return list;
    }
    if (!bad)
        startBadRows();
    for (const RowOutcome &outcome : outcomes) {
        if (outcome.text >= 0) {
            bad->add(outcome.line, refusals[outcome.text], outcome.column);
            continue;
        }
        const QList<int> &same = linesOf[outcome.key];
        if (same.size() > 1)
            bad->add(outcome.line, rules.repeatText(outcome.key, outcome.line, same));
    }
    bad->finish(end);
    list.badRowCount = bad->count();
    list.badRows = std::move(*bad).kept();
    if (list.badRowCount > 0)
        return list;
    if (taken == 0) {
        list.fileProblem = rules.noRows();
    } else if (taken > rules.mostRows) {
        list.fileProblem = rules.tooManyRows(taken);
    } else if (!repeatsRefused) {
        for (const int key : std::as_const(keys))
            if (const QList<int> &lines = linesOf[key]; lines.size() > 1)
                list.repeated.push_back({key, std::vector<int>(lines.begin(), lines.end())});
    }
    return list;
}

} // namespace veluna::sitelist::detail
