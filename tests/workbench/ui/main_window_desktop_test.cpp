// The main window on a desktop: spreadsheet exports opened, files dropped from a file manager,
// the recent files of the File menu, Undo and Redo with the keys (Ctrl+Z shared with Zoom Out),
// and a spreadsheet's export named on the command line, ready for a labelled run as opened.
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMimeData>
#include <QTableView>
#include <QTest>

#include "tests/workbench/ui/main_window_fixture.h"
#include "workbench/core/files/recent_files.h"
#include "workbench/core/run/prepare_analysis.h"
#include "workbench/core/run/run_driver.h"
#include "workbench/core/table/table_model.h"
#include "workbench/ui/plot_canvas.h"
#include "workbench/ui/plot_window.h"

namespace brixview::ui {
namespace {

using core::ActionId;

class DesktopTest : public MainWindowTest {
 protected:
  QMenu* RecentMenu() const { return window->findChild<QMenu*>(QStringLiteral("RecentMenu")); }
  // The recent files' entries as the File menu shows them when it opens.
  QStringList RecentEntries() const {
    emit window->menu(QStringLiteral("FileMenu"))->aboutToShow();
    QStringList texts;
    for (const QAction* entry : RecentMenu()->actions()) texts.append(entry->text());
    return texts;
  }
  bool Enabled(ActionId id) const { return window->action(id)->isEnabled(); }
  // Keys go where a user's would: to the widget with the focus (the editor once it is open),
  // and Return ends the edit.
  static void Type(const QString& text) {
    for (QChar ch : text) QTest::keyClick(QApplication::focusWidget(), ch.toLatin1());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCoreApplication::processEvents();  // the editor's text goes into the cell after the key
  }
  static void CtrlZ(QWidget* widget, Qt::KeyboardModifiers more = {}) {
    QTest::keyClick(widget, Qt::Key_Z, Qt::ControlModifier | more);
  }
};

TEST_F(DesktopTest, OpenReadsASpreadsheetExport) {
  WriteBytes(dir.file("deaths.csv"), TestData("spreadsheet_export.csv"));
  prompter.openNames = {dir.file("deaths.csv")};
  Trigger(ActionId::FileOpen);
  const core::TTableForm& table = window->activeTable()->table();
  EXPECT_EQ(table.Cell(2, 2), "11.7");
  EXPECT_EQ(table.Cell(0, 1), core::kMarkName);
  EXPECT_EQ(table.Format().separator, u';');
}

// A workbook of several sheets asks which one; a cancelled choice opens nothing. A table read
// from a statistics file opens marked, and Save asks for a comma separated file beside it.
TEST_F(DesktopTest, WorkbooksAskForASheetAndReadOnlyFilesSaveAsCsv) {
  WriteBytes(dir.file("survey.xlsx"), TestData("tables/survey.xlsx"));
  prompter.openNames = {dir.file("survey.xlsx"), dir.file("survey.xlsx")};
  prompter.sheetReplies = {std::nullopt, 1};
  Trigger(ActionId::FileOpen);
  EXPECT_EQ(Captions(), QStringList{"Data - NONAME1"});
  Trigger(ActionId::FileOpen);
  ASSERT_EQ(prompter.sheetChoices.size(), 2);
  EXPECT_EQ(prompter.sheetChoices[1],
            (QStringList{dir.file("survey.xlsx"), "Survey (5 lines, 7 columns)",
                         "Notes (1 lines, 2 columns)"}));
  EXPECT_EQ(window->activeTable()->table().Cell(1, 1), "source");

  WriteBytes(dir.file("survey.sav"), TestData("tables/survey.sav"));
  prompter.openNames = {dir.file("survey.sav")};
  Trigger(ActionId::FileOpen);
  const core::TTableForm& table = window->activeTable()->table();
  EXPECT_EQ(table.FindNameCol(), 1);
  EXPECT_EQ(table.Cell(4, 0), core::kMarkOut);
  prompter.saveNames = {dir.file("survey.csv")};
  Trigger(ActionId::FileSave);
  EXPECT_EQ(prompter.saveDialogs, QStringList{core::kDataTablesFilter + "|" + dir.file("survey.csv")});
  EXPECT_TRUE(ReadBytes(dir.file("survey.csv")).startsWith("name,height,weight,group,"));
  EXPECT_EQ(window->activeTable()->table().FileName(), dir.file("survey.csv"));
}

TEST_F(DesktopTest, FilesDroppedFromTheDesktopOpenAsTables) {
  WriteBytes(dir.file("a.tbl"), "1 2 3\n4 5 6\n");
  WriteBytes(dir.file("b.tsv"), "x\ty\n1\t2\n");
  WriteBytes(dir.file("bad.csv"), "a,b\n1,2\n3\n");
  QMimeData files;
  files.setUrls({QUrl::fromLocalFile(dir.file("a.tbl")), QUrl("https://example.org/c.tbl"),
                 QUrl::fromLocalFile(dir.file("bad.csv")), QUrl::fromLocalFile(dir.file("b.tsv"))});
  QDragEnterEvent enter(QPoint(60, 60), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(window.get(), &enter);
  EXPECT_TRUE(enter.isAccepted());
  QDropEvent drop(QPointF(60, 60), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(window.get(), &drop);
  EXPECT_TRUE(drop.isAccepted());
  Settle();
  EXPECT_EQ(Captions(), (QStringList{"Data - NONAME1", "Data - " + dir.file("a.tbl"),
                                     "Data - " + dir.file("b.tsv")}));
  ASSERT_EQ(prompter.errors.size(), 1);
  EXPECT_TRUE(
      prompter.errors[0].startsWith("Cannot read the table " + dir.file("bad.csv") + ": line 3"))
      << prompter.errors[0].toStdString();

  QMimeData text;
  text.setText(QStringLiteral("1 2 3"));
  QDragEnterEvent refused(QPoint(60, 60), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(window.get(), &refused);
  EXPECT_FALSE(refused.isAccepted());
}

TEST_F(DesktopTest, RecentFilesListTheTablesOpenedAndSavedNewestFirst) {
  EXPECT_TRUE(RecentEntries().isEmpty());
  EXPECT_FALSE(RecentMenu()->menuAction()->isEnabled());
  WriteBytes(dir.file("a.tbl"), "1 2 3\n4 5 6\n");
  WriteBytes(dir.file("b.csv"), "1,2\n3,4\n");
  prompter.openNames = {dir.file("a.tbl"), dir.file("b.csv")};
  Trigger(ActionId::FileOpen);
  Trigger(ActionId::FileOpen);
  prompter.saveNames = {dir.file("c.tbl")};
  Trigger(ActionId::FileSaveAs);
  EXPECT_EQ(RecentEntries(), (QStringList{"&1 c.tbl", "&2 b.csv", "&3 a.tbl"}));
  EXPECT_TRUE(RecentMenu()->menuAction()->isEnabled());
  EXPECT_EQ(settings.values[core::kRecentFilesKey].toStringList(),
            (QStringList{dir.file("c.tbl"), dir.file("b.csv"), dir.file("a.tbl")}));

  QFile::remove(dir.file("b.csv"));
  EXPECT_EQ(RecentEntries(), (QStringList{"&1 c.tbl", "&2 a.tbl"}));
  RecentMenu()->actions()[1]->trigger();
  EXPECT_EQ(ChildCount(), 4);
  EXPECT_EQ(window->activeChild()->windowTitle(), "Data - " + dir.file("a.tbl"));
  EXPECT_EQ(RecentEntries().first(), "&1 a.tbl");
}

TEST_F(DesktopTest, TypedEditsAndMarksUndoAndRedoWithTheKeys) {
  QApplication::setActiveWindow(window.get());
  TableWindow* table = window->activeTable();
  const core::TTableForm& form = table->table();
  EXPECT_FALSE(Enabled(ActionId::EditUndo));
  table->setCurrentCell(2, 3);
  table->view()->setFocus();
  Type("42");
  EXPECT_EQ(form.Cell(2, 3), "42");
  EXPECT_TRUE(form.Modified());
  EXPECT_TRUE(Enabled(ActionId::EditUndo));
  EXPECT_FALSE(Enabled(ActionId::EditRedo));
  EXPECT_FALSE(Enabled(ActionId::ViewZoomOut));

  CtrlZ(table->view());
  EXPECT_EQ(form.Cell(2, 3), "");
  EXPECT_FALSE(form.Modified());  // back to the new, empty table
  EXPECT_FALSE(Enabled(ActionId::EditUndo));
  EXPECT_TRUE(Enabled(ActionId::EditRedo));
  CtrlZ(table->view(), Qt::ShiftModifier);
  EXPECT_EQ(form.Cell(2, 3), "42");
  EXPECT_TRUE(form.Modified());

  Trigger(ActionId::EditToggleVariable);
  EXPECT_EQ(form.Cell(2, 0), "Out");
  CtrlZ(table->view());
  EXPECT_EQ(form.Cell(2, 0), "In");
  EXPECT_EQ(table->model().headerData(1, Qt::Horizontal), "In");
  EXPECT_EQ(form.Cell(2, 3), "42");
}

TEST_F(DesktopTest, CtrlZZoomsOutOnAPlotAndUndoesOnATable) {
  QApplication::setActiveWindow(window.get());
  TableWindow* table = window->activeTable();
  table->model().setData(table->model().IndexOfCell(1, 1), "7");
  PlotWindow* plot = AddPlot();
  auto* canvas = plot->findChild<PlotCanvas*>();
  QTest::mousePress(canvas, Qt::LeftButton, {}, {50, 50});
  QTest::mouseMove(canvas, {150, 150});
  QTest::mouseRelease(canvas, Qt::LeftButton, {}, {150, 150});
  ASSERT_TRUE(plot->scene().Zoomed());
  EXPECT_FALSE(Enabled(ActionId::EditUndo));
  EXPECT_TRUE(Enabled(ActionId::ViewZoomOut));
  plot->setFocus();
  CtrlZ(plot);
  EXPECT_FALSE(plot->scene().Zoomed());
  EXPECT_EQ(table->table().Cell(1, 1), "7");

  window->mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(table->parentWidget()));
  EXPECT_TRUE(Enabled(ActionId::EditUndo));
  EXPECT_FALSE(Enabled(ActionId::ViewZoomOut));
  table->view()->setFocus();
  CtrlZ(table->view());
  EXPECT_EQ(table->table().Cell(1, 1), "");
}

// A spreadsheet's export, double-clicked (the launcher runs "brixview FILE"), opens with its
// names marked and every number read, so that Run (Ctrl+R) maps it, labelled, with no mark
// edited. The run itself with the real pipeline is the core's end-to-end test.
class CommandLineTest : public DesktopTest {
 protected:
  void BeforeShow() override {
    WriteBytes(dir.file("deaths.csv"), TestData("spreadsheet_export.csv"));
    window->setStartFiles({dir.file("deaths.csv")});
  }
};

TEST_F(CommandLineTest, ASpreadsheetExportOpensReadyForALabelledRun) {
  EXPECT_TRUE(prompter.errors.isEmpty()) << prompter.errors.join('\n').toStdString();
  EXPECT_EQ(Captions(), QStringList{"Data - " + dir.file("deaths.csv")});
  const core::TTableForm& table = window->activeTable()->table();
  EXPECT_TRUE(Enabled(ActionId::Run));
  EXPECT_EQ(window->action(ActionId::Run)->shortcut(), QKeySequence(QStringLiteral("Ctrl+R")));
  core::CheckAnalysisExtent(table);
  const core::AnalysisInput input = core::PrepareAnalysis(table, dir.file("deaths"));
  EXPECT_EQ(input.observationNames, QStringList({"50-54", "55-59", "60-64", "65-69", "70-74"}));
  EXPECT_EQ(input.variableNames,
            QStringList({"Rural Male", "Rural Female", "Urban Male", "Urban Female"}));
  EXPECT_TRUE(ReadBytes(dir.file("deaths.in")).contains("11.7"));
}

}  // namespace
}  // namespace brixview::ui
