// The table window: header clicks, typing and clicking, the clipboard as tab-separated text,
// a paste that grows the grid, Copy All, printing and the grid's sizes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include "workbench/ui/table_window.h"
#include "tests/workbench/ui/ui_test_support.h"
#include "workbench/core/table/table_form.h"
#include "workbench/core/table/table_model.h"
#include "workbench/ui/table_document.h"

namespace brixview::ui {
namespace {

// Builds the two-row table that every test starts from. The tests below show its data at columns 1
// to 3 of rows 1 and 2, with column 0 and row 0 holding the marks. The name NONAME1 is what the
// caption, the accessible name and the printed title repeat.
std::unique_ptr<core::TTableForm> NewTable() {
  auto table = MakeTable({"1 2 3", "4 5 6"});
  table->SetFileName(QStringLiteral("NONAME1"));
  return table;
}

// Shows, activates and focuses the window before each test, so that clicks and keys land as a
// user's would. `window` is declared after `prompter` because it keeps the prompter. It is
// therefore built after the prompter and destroyed before it.
class TableWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    window.resize(700, 500);
    window.show();
    QApplication::setActiveWindow(&window);
    window.view()->setFocus();
  }

  const core::TTableForm& table() const { return window.table(); }
  QTableView* view() const { return window.view(); }
  // Gives viewport coordinates, which are what a mouse click on the view's viewport expects.
  QPoint CellCentre(int col, int row) const {
    return view()->visualRect(window.model().IndexOfCell(col, row)).center();
  }
  void ClickHeader(Qt::Orientation orientation, int section) {
    QHeaderView* header = orientation == Qt::Horizontal ? view()->horizontalHeader()
                                                        : view()->verticalHeader();
    // Middle of the section along the header. For example, a section at 120 that is 60 wide gives
    // 150. The other coordinate is half the header's thickness.
    const int middle = header->sectionViewportPosition(section) + header->sectionSize(section) / 2;
    const QPoint at = orientation == Qt::Horizontal ? QPoint(middle, header->height() / 2)
                                                    : QPoint(header->width() / 2, middle);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
  }
  // Keys go where a user's would: to the widget with the focus (the editor once it is open).
  static void Type(const QString& text) {
    // Each character is sent as its Latin-1 key, so the typed text should stay within that range.
    for (QChar ch : text) QTest::keyClick(QApplication::focusWidget(), ch.toLatin1());
  }
  void Select(int left, int top, int right, int bottom) {
    // The current cell is set first; the ClearAndSelect then replaces any earlier selection with
    // the rectangle.
    view()->setCurrentIndex(window.model().IndexOfCell(left, top));
    view()->selectionModel()->select(
        QItemSelection(window.model().IndexOfCell(left, top),
                       window.model().IndexOfCell(right, bottom)),
        QItemSelectionModel::ClearAndSelect);
  }

  ScratchDir dir;
  FakePrompter prompter;
  TableWindow window{NewTable(), prompter};
};

// Header section n stands for table column or row n+1: section 2 toggles the mark in cell (3, 0).
// Mark changes leave the table unmodified.
TEST_F(TableWindowTest, HeaderClicksToggleTheMarks) {
  ClickHeader(Qt::Horizontal, 2);
  EXPECT_EQ(table().Cell(3, 0), "Out");
  ClickHeader(Qt::Horizontal, 2);
  EXPECT_EQ(table().Cell(3, 0), "In");
  ClickHeader(Qt::Vertical, 1);
  EXPECT_EQ(table().Cell(0, 2), "Out");
  EXPECT_EQ(window.model().headerData(1, Qt::Vertical), "Out");
  // Colour column 2 is header section 1, so the click below acts on it.
  window.model().Edit([](core::TTableForm& t) { t.SetColorCol(2); });
  ClickHeader(Qt::Horizontal, 1);
  EXPECT_EQ(table().Cell(2, 0), "In");  // "Color" becomes "In", not "Out"
  EXPECT_FALSE(table().Modified());
}

// A single click only selects: the editor opens with the first typed key. Tab then commits the
// edit and moves one cell to the right. The edit grows LastRow and LastCol to 7 and 5.
TEST_F(TableWindowTest, ClickSelectsAndTypingEdits) {
  QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, CellCentre(5, 7));
  EXPECT_EQ(window.currentCell(), QPoint(5, 7));
  EXPECT_EQ(QApplication::focusWidget(), view());  // no editor opened
  Type("42");
  auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  ASSERT_NE(editor, nullptr);
  EXPECT_TRUE(view()->isAncestorOf(editor));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);  // ends the edit, moves right
  EXPECT_EQ(table().Cell(5, 7), "42");
  EXPECT_TRUE(table().Modified());
  EXPECT_EQ(table().LastRow(), 7);
  EXPECT_EQ(table().LastCol(), 5);
  EXPECT_EQ(window.currentCell(), QPoint(6, 7));
}

// Copy writes tab-separated cells, ending each row with a line feed. Pasting at (4, 5) fills
// (4..5, 5..6) and raises LastRow to 6, while Modified stays false.
TEST_F(TableWindowTest, CopyAndPasteRoundTripThroughTheClipboard) {
  Select(2, 1, 3, 2);
  window.copy();
  EXPECT_EQ(QApplication::clipboard()->text(), "2\t3\n5\t6\n");
  window.setCurrentCell(4, 5);
  window.paste();
  EXPECT_EQ(table().Cell(4, 5), "2");
  EXPECT_EQ(table().Cell(5, 6), "6");
  EXPECT_EQ(table().LastRow(), 6);
  EXPECT_FALSE(table().Modified());

  // A range copied from a spreadsheet: CR LF line ends, an empty cell.
  QApplication::clipboard()->setText("a\t\tc\r\nd\te\tf\r\n");
  // The empty field between the two tabs clears (2, 1), and CR LF ends rows just as LF does. "d e
  // f" lands on row 2.
  window.setCurrentCell(1, 1);
  window.paste();
  EXPECT_EQ(table().Cell(1, 1), "a");
  EXPECT_EQ(table().Cell(2, 1), "");
  EXPECT_EQ(table().Cell(3, 2), "f");
}

// A 2 by 2 block at (19, 19) reaches (20, 20), so the table grows to 21 by 21. The view's headers
// count one less than the table, at 20, and the new column 19 starts marked "In".
TEST_F(TableWindowTest, PasteThatReachesPastTheGridGrowsIt) {
  QApplication::clipboard()->setText("p\tq\nr\ts\n");
  window.setCurrentCell(19, 19);
  window.paste();
  EXPECT_EQ(table().ColCount(), 21);
  EXPECT_EQ(table().RowCount(), 21);
  EXPECT_EQ(view()->horizontalHeader()->count(), 20);
  EXPECT_EQ(view()->verticalHeader()->count(), 20);
  EXPECT_EQ(table().Cell(20, 20), "s");
  EXPECT_EQ(window.model().headerData(19, Qt::Horizontal), "In");
  EXPECT_EQ(table().LastCol(), 20);
}

// Cutting column 3 empties it, so the extent falls back to column 2.
TEST_F(TableWindowTest, CutEmptiesTheRangeAndShrinksTheExtent) {
  Select(3, 1, 3, 2);
  window.cut();
  EXPECT_EQ(QApplication::clipboard()->text(), "3\n6\n");
  EXPECT_EQ(table().Cell(3, 2), "");
  EXPECT_EQ(table().LastCol(), 2);
}

TEST_F(TableWindowTest, CopyAllCopiesTheWholeGridWithItsMarks) {
  window.copyAll();
  const QStringList lines = QApplication::clipboard()->text().split(u'\n');
  ASSERT_EQ(lines.size(), 21);  // 20 rows, each ended by a line feed
  EXPECT_TRUE(lines[0].startsWith("\tIn\tIn\t"));
  EXPECT_TRUE(lines[1].startsWith("In\t1\t2\t3\t\t"));
  EXPECT_EQ(lines[0].count(u'\t'), 19);
}

TEST_F(TableWindowTest, PrintsTheTitleAndTheTable) {
  const auto document = TableDocument(table());
  // The printed text is the title line followed by each data cell on its own line, in row order.
  EXPECT_EQ(document->toPlainText(), "Visual Brixel Data - NONAME1\n1\n2\n3\n4\n5\n6\n");
  EXPECT_EQ(document->defaultFont().pointSizeF(), QApplication::font().pointSizeF() + 2);

  // The first reply is empty, so choosePrinter returns false and the print is cancelled with no
  // file written. The second prints to PDF. Both calls count as dialogs.
  prompter.printFiles = {"", dir.file("table.pdf")};
  window.print();  // cancelled
  EXPECT_FALSE(QFileInfo::exists(dir.file("table.pdf")));
  window.print();
  EXPECT_TRUE(ReadBytes(dir.file("table.pdf")).startsWith("%PDF"));
  EXPECT_EQ(prompter.printDialogs, 2);
}

TEST_F(TableWindowTest, GridSizesCaptionAndAccessibleName) {
  // Column 0 is exactly 60 wide; the row height is only bounded below.
  EXPECT_EQ(view()->columnWidth(0), 60);
  EXPECT_GE(view()->rowHeight(0), 21);
  EXPECT_EQ(window.windowTitle(), "Data - NONAME1");
  EXPECT_EQ(view()->accessibleName(), "Data - NONAME1");
  EXPECT_FALSE(view()->accessibleDescription().isEmpty());
  EXPECT_EQ(window.kind(), core::ChildKind::Table);
}

}  // namespace
}  // namespace brixview::ui
