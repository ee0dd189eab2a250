// Undo and redo of table edits: every kind of edit through the table model, Modified against
// the saved state, what is not recorded, and the history's memory budget.
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QPersistentModelIndex>
#include <functional>

#include "workbench/core/table/table_history.h"
#include "tests/workbench/test_support.h"
#include "workbench/core/errors.h"
#include "workbench/core/table/table_form.h"
#include "workbench/core/table/table_model.h"

using namespace brixview::core;

namespace {

// What an undo brings back: the cells and marks, and the extent.
struct State {
  QList<QStringList> grid;
  int lastCol, lastRow;
  bool operator==(const State&) const = default;
};

State StateOf(const TTableForm& table) {
  return {table.Grid(), table.LastCol(), table.LastRow()};
}

// The model's counts agree with the table: the views were told of every line and column.
void ExpectViewsInStep(const TableModel& model) {
  EXPECT_EQ(model.rowCount(), model.table().RowCount() - 1);
  EXPECT_EQ(model.columnCount(), model.table().ColCount() - 1);
}

class TableHistoryTest : public testing::Test {
 protected:
  std::unique_ptr<TTableForm> table = MakeTable({"a b c", "1 2 3", "4 5 6"});
  TableModel model{*table};
  QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

using Edit = std::function<void(TableModel&)>;

Edit Operation(std::function<void(TTableForm&)> operation, int rowAt = TableModel::kAtEnd,
               int colAt = TableModel::kAtEnd) {
  return [=](TableModel& model) {
    try {
      model.Edit(operation, rowAt, colAt);
    } catch (const EBrixError&) {
      // A refused step keeps the steps before it; they are one edit to undo.
    }
  };
}

TEST(TableHistory, EveryKindOfEditIsUndoneAndRedoneWhole) {
  struct Case {
    const char* name;
    Edit edit;
  };
  const Case cases[] = {
      {"cell edit", [](TableModel& m) { m.setData(m.IndexOfCell(5, 7), "x"); }},
      {"cell emptied", [](TableModel& m) { m.setData(m.IndexOfCell(3, 3), QString()); }},
      {"cut", Operation([](TTableForm& t) { t.ClearCells(2, 2, 3, 3); })},
      {"paste that grows the grid",
       Operation([](TTableForm& t) { t.PasteText("p\tq\tr\ns\tt\tu\n", 18, 19); })},
      {"variable toggled", Operation([](TTableForm& t) { t.ToggleColMark(2); })},
      {"observation toggled", Operation([](TTableForm& t) { t.ToggleRowMark(3); })},
      {"line of variable names", Operation([](TTableForm& t) { t.SetNameRow(1); })},
      {"column of observation names", Operation([](TTableForm& t) { t.SetNameCol(1); })},
      {"column of colours", Operation([](TTableForm& t) { t.SetColorCol(3); })},
      {"lines added", Operation([](TTableForm& t) { t.AddLines(2, 3); }, 2)},
      {"lines deleted", Operation([](TTableForm& t) { t.DeleteLines(1, 2); }, 1)},
      {"columns added",
       Operation([](TTableForm& t) { t.AddColumns(2, 2); }, TableModel::kAtEnd, 2)},
      {"columns deleted",
       Operation([](TTableForm& t) { t.DeleteColumns(1, 1); }, TableModel::kAtEnd, 1)},
      {"lines added until refused", Operation([](TTableForm& t) { t.AddLines(1, 300); }, 1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto table = MakeTable({"a b c", "1 2 3", "4 5 6"});
    TableModel model(*table);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    const State before = StateOf(*table);
    c.edit(model);
    const State after = StateOf(*table);
    ASSERT_NE(after, before);
    EXPECT_TRUE(model.CanUndo() && !model.CanRedo());
    model.Undo();
    EXPECT_EQ(StateOf(*table), before);
    ExpectViewsInStep(model);
    EXPECT_TRUE(!model.CanUndo() && model.CanRedo());
    model.Redo();
    EXPECT_EQ(StateOf(*table), after);
    ExpectViewsInStep(model);
    EXPECT_TRUE(model.CanUndo() && !model.CanRedo());
  }
}

TEST_F(TableHistoryTest, StepsGoBackInTurnAndANewEditDropsTheRedoSteps) {
  model.setData(model.IndexOfCell(1, 1), "x");
  model.Edit([](TTableForm& t) { t.ToggleColMark(1); });
  model.setData(model.IndexOfCell(1, 1), "y");
  model.Undo();
  model.Undo();
  EXPECT_EQ(table->Cell(1, 1), "x");
  EXPECT_EQ(table->Cell(1, 0), kMarkIn);
  model.setData(model.IndexOfCell(2, 1), "z");
  EXPECT_FALSE(model.CanRedo());
  model.Undo();
  model.Undo();
  EXPECT_EQ(table->Cell(1, 1), "a");
  EXPECT_FALSE(model.CanUndo());
}

// Lines that come back with an undo are where they were, and selections stay on their cells.
TEST_F(TableHistoryTest, UndoOfLinesMovesSelectionsBackWithTheirCells) {
  const QPersistentModelIndex five(model.IndexOfCell(2, 3));
  model.Edit([](TTableForm& t) { t.AddLines(2, 3); }, 2);
  EXPECT_EQ(QPoint(TableModel::CellOf(five)), QPoint(2, 6));
  model.Undo();
  EXPECT_EQ(QPoint(TableModel::CellOf(five)), QPoint(2, 3));
  model.Edit([](TTableForm& t) { t.DeleteColumns(1, 1); }, TableModel::kAtEnd, 1);
  EXPECT_EQ(QPoint(TableModel::CellOf(five)), QPoint(1, 3));
  model.Undo();
  EXPECT_EQ(QPoint(TableModel::CellOf(five)), QPoint(2, 3));
  EXPECT_EQ(five.data().toString(), "5");
  ExpectViewsInStep(model);
}

// Direct edits keep the table's rules (a cell edit sets Modified, a mark change leaves it);
// an undo or redo clears it on the state the file holds and sets it on any other.
TEST_F(TableHistoryTest, ModifiedFollowsTheStateTheFileHolds) {
  ScratchDir dir;
  struct Step {
    const char* name;
    std::function<void()> act;
    bool modified;
  };
  const Step steps[] = {
      {"cell edit", [&] { model.setData(model.IndexOfCell(1, 1), "x"); }, true},
      {"undo to the loaded state", [&] { model.Undo(); }, false},
      {"redo", [&] { model.Redo(); }, true},
      {"save",
       [&] {
         table->SetFileName(dir.file("t.tbl"));
         table->SaveToFile();
         model.MarkSaved();
       },
       false},
      {"undo past the save", [&] { model.Undo(); }, true},
      {"redo to the saved state", [&] { model.Redo(); }, false},
      {"mark change", [&] { model.Edit([](TTableForm& t) { t.ToggleRowMark(2); }); }, false},
      {"undo of the mark change", [&] { model.Undo(); }, false},
      {"redo of the mark change", [&] { model.Redo(); }, true},
      {"undo twice, past the saved state",
       [&] {
         model.Undo();
         model.Undo();
       },
       true},
      {"a new edit there", [&] { model.Edit([](TTableForm& t) { t.ToggleColMark(2); }); }, true},
      {"undo to a state the file never held", [&] { model.Undo(); }, true},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    step.act();
    EXPECT_EQ(table->Modified(), step.modified);
  }
  EXPECT_EQ(table->FileName(), dir.file("t.tbl"));  // a rename is no edit to undo
}

TEST_F(TableHistoryTest, EditsThatChangeNothingAreNotRecorded) {
  model.setData(model.IndexOfCell(2, 2), "2");  // the text it had
  model.Edit([](TTableForm& t) { t.ClearCells(10, 10, 12, 12); });
  model.Edit([](TTableForm& t) { t.PasteText("1\t2\n", 1, 2); });
  EXPECT_FALSE(model.CanUndo());
  EXPECT_TRUE(table->Modified());  // the grid reported a finished edit all the same
}

// 20 lines of 20 cells: a cell edit holds the list of lines and one line (40 cells).
TEST(TableHistoryBudget, OldestStepsGoWhileTheLatestStaysWhateverItCosts) {
  TableHistory history(100);
  TTableForm table;
  const QList<QStringList> start = table.Grid();
  for (int step = 1; step <= 3; ++step) {
    const TTableForm before = table;
    table.SetCell(1, 1, QString::number(step));
    history.Record(before, table, 1, 1);
  }
  EXPECT_EQ(history.HeldCells(), 80);  // the first step was dropped
  TTableForm undone = table;
  for (int step = 0; step < 2; ++step) {
    ASSERT_TRUE(history.CanUndo());
    const auto change = history.Undo(undone);
    undone.SetGrid(change->grid);
    EXPECT_TRUE(change->modified);  // the state the file held is gone
  }
  EXPECT_EQ(undone.Cell(1, 1), "1");
  EXPECT_FALSE(history.CanUndo());

  TTableForm wide;
  const TTableForm before = wide;
  wide.AddColumns(1, 1);  // every line changes: the snapshot holds 20 + 20 * 20 cells
  history.Record(before, wide, TableModel::kAtEnd, 1);
  EXPECT_EQ(history.HeldCells(), 420);
  EXPECT_TRUE(history.CanUndo());
  EXPECT_FALSE(history.CanRedo());
  EXPECT_EQ(history.Undo(wide)->grid, start);
}

}  // namespace
