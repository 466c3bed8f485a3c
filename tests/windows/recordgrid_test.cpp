// The grid of the typed display's records over a full host image: every
// record a row, sorted by any column as numbers where they are numbers,
// narrowed by the filter, copied as the rows shown.
#include "fixtures/memoryfixtures.h"

#include "core/images/displayrecords.h"
#include "core/images/memoryimages.h"
#include "core/images/typeddisplay.h"
#include "windows/widgets/recordgrid.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace veluna::test {
namespace {

using display::Item;

// Loads a full host image, turns one kind of its records into rows of the grid and reads them back
// through the view's model. That model already has the filter and the sorting applied, so a row
// number here means a place on the screen, not a place in the image. The tests therefore check
// headings, order, filter and copy as the operator would meet them. A cell that is to be used as a
// filter text must be read before the filter is set, as the rows move afterwards.
class GridOfAFullHost : public ::testing::Test {
protected:
    MemoryImages images;
    RecordGrid grid;

    void SetUp() override { takeFromFile(images, ImageKind::Host, readMemoryFixture(kFullHost)); }

    void show(Item item) { grid.setRecords(display::displayRecords(int(item), images)); }
    // Takes the text as displayed, so numbers come back as strings and have to be converted before
    // they are compared.
    QString cell(int row, int column) const { return grid.view->model()->index(row, column).data().toString(); }
    QStringList column(int column) const
    {
        QStringList cells;
        for (int row = 0; row < grid.view->model()->rowCount(); ++row)
            cells.append(cell(row, column));
        return cells;
    }
    void sortBy(int column, Qt::SortOrder order) { grid.view->sortByColumn(column, order); }
};

TEST_F(GridOfAFullHost, EveryRecordIsARowUnderItsHeadings)
{
    const struct {
        Item item;
        int rows;
        QStringList headings;
    } cases[] = {
        {Item::Pagers, 40, {"传呼号", "地址码", "机型", "极性", "速率", "音调"}},
        {Item::TableCallers, 228, {"餐桌号", "Pellora特征码", "对应传呼号1", "对应传呼号2", "对应传呼号3"}},
        {Item::KeyPhrases, 3, {"设置", "内容"}},
        {Item::HandheldPrompts, 2, {"设置", "内容"}},
        {Item::TxFrequency, 1, {"设置", "内容"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.item));
        show(c.item);
        const QAbstractItemModel &model = *grid.view->model();
        // Ends the test on a wrong count, since the loop below reads as many rows as are expected.
        ASSERT_EQ(model.rowCount(), c.rows);
        QStringList headings;
        for (int column = 0; column < model.columnCount(); ++column)
            headings.append(model.headerData(column, Qt::Horizontal).toString());
        EXPECT_EQ(headings, c.headings);
        for (int row = 0; row < c.rows; ++row)
            EXPECT_FALSE(cell(row, 0).isEmpty()) << row;
    }
    show(Item::Pagers);
    EXPECT_EQ(column(0).first(), "1");
    EXPECT_EQ(cell(0, 1).size(), 7) << "the address's seven digits together";
}

// Numbers sort as numbers (table 9 before table 10), words as words, either way.
TEST_F(GridOfAFullHost, SortsByAnyColumn)
{
    show(Item::TableCallers);
    sortBy(0, Qt::AscendingOrder);
    QStringList tables = column(0);
    // Compares neighbours, and allows equal ones. As text, "10" would come before "9", and the
    // pair 10, 9 would fail here.
    for (int row = 1; row < tables.size(); ++row)
        EXPECT_LE(tables[row - 1].toInt(), tables[row].toInt()) << row;
    sortBy(0, Qt::DescendingOrder);
    tables = column(0);
    // Strictly greater, so a column of equal numbers or one left in ascending order does not pass.
    EXPECT_GT(tables.first().toInt(), tables.last().toInt());

    show(Item::Pagers);
    sortBy(1, Qt::DescendingOrder);
    const QStringList addresses = column(1);
    // The addresses are read as hexadecimal, base 16, so that digits above 9 count too.
    for (int row = 1; row < addresses.size(); ++row)
        EXPECT_GE(addresses[row - 1].toLongLong(nullptr, 16), addresses[row].toLongLong(nullptr, 16)) << row;
    sortBy(3, Qt::AscendingOrder);
    const QStringList polarities = column(3);
    // Of 40 pagers this is row 19. In a sorted column, equal values at rows 0 and 19 mean that the
    // first 20 rows are alike, and the next check makes sure that a second value follows.
    EXPECT_EQ(polarities.first(), polarities.at(polarities.size() / 2 - 1)) << "alike ones together";
    EXPECT_NE(polarities.first(), polarities.last());
}

TEST_F(GridOfAFullHost, TheFilterKeepsTheRowsThatHoldItsText)
{
    show(Item::Pagers);
    // Taken from the first row, so at least that row must remain.
    const QString model = cell(0, 2);
    grid.filterField->setText(model);
    const QStringList models = column(2);
    ASSERT_FALSE(models.isEmpty());
    // Fewer than the 40 pagers, which shows that the filter has dropped some.
    EXPECT_LT(models.size(), 40);
    for (const QString &shown : models)
        EXPECT_TRUE(shown.contains(model)) << shown.toStdString();
    grid.filterField->setText("no pager has this");
    EXPECT_EQ(grid.view->model()->rowCount(), 0);
    // An empty filter brings back the full list, so filtering loses no records.
    grid.filterField->clear();
    EXPECT_EQ(grid.view->model()->rowCount(), 40);
}

// The copy: the headings, then the rows shown in the order shown.
TEST_F(GridOfAFullHost, CopiesTheRowsShownAsText)
{
    show(Item::Pagers);
    // The argument is read from the fifth row of the unfiltered list before the filter takes
    // effect.
    grid.filterField->setText(cell(4, 1)); // one pager's address
    sortBy(0, Qt::DescendingOrder);
    grid.show();
    grid.activateWindow();
    // The copy is made with the keyboard, and the keys need an active window and the focus in the
    // view.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&grid));
    grid.view->setFocus();
    QTest::keySequence(grid.view, QKeySequence::Copy);
    const QString copied = QApplication::clipboard()->text();
    EXPECT_EQ(copied, grid.shownText());
    // Leaves out the empty piece that a line break at the end would give.
    const QStringList lines = copied.split('\n', Qt::SkipEmptyParts);
    // The headings and at least one row; another pager may hold the same text, so the count is not
    // fixed.
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines[0], "传呼号\t地址码\t机型\t极性\t速率\t音调");
    EXPECT_EQ(lines[1].split('\t').size(), 6);
    EXPECT_EQ(lines[1].split('\t')[1], cell(0, 1));
}

TEST(GridRecords, NoneBeforeTheImageIsRead)
{
    const MemoryImages nothing;
    // Tries the items up to and including HandheldPrompts by number. With no image read they give
    // no rows, rather than rows of blank memory.
    for (int item = 0; item <= int(Item::HandheldPrompts); ++item)
        EXPECT_TRUE(display::displayRecords(item, nothing).rows.empty()) << item;
    // A number below the first item is no item at all, so there are not even headings.
    EXPECT_TRUE(display::displayRecords(-1, nothing).columns.isEmpty());
}

} // namespace
} // namespace veluna::test
