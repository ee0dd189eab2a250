// The item model over a data table: cells and marks read in place, edits through the table's
// operations, and the change signals that keep views and selections in step.
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QPersistentModelIndex>
#include <QSignalSpy>

#include "workbench/core/table/table_model.h"
#include "tests/workbench/test_support.h"
#include "workbench/core/errors.h"
#include "workbench/core/table/table_form.h"

using namespace brixview::core;

namespace {

class TableModelTest : public testing::Test {
 protected:
  // Members are built in declaration order, so the table exists before the model that takes it by
  // reference, and the tester, which aborts on any breach of the item model rules, watches the
  // model through every test.
  std::unique_ptr<TTableForm> table = MakeTable({"a b c", "1 2 3", "4 5 6"});
  TableModel model{*table};
  QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Fatal};

  // Takes the column first, like TTableForm::Cell.
  QString At(int col, int row) const {
    return model.data(model.IndexOfCell(col, row)).toString();
  }
};

TEST_F(TableModelTest, ShowsDataCellsWithTheMarksAsHeaders) {
  EXPECT_EQ(model.rowCount(), 19);
  EXPECT_EQ(model.columnCount(), 19);
  EXPECT_EQ(At(2, 3), "5");
  table->ToggleColMark(2);
  table->SetNameRow(1);
  EXPECT_EQ(model.headerData(0, Qt::Horizontal), "In");
  EXPECT_EQ(model.headerData(1, Qt::Horizontal), "Out");
  EXPECT_EQ(model.headerData(0, Qt::Vertical), "Name");
  EXPECT_FALSE(model.headerData(0, Qt::Vertical, Qt::ToolTipRole).isValid());
}

TEST_F(TableModelTest, FinishedEditModifiesTheTableAndUpdatesItsExtent) {
  QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
  ASSERT_TRUE(model.setData(model.IndexOfCell(7, 9), QStringLiteral("x")));
  EXPECT_EQ(table->Cell(7, 9), "x");
  EXPECT_TRUE(table->Modified());
  EXPECT_EQ(table->LastCol(), 7);
  EXPECT_EQ(table->LastRow(), 9);
  ASSERT_EQ(changed.size(), 1);
  EXPECT_EQ(changed[0][0].value<QModelIndex>(), model.IndexOfCell(7, 9));

  model.setData(model.IndexOfCell(7, 9), QString());  // emptying a cell shrinks the extent
  EXPECT_EQ(table->LastCol(), 3);
  EXPECT_EQ(table->LastRow(), 3);
  // An edit under the tooltip role is refused.
  EXPECT_FALSE(model.setData(model.IndexOfCell(1, 1), QStringLiteral("y"), Qt::ToolTipRole));
}

TEST_F(TableModelTest, PasteThatReachesPastTheGridGrowsIt) {
  QSignalSpy rows(&model, &QAbstractItemModel::rowsInserted);
  QSignalSpy cols(&model, &QAbstractItemModel::columnsInserted);
  model.Edit([](TTableForm& t) { t.PasteText(QStringLiteral("p\tq\tr\ns\tt\tu\n"), 18, 19); });
  EXPECT_EQ(table->RowCount(), 21);
  EXPECT_EQ(table->ColCount(), 21);
  ASSERT_EQ(rows.size(), 1);
  EXPECT_EQ(rows[0][1].toInt(), 19);  // appended after the 19 model rows there were
  EXPECT_EQ(rows[0][2].toInt(), 19);
  ASSERT_EQ(cols.size(), 1);
  EXPECT_EQ(cols[0][1].toInt(), 19);
  EXPECT_EQ(At(20, 20), "u");
  EXPECT_EQ(model.headerData(19, Qt::Horizontal), "In");  // new lines and columns are analysed
  EXPECT_EQ(model.headerData(19, Qt::Vertical), "In");
  EXPECT_FALSE(table->Modified());
}

TEST_F(TableModelTest, InsertedAndDeletedLinesMoveSelectionsWithTheirCells) {
  const QPersistentModelIndex five(model.IndexOfCell(2, 3));
  model.Edit([](TTableForm& t) { t.AddLines(2, 3); }, 2);
  EXPECT_EQ(QPoint(TableModel::CellOf(five)), QPoint(2, 6));
  EXPECT_EQ(five.data().toString(), "5");
  model.Edit([](TTableForm& t) { t.DeleteColumns(1, 1); }, 2, 1);
  EXPECT_EQ(QPoint(TableModel::CellOf(five)), QPoint(1, 6));
  EXPECT_EQ(five.data().toString(), "5");
  EXPECT_EQ(model.columnCount(), 18);
}

TEST_F(TableModelTest, RefusedStepsStillReachTheViews) {
  QSignalSpy rows(&model, &QAbstractItemModel::rowsInserted);
  model.Edit([](TTableForm& t) { t.SetRowCount(248); });
  // SetRowCount(248) leaves 247 model rows; the refused AddLines still shows two more, and each
  // Edit signals its own insertion.
  EXPECT_THROW(model.Edit([](TTableForm& t) { t.AddLines(5, 5); }, 5), EBrixError);
  EXPECT_EQ(model.rowCount(), 249);
  EXPECT_EQ(rows.size(), 2);
}

}  // namespace
