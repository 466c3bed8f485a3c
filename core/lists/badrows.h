#pragma once
// The bad rows of a list, gathered in line order: every one counted and
// handed to a sink that asks for them all, the first kKeptBadRows kept to
// be named. So a file of bad rows costs memory for the rows named, not for
// every row of the file.
#include "csvrows.h"
#include "listcolumns.h"

#include <QString>
#include <functional>
#include <vector>

namespace veluna::sitelist {

// The bad rows a list keeps to name; past them they are counted.
inline constexpr int kKeptBadRows = 1000;

// Given every bad row of a list, in line order.
using BadRowSink = std::function<void(const BadRow &row)>;

// What stops a list: the file, or its bad rows.
struct ListFaults {
    QString fileProblem; // not empty: the file cannot be taken at all, and why
    std::vector<BadRow> badRows; // in file order, the first kKeptBadRows of them
    int badRowCount = 0;         // all of them
    // The file read whole and no row refused: the list may be sent.
    bool good() const { return fileProblem.isEmpty() && badRowCount == 0; }
};

class BadRows {
public:
    // `refused` (a workbook's cells no list takes) join the rows in line order.
    explicit BadRows(const std::vector<RefusedRow> &refused = {}, BadRowSink sink = {});
    // Rows come in line order.
    void add(int line, const QString &text, int column = kNoColumn);
    // The refused rows from here on, and the quoting that stopped the file.
    void finish(const CsvEnd &end);
    int count() const { return count_; }
    std::vector<BadRow> kept() && { return std::move(kept_); }

private:
    void take(BadRow row);
    void takeRefusedBefore(int line);

    const std::vector<RefusedRow> &refused_;
    std::size_t nextRefused_ = 0;
    BadRowSink sink_;
    std::vector<BadRow> kept_;
    int count_ = 0;
};

} // namespace veluna::sitelist
