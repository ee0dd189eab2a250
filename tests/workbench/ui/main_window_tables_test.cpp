// The main window's table commands: naming, opening, closing with the close query, the line
// and column prompts, the mark commands and the correlations matrix.
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QStatusBar>
#include <QTableView>
#include <QTest>

#include "tests/workbench/ui/main_window_fixture.h"
#include "workbench/core/table/table_model.h"

namespace brixview::ui {
namespace {

using core::ActionId;
using core::CloseAnswer;

// The expected captions show that the number after NONAME counts every window created so far,
// including the opened file's window, which keeps its path as its name. After the start-up NONAME1
// and the opened t.tbl, the new table is NONAME3. Closing every window does not restart the count,
// so the next new table is NONAME4. A new table is 20 lines by 20 columns.
TEST_F(MainWindowTest, TablesAreNamedByEveryWindowCreatedSoFar) {
  // Replies to the open dialog are queued here and consumed in order, so the file named here must
  // be written before FileOpen is triggered.
  prompter.openNames = {dir.file("t.tbl")};
  WriteBytes(dir.file("t.tbl"), TestData("trees.tbl"));
  Trigger(ActionId::FileOpen);
  Trigger(ActionId::FileNew);
  EXPECT_EQ(Captions(),
            (QStringList{"Data - NONAME1", "Data - " + dir.file("t.tbl"), "Data - NONAME3"}));
  window->mdiArea()->closeAllSubWindows();
  Settle();
  Trigger(ActionId::FileNew);
  EXPECT_EQ(Captions(), QStringList{"Data - NONAME4"});
  const core::TTableForm& table = window->activeTable()->table();
  EXPECT_EQ(table.RowCount(), 20);
  EXPECT_EQ(table.ColCount(), 20);
}

TEST_F(MainWindowTest, OpeningShowsTheTableOrTheLoadErrorWithoutAWindow) {
  WriteBytes(dir.file("good.tbl"), TestData("trees.tbl"));
  WriteBytes(dir.file("bad.tbl"), "1 2 3\n4 5\n");
  prompter.openNames = {dir.file("good.tbl"), dir.file("bad.tbl"), ""};
  Trigger(ActionId::FileOpen);
  EXPECT_EQ(window->statusBar()->currentMessage(),
            "Opened input file with 31 lines and 3 variables.");
  EXPECT_EQ(window->activeTable()->table().Cell(3, 31), "77.0");
  Trigger(ActionId::FileOpen);
  Trigger(ActionId::FileOpen);  // cancelled
  // The start-up NONAME1 plus good.tbl. The failed load and the cancelled dialog each add no
  // window.
  EXPECT_EQ(ChildCount(), 2);
  // Only the bad file shows an error. The cancelled dialog shows nothing, so the list holds
  // exactly one message, ending with the file path and the line that broke the rule.
  EXPECT_EQ(
      prompter.errors,
      QStringList{"An error has occured while reading the data file. Please check that "
                  "every line in the file has the same number of datums (a datum is "
                  "either a number or a word). Datums should be separated from each "
                  "other by spaces or tabs.\n\n" +
                  dir.file("bad.tbl") + ":\nLine 2 has 2 datums, fewer than the 3 of line 1."});
}

// Each case opens a fresh table and edits cell (1,1) so that it counts as modified, which makes
// FileClose ask the close query. The cases show that Yes closes the window even when its save
// dialog is cancelled. saved.tbl stays in the scratch directory once written, so "yes, saved" must
// stay the last case or the earlier cases' not-written checks would fail.
TEST_F(MainWindowTest, CloseQueryOfAModifiedTable) {
  struct Case {
    const char* name;
    CloseAnswer answer;
    QString saveName;  // the save dialog's reply after Yes ("" cancels it)
    bool closed;
    bool written;
  };
  const Case cases[] = {
      {"cancel", CloseAnswer::Cancel, {}, false, false},
      {"no", CloseAnswer::No, {}, true, false},
      {"yes, save dialog cancelled", CloseAnswer::Yes, "", true, false},
      {"yes, saved", CloseAnswer::Yes, dir.file("saved.tbl"), true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Trigger(ActionId::FileNew);
    TableWindow* table = window->activeTable();
    // The name is read before closing because the question and the caption check both quote it.
    const QString name = table->table().FileName();
    table->model().setData(table->model().IndexOfCell(1, 1), "7");
    prompter.answers = {c.answer};
    // Only a Yes answer opens the save dialog, so only then is a save reply queued.
    if (c.answer == CloseAnswer::Yes) prompter.saveNames = {c.saveName};
    // Questions from earlier iterations are cleared so that each case sees only its own single
    // question.
    prompter.questions.clear();
    Trigger(ActionId::FileClose);
    Settle();
    EXPECT_EQ(prompter.questions, QStringList{"Save changes to " + name + "?"});
    EXPECT_EQ(Captions().contains("Data - " + name), !c.closed);
    EXPECT_EQ(QFileInfo::exists(dir.file("saved.tbl")), c.written);
  }
}

// NONAME1 and NONAME3 are edited and NONAME2 is not, so closing the main window asks only those
// two, in creation order. The Cancel on the second question aborts the whole close: close()
// returns false and all three windows stay, including NONAME1, whose question was answered No.
TEST_F(MainWindowTest, ClosingTheMainWindowAsksEveryModifiedTableFirst) {
  window->activeTable()->model().setData(window->activeTable()->model().IndexOfCell(1, 1), "1");
  Trigger(ActionId::FileNew);
  Trigger(ActionId::FileNew);
  window->activeTable()->model().setData(window->activeTable()->model().IndexOfCell(1, 1), "1");
  prompter.answers = {CloseAnswer::No, CloseAnswer::Cancel};
  EXPECT_FALSE(window->close());
  EXPECT_EQ(prompter.questions,
            (QStringList{"Save changes to NONAME1?", "Save changes to NONAME3?"}));
  EXPECT_EQ(ChildCount(), 3);
  // A second close with two No answers goes through the same two questions and succeeds.
  prompter.answers = {CloseAnswer::No, CloseAnswer::No};
  EXPECT_TRUE(window->close());
}

// A datum containing a space cannot be written as one datum, so the save fails. The queued false
// declines the save-as offer that follows. The table keeps its modified flag and its name, and no
// file is written.
TEST_F(MainWindowTest, SaveThatWouldLoseDataKeepsTheTableModified) {
  TableWindow* table = window->activeTable();
  table->model().setData(table->model().IndexOfCell(1, 1), "two words");
  prompter.saveNames = {dir.file("a.tbl")};
  prompter.saveAsOffers = {false};
  Trigger(ActionId::FileSave);
  ASSERT_EQ(prompter.failedSaves.size(), 1);
  // The failure message quotes the offending cell.
  EXPECT_TRUE(prompter.failedSaves[0].contains("\"two words\""));
  EXPECT_TRUE(table->table().Modified());
  EXPECT_EQ(table->windowTitle(), "Data - NONAME1");
  EXPECT_FALSE(QFileInfo::exists(dir.file("a.tbl")));
}

// Save As gives the table the file's name. The later FileSave then writes without a dialog, which
// is why only one save reply is queued.
TEST_F(MainWindowTest, SaveAsRenamesTheWindow) {
  prompter.saveNames = {dir.file("b.tbl")};
  Trigger(ActionId::FileSaveAs);
  EXPECT_EQ(window->activeChild()->windowTitle(), "Data - " + dir.file("b.tbl"));
  window->activeTable()->model().setData(window->activeTable()->model().IndexOfCell(2, 1), "5");
  Trigger(ActionId::FileSave);  // no dialog: the table has a name now
  // The expected bytes show that only the used part of the table is written. The empty cell (1,1)
  // becomes _, then comes the 5 of cell (2,1), and the line is ended by a carriage return alone.
  EXPECT_EQ(ReadBytes(dir.file("b.tbl")), "_ 5\r");
}

TEST_F(MainWindowTest, LineAndColumnPrompts) {
  TableWindow* table = window->activeTable();
  table->model().setData(table->model().IndexOfCell(1, 3), "x");
  table->setCurrentCell(2, 3);
  prompter.inputReplies = {"", "y", "2", "30"};
  Trigger(ActionId::EditAddLines);  // cancelled: nothing happens, nothing is shown
  EXPECT_EQ(table->table().RowCount(), 20);
  Trigger(ActionId::EditAddLines);
  EXPECT_EQ(prompter.errors, QStringList{"'y' is not a valid integer value"});
  Trigger(ActionId::EditAddLines);
  EXPECT_EQ(table->table().RowCount(), 22);
  EXPECT_EQ(table->table().Cell(1, 5), "x");
  // The model shows one row fewer than the table holds: 21 against 22.
  EXPECT_EQ(table->model().rowCount(), 21);
  Trigger(ActionId::EditDeleteColumns);
  EXPECT_EQ(prompter.errors.last(), "The minimum number of columns is 4.");
  EXPECT_EQ(table->model().columnCount(), 4);
  // Each prompt is recorded as title, label and default value separated by |. The default count is
  // 1.
  EXPECT_EQ(prompter.prompts.first(), "Add Lines|How many lines do you wish to add?|1");
  EXPECT_EQ(prompter.prompts.last(), "Delete Columns|How many columns do you wish to delete?|1");
}

TEST_F(MainWindowTest, MarkCommandsActOnTheCurrentCell) {
  TableWindow* window1 = window->activeTable();
  const core::TTableForm& table = window1->table();
  window1->setCurrentCell(4, 1);
  Trigger(ActionId::EditVariableNames);
  EXPECT_EQ(table.Cell(0, 1), "Name");
  Trigger(ActionId::EditToggleObservation);
  EXPECT_EQ(table.Cell(0, 1), "In");
  Trigger(ActionId::EditToggleVariable);
  EXPECT_EQ(table.Cell(4, 0), "Out");
  Trigger(ActionId::EditObservationNames);
  EXPECT_EQ(table.Cell(4, 0), "Name");
  Trigger(ActionId::EditObservationColors);
  EXPECT_EQ(table.Cell(4, 0), "Color");
  // Model columns are one less than table columns, so table column 4 is model column 3, and its
  // header shows the mark.
  EXPECT_EQ(window1->model().headerData(3, Qt::Horizontal), "Color");
  EXPECT_FALSE(table.Modified());
}

// The main window is made active first, because Qt delivers window-level shortcuts only to the
// active window.
TEST_F(MainWindowTest, ShortcutsReachTheCommandsFromTheGrid) {
  QApplication::setActiveWindow(window.get());
  TableWindow* table = window->activeTable();
  table->setCurrentCell(3, 2);
  table->view()->setFocus();
  QTest::keyClick(table->view(), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(table->view(), Qt::Key_B, Qt::ControlModifier);
  EXPECT_EQ(table->table().Cell(3, 0), "Out");
  EXPECT_EQ(table->table().Cell(0, 2), "Out");
  QTest::keyClick(table->view(), Qt::Key_N, Qt::ControlModifier);
  EXPECT_EQ(window->activeChild()->windowTitle(), "Data - NONAME2");
  // Ctrl+N leaves keyboard focus in the new table's grid.
  EXPECT_EQ(QApplication::focusWidget(), window->activeTable()->view());
}

TEST_F(MainWindowTest, CorrelationsMatrixWindow) {
  TableWindow* source = AddTable({"n a b c", "p 1 -1 5", "q 2 -2 4", "r 4 -4 6"});
  source->table().SetNameCol(1);
  source->table().SetNameRow(1);
  Trigger(ActionId::RunCorrelationsMatrix);
  TableWindow* matrix = window->activeTable();
  ASSERT_NE(matrix, source);
  EXPECT_EQ(matrix->kind(), core::ChildKind::Correlations);
  // The matrix window is NONAME3 because NONAME1 is the start-up table and NONAME2 is the source.
  EXPECT_EQ(matrix->windowTitle(), "Data - NONAME3 - Correlations Matrix of Data - NONAME2");
  const core::TTableForm& table = matrix->table();
  EXPECT_EQ(table.ColCount(), 4);
  EXPECT_EQ(table.RowCount(), 6);
  const core::TableModel& model = matrix->model();
  EXPECT_EQ(model.headerData(0, Qt::Horizontal), "a");
  EXPECT_EQ(model.headerData(2, Qt::Vertical), "c");
  EXPECT_EQ(model.headerData(3, Qt::Vertical), "");
  EXPECT_EQ(model.data(model.IndexOfCell(2, 1)), "-1.00");
  EXPECT_EQ(model.data(model.IndexOfCell(3, 3)), "1.00");
  EXPECT_EQ(model.data(model.IndexOfCell(3, 1)), "0.65");

  // On a matrix window the edit commands stay enabled but Run and the toggles are disabled. Copy
  // All and Print do nothing: the clipboard keeps its text and no print dialog opens.
  EXPECT_TRUE(window->action(ActionId::EditCut)->isEnabled());
  EXPECT_FALSE(window->action(ActionId::Run)->isEnabled());
  EXPECT_FALSE(window->action(ActionId::EditToggleVariable)->isEnabled());
  QGuiApplication::clipboard()->setText("before");
  Trigger(ActionId::FileCopyAll);
  Trigger(ActionId::FilePrint);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "before");
  EXPECT_EQ(prompter.printDialogs, 0);
}

// The first table has only two variables. The second has a word among numbers, and its error
// quotes that word. Neither run opens a window, so only NONAME1 and the two added tables remain.
TEST_F(MainWindowTest, CorrelationsMatrixErrorsOpenNoWindow) {
  AddTable({"1 2", "3 4", "5 6"});
  Trigger(ActionId::RunCorrelationsMatrix);
  AddTable({"1 2 3", "3 x 5", "5 6 1"});
  Trigger(ActionId::RunCorrelationsMatrix);
  EXPECT_EQ(ChildCount(), 3);
  ASSERT_EQ(prompter.errors.size(), 2);
  EXPECT_EQ(prompter.errors[0],
            "An analysis must be based on at least three observations and "
            "three variables.");
  EXPECT_TRUE(prompter.errors[1].contains("'x'"));
}

}  // namespace
}  // namespace brixview::ui
