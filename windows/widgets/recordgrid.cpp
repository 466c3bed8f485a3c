/*
 * Keeps records in a table model and shows them through a proxy that sorts and filters, so the
 * stored order never changes. Text typed in the filter field goes straight to the proxy, which the
 * view draws from. The copy reads its headings from the model but its rows from the same proxy,
 * which keeps it in step with the view.
 */
#include "recordgrid.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLineEdit>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QVBoxLayout>

namespace veluna {

void RecordModel::setRecords(display::Records records)
{
    // The new records may differ in columns as well as rows, so the whole model is reset; the
    // proxy and view drop their old indexes.
    beginResetModel();
    records_ = std::move(records);
    endResetModel();
}

int RecordModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(records_.rows.size());
}

int RecordModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(records_.columns.size());
}

QVariant RecordModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || std::size_t(index.row()) >= records_.rows.size())
        return {};
    const display::Record &row = records_.rows[std::size_t(index.row())];
    // A row may hold fewer cells than there are headings: with two cells under three columns, the
    // third reads as empty.
    if (std::size_t(index.column()) >= row.size())
        return {};
    const display::RecordCell &cell = row[std::size_t(index.column())];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        return cell.text;
    case kSortRole:
        // Numbers compare by value, so 9 comes before 10; as text, "10" would come first.
        return cell.number ? QVariant(*cell.number) : QVariant(cell.text);
    case Qt::TextAlignmentRole:
        return cell.number ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant RecordModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= records_.columns.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    return records_.columns[section];
}

RecordGrid::RecordGrid(QWidget *parent)
    : QWidget(parent), filterField(new QLineEdit(this)), view(new QTableView(this)), model_(new RecordModel(this)),
      shown_(new QSortFilterProxyModel(this))
{
    setObjectName(QStringLiteral("recordGrid"));
    filterField->setObjectName(QStringLiteral("recordFilter"));
    filterField->setPlaceholderText(tr("筛选"));
    filterField->setClearButtonEnabled(true);
    filterField->setAccessibleName(tr("筛选"));

    shown_->setSourceModel(model_);
    shown_->setSortRole(RecordModel::kSortRole);
    // With -1 a row stays if any of its columns matches. The filter role is left at its default,
    // so matching is on the displayed text, not on kSortRole.
    shown_->setFilterKeyColumn(-1);
    shown_->setFilterCaseSensitivity(Qt::CaseInsensitive);
    connect(filterField, &QLineEdit::textChanged, shown_, &QSortFilterProxyModel::setFilterFixedString);

    view->setObjectName(QStringLiteral("recordView"));
    view->setModel(shown_);
    view->setSortingEnabled(true);
    // Must follow setSortingEnabled, which sorts at once by the header's current column.
    view->sortByColumn(-1, Qt::AscendingOrder); // as the host holds them until a heading is pressed
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setWordWrap(false);
    view->verticalHeader()->hide();
    view->horizontalHeader()->setStretchLastSection(true);
    view->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    view->setAccessibleName(tr("表格"));

    auto *copy = new QAction(tr("复制"), view);
    copy->setShortcut(QKeySequence::Copy);
    // The shortcut works only while the view has the focus, so Ctrl+C in the filter field still
    // copies the field's own text.
    copy->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(copy, &QAction::triggered, this, [this] { copyShown(); });
    view->addAction(copy);
    view->setContextMenuPolicy(Qt::ActionsContextMenu);

    auto *rows = new QVBoxLayout(this);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->addWidget(filterField);
    rows->addWidget(view, 1);
}

void RecordGrid::setRecords(display::Records records)
{
    model_->setRecords(std::move(records));
    // Widths are fitted here only, after the reset; filtering leaves them alone.
    view->resizeColumnsToContents();
}

QString RecordGrid::shownText() const
{
    const display::Records &records = model_->records();
    if (records.columns.isEmpty())
        return {};
    QStringList lines{records.columns.join(QLatin1Char('\t'))};
    // Walks the proxy, not records_, and ignores the selection. A filter that matches nothing
    // leaves just the heading line, and a missing cell gives an empty string, so later cells keep
    // their column.
    for (int row = 0; row < shown_->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < shown_->columnCount(); ++column)
            cells.append(shown_->index(row, column).data(Qt::DisplayRole).toString());
        lines.append(cells.join(QLatin1Char('\t')));
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

void RecordGrid::copyShown() const
{
    QApplication::clipboard()->setText(shownText());
}

} // namespace veluna
