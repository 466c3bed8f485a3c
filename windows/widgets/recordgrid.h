#pragma once
// A grid of the typed display's records: sortable by any column (numbers
// as numbers), narrowed by a filter field over every column, and copied
// as text (Ctrl+C or the menu): the rows shown, in the order shown, the
// headings first, cells apart by tabs.
#include "core/images/displayrecords.h"

#include <QAbstractTableModel>
#include <QWidget>

class QLineEdit;
class QSortFilterProxyModel;
class QTableView;

namespace veluna {

class RecordModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // What a cell sorts by: its number, else its text.
    static constexpr int kSortRole = Qt::UserRole + 1;

    using QAbstractTableModel::QAbstractTableModel;
    void setRecords(display::Records records);
    const display::Records &records() const { return records_; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    display::Records records_;
};

class RecordGrid : public QWidget {
    Q_OBJECT
public:
    explicit RecordGrid(QWidget *parent = nullptr);

    void setRecords(display::Records records);
    // The rows shown, as the copy gives them.
    QString shownText() const;
    void copyShown() const;

    QLineEdit *filterField;
    QTableView *view;

private:
    RecordModel *model_;
    QSortFilterProxyModel *shown_;
};

} // namespace veluna
