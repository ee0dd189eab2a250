// The random session of the soak test: its steps and the checks made after each.
#include "tests/workbench/ui/soak_session.h"

#include <QApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QItemSelectionModel>
#include <QMenu>
#include <QProgressDialog>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include "workbench/core/app/menu_state.h"
#include "workbench/core/files/csv_table.h"
#include "workbench/core/recovery/recovery_file.h"
#include "workbench/core/table/table_model.h"
#include "workbench/ui/plot_canvas.h"

namespace brixview::ui {

using core::ActionId;

namespace {

// Cells a user may type: numbers, words, nothing, and what a table file cannot hold.
const QStringList kCellTexts = {"1", "2.5", "-3", "7", "x", "", " 4 ", "a b", "_", ";c", "\t",
                                QString::fromUtf8("Zürich")};
// Replies to the line and column prompts: counts, nothing (Cancel), refusals and non-numbers.
const QStringList kCountReplies = {"1", "2", "3", "", "0", "-2", "x", "300"};

}  // namespace

void SoakSession::SetUp() {
  // The pipeline is set after the base setup so every Run step uses the fake launcher and clock;
  // the outside listing is taken before any step.
  MainWindowTest::SetUp();
  window->setPipeline(launcher, clock);
  outsideBefore_ = OutsideListing();
}

const QList<SoakSession::Step>& SoakSession::Steps() {
  // Built once; a step's chance is its weight over the total of 104, so editing a cell comes in 20
  // of 104 picks.
  static const QList<Step> steps = {
      {"new table", 4, &SoakSession::NewTable},
      {"open a good table", 5, &SoakSession::OpenGoodTable},
      {"open a bad table", 2, &SoakSession::OpenBadTable},
      {"edit a cell", 20, &SoakSession::EditCell},
      {"select cells", 8, &SoakSession::SelectCells},
      {"marks", 8, &SoakSession::ChangeMarks},
      {"lines or columns", 6, &SoakSession::ChangeLinesOrColumns},
      {"cut, copy or paste", 8, &SoakSession::Clipboard},
      {"undo or redo", 8, &SoakSession::UndoOrRedo},
      {"run", 5, &SoakSession::Run},
      {"zoom", 4, &SoakSession::Zoom},
      {"view command", 5, &SoakSession::ViewCommand},
      {"title and footer", 1, &SoakSession::TitleAndFooter},
      {"options", 1, &SoakSession::Options},
      {"export", 2, &SoakSession::Export},
      {"save", 5, &SoakSession::Save},
      {"close", 5, &SoakSession::Close},
      {"window command", 5, &SoakSession::WindowCommand},
      {"correlations or text output", 2, &SoakSession::CorrelationsOrText},
  };
  return steps;
}

int SoakSession::Random(int least, int most) {
  // Both bounds included; every random choice comes from random_, so one seed gives one session.
  return std::uniform_int_distribution<int>(least, most)(random_);
}

const SoakSession::Step& SoakSession::PickStep() {
  int total = 0;
  for (const Step& step : Steps()) total += step.weight;
  // Cumulative pick: with pick 10, new table (4) leaves 6, open a good table (5) leaves 1, and 1
  // is below the 2 of open a bad table, which is chosen.
  int pick = Random(0, total - 1);
  for (const Step& step : Steps()) {
    if (pick < step.weight) return step;
    pick -= step.weight;
  }
  return Steps().first();
}

QString SoakSession::ScratchFile(const QString& extension) {
  // The counter makes each name new: f1.tbl, f2.csv and so on.
  return dir.file(QStringLiteral("files/f%1.").arg(++fileCount_) + extension);
}

// Replies a step did not use are dropped, so none of them answers a dialog of a later step.
void SoakSession::ClearReplies() {
  prompter.inputReplies.clear();
  prompter.answers.clear();
  prompter.saveAsOffers.clear();
  prompter.openNames.clear();
  prompter.saveNames.clear();
  prompter.printFiles.clear();
  prompter.optionsReplies.clear();
  prompter.titleFooterReplies.clear();
  prompter.exportReplies.clear();
}

void SoakSession::Soak(unsigned seed, double seconds, int steps) {
  random_.seed(seed);
  QDir().mkpath(dir.file("files"));
  QElapsedTimer clockOnTheWall;
  clockOnTheWall.start();
  // Ends at the step count or when the wall time is spent, whichever comes first.
  for (int n = 1; n <= steps && clockOnTheWall.elapsed() < seconds * 1000; ++n) {
    const Step& step = PickStep();
    SCOPED_TRACE(QStringLiteral("seed %1, step %2: %3").arg(seed).arg(n).arg(step.name)
                     .toStdString());
    (this->*step.act)();
    stepsMade_ = n;
    ClearReplies();
    Settle();
    CheckAll();
    // Stops at the first failure, so the trace with seed and step number marks the step that
    // failed.
    if (testing::Test::HasFailure()) return;
  }
}

// Steps.

void SoakSession::NewTable() {
  Trigger(ActionId::FileNew);
}

void SoakSession::OpenGoodTable() {
  // A copy of its own for each window, so that a save changes no other window's file.
  const QString name = Pick(QStringList{"trees.tbl", "stackloss.tbl", "spreadsheet_export.csv"});
  // The copy keeps the suffix of its source.
  const QString copy = ScratchFile(QFileInfo(name).suffix());
  QByteArray bytes = TestData(name);
  // Half the .tbl copies get note lines before and after the data, so comments go through open and
  // save.
  if (name.endsWith(".tbl") && Random(0, 1)) bytes = ";a note\r" + bytes + ";the end\n";
  WriteBytes(copy, bytes);
  prompter.openNames = {copy};
  Trigger(ActionId::FileOpen);
}

void SoakSession::OpenBadTable() {
  const qsizetype errors = prompter.errors.size();
  const QString bad = ScratchFile("tbl");
  // Ragged lines, notes only, an empty file or blanks; or instead a missing file or a folder.
  WriteBytes(bad, Pick(QList<QByteArray>{"1 2 3\n4 5\n", ";only notes\n", "", " \t\r\n"}));
  prompter.openNames = {Pick(QStringList{bad, dir.file("files/missing.tbl"), dir.file("files")})};
  const int children = ChildCount();
  Trigger(ActionId::FileOpen);
  Settle();
  // Each bad open must give exactly one error and leave no window.
  EXPECT_EQ(prompter.errors.size(), errors + 1) << "a bad table opened without an error";
  EXPECT_EQ(ChildCount(), children) << "a bad table left a window";
}

void SoakSession::EditCell() {
  TableWindow* table = window->activeTable();
  if (!table) return;
  const core::TTableForm& form = table->table();
  const int col = Random(1, form.ColCount() - 1);
  const int row = Random(1, form.RowCount() - 1);
  table->setCurrentCell(col, row);
  table->model().setData(table->model().IndexOfCell(col, row), Pick(kCellTexts));
}

void SoakSession::SelectCells() {
  TableWindow* table = window->activeTable();
  if (!table) return;
  const core::TTableForm& form = table->table();
  const int left = Random(1, form.ColCount() - 1);
  const int top = Random(1, form.RowCount() - 1);
  // A selection of up to 4 by 4 cells, cut off at the last column and line.
  const int right = std::min(form.ColCount() - 1, left + Random(0, 3));
  const int bottom = std::min(form.RowCount() - 1, top + Random(0, 3));
  table->setCurrentCell(left, top);
  const core::TableModel& model = table->model();
  table->view()->selectionModel()->select(
      QItemSelection(model.IndexOfCell(left, top), model.IndexOfCell(right, bottom)),
      QItemSelectionModel::ClearAndSelect);
}

void SoakSession::ChangeMarks() {
  Trigger(Pick(QList<ActionId>{ActionId::EditToggleVariable, ActionId::EditToggleObservation,
                               ActionId::EditVariableNames, ActionId::EditObservationNames,
                               ActionId::EditObservationColors}));
}

void SoakSession::ChangeLinesOrColumns() {
  prompter.inputReplies = {Pick(kCountReplies)};
  Trigger(Pick(QList<ActionId>{ActionId::EditAddLines, ActionId::EditDeleteLines,
                               ActionId::EditAddColumns, ActionId::EditDeleteColumns}));
}

void SoakSession::Clipboard() {
  // Paste is listed twice, so it comes twice as often as each of the others.
  Trigger(Pick(QList<ActionId>{ActionId::EditCut, ActionId::EditCopy, ActionId::EditPaste,
                               ActionId::EditPaste, ActionId::FileCopyAll}));
}

void SoakSession::UndoOrRedo() {
  const int times = Random(1, 3);
  // Undo two times in three, redo one in three, each one to three times.
  const ActionId id = Random(0, 2) ? ActionId::EditUndo : ActionId::EditRedo;
  for (int i = 0; i < times; ++i) Trigger(id);
}

void SoakSession::Run() {
  using Behaviour = core::FakeLauncher::Behaviour;
  // WriteOutput is listed twice, so half the runs give a plot.
  launcher.behaviour =
      Pick(QList<Behaviour>{Behaviour::WriteOutput, Behaviour::WriteOutput,
                            Behaviour::EndWithoutOutput, Behaviour::Hang});
  // A run that hangs is cancelled from its progress dialog; one that ends has no dialog left.
  QTimer::singleShot(30, window.get(), [this] {
    // Fires 30 ms into the run, inside its wait; with no dialog there is nothing to cancel.
    if (auto* progress = window->findChild<QProgressDialog*>()) progress->cancel();
  });
  Trigger(ActionId::Run);
}

void SoakSession::Zoom() {
  PlotWindow* plot = window->activePlot();
  // With no plot, or one time in three, zoom out; otherwise drag a rectangle between two random
  // points of the canvas.
  if (!plot || Random(0, 2) == 0) return Trigger(ActionId::ViewZoomOut);
  PlotCanvas* canvas = plot->findChild<PlotCanvas*>();
  const QPoint from(Random(0, canvas->width()), Random(0, canvas->height()));
  const QPoint to(Random(0, canvas->width()), Random(0, canvas->height()));
  QTest::mousePress(canvas, Qt::LeftButton, {}, from);
  QTest::mouseMove(canvas, to);
  QTest::mouseRelease(canvas, Qt::LeftButton, {}, to);
}

void SoakSession::ViewCommand() {
  // Counts, nothing, zero, a negative, a non-number and a very large one.
  prompter.inputReplies = {Pick(QStringList{"5", "40", "", "0", "x", "-7", "100000"})};
  Trigger(Pick(QList<ActionId>{ActionId::ViewHideObservations, ActionId::ViewHideVariables,
                               ActionId::ViewHideLabels, ActionId::ViewArrowsSize,
                               ActionId::ViewPointSize, ActionId::ViewPropArrows,
                               ActionId::ViewRectangle, ActionId::HelpColorCodes}));
}

void SoakSession::TitleAndFooter() {
  TitleFooter values;
  values.showTitle = Random(0, 1);
  values.title = Pick(QStringList{"", "A title", "Ütitle\nsecond line"});
  values.showFooter = Random(0, 1);
  values.footer = QStringLiteral("footer");
  // Three times in four the dialog returns the values; otherwise it is cancelled.
  prompter.titleFooterReplies = {Random(0, 3) ? std::optional(values) : std::nullopt};
  Trigger(ActionId::ViewTitleAndFooter);
}

void SoakSession::Options() {
  core::OptionsReply reply{Pick(QStringList{"4", "9", "x", ""}), Pick(QStringList{"30", "5", "y"}),
                           static_cast<bool>(Random(0, 1)), false};
  prompter.optionsReplies = {Random(0, 3) ? std::optional(reply) : std::nullopt};
  Trigger(ActionId::FileOptions);
}

void SoakSession::Export() {
  const ExportChoice choice{ScratchFile("exp"), static_cast<bool>(Random(0, 1))};
  prompter.exportReplies = {Random(0, 3) ? std::optional(choice) : std::nullopt};
  Trigger(ActionId::FileSaveAnalysisOutput);
}

void SoakSession::Save() {
  // Save or Save As; a name dialog gets a new file in the scratch folder, or is cancelled. A
  // failed save (a cell a table file cannot hold) is offered Save As, to a CSV file.
  ChildWindow* child = window->activeChild();
  // The extension suits the active window: images for plots, txt for text output, tbl twice as
  // often as csv for tables.
  const QString extension = !child ? "tbl"
                            : child->kind() == core::ChildKind::Plot
                                ? Pick(QStringList{"bmp", "png", "svg"})
                            : child->kind() == core::ChildKind::TextOutput
                                ? "txt"
                                : Pick(QStringList{"tbl", "tbl", "csv"});
  // The first name is empty (a cancelled dialog) one time in five; the tbl and csv names after it
  // answer later dialogs, such as Save As after a failed save.
  prompter.saveNames = {Random(0, 4) ? ScratchFile(extension) : QString(), ScratchFile("tbl"),
                        ScratchFile("csv")};
  // The third Save As offer is always declined.
  prompter.saveAsOffers = {static_cast<bool>(Random(0, 1)), static_cast<bool>(Random(0, 1)),
                           false};
  Trigger(Random(0, 2) ? ActionId::FileSave : ActionId::FileSaveAs);
}

void SoakSession::Close() {
  // Yes saves, taking the save names and offers below.
  prompter.answers = {
      Pick(QList<core::CloseAnswer>{core::CloseAnswer::Yes, core::CloseAnswer::No,
                                    core::CloseAnswer::Cancel})};
  prompter.saveNames = {Random(0, 2) ? ScratchFile("tbl") : QString(), ScratchFile("tbl"),
                        ScratchFile("csv")};
  prompter.saveAsOffers = {static_cast<bool>(Random(0, 1)), static_cast<bool>(Random(0, 1)),
                           false};
  Trigger(ActionId::FileClose);
}

void SoakSession::WindowCommand() {
  const QList<QMdiSubWindow*> subs = window->mdiArea()->subWindowList();
  // Half the time, with windows open, a random one is activated instead of a Window menu command.
  if (!subs.isEmpty() && Random(0, 1)) return window->mdiArea()->setActiveSubWindow(Pick(subs));
  Trigger(Pick(QList<ActionId>{ActionId::WindowCascade, ActionId::WindowTileHorizontal,
                               ActionId::WindowTileVertical, ActionId::WindowArrange,
                               ActionId::WindowMinimizeAll}));
}

void SoakSession::CorrelationsOrText() {
  Trigger(Random(0, 1) ? ActionId::RunCorrelationsMatrix : ActionId::ViewTextOutput);
}

// Checks.

void SoakSession::CheckAll() {
  // A step must close every dialog it opened.
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "a dialog was left open";
  CheckMenuState();
  CheckSavedTables();
  // Only one step in ten, since writeRecovery writes every file; this draw is made from random_
  // too, so it is part of the seed's sequence.
  if (Random(0, 9) == 0) CheckRecoveryFiles();
  CheckNothingOutside();
}

// What the commands show is what the active window decides, found here from the windows alone.
void SoakSession::CheckMenuState() {
  // The state is found from the windows alone, passed through UpdateMenuItems and compared with
  // each action's enabled state and each menu and tool bar's visibility.
  core::ActiveChild active;
  active.childCount = ChildCount();
  if (ChildWindow* child = window->activeChild()) active.kind = child->kind();
  if (PlotWindow* plot = window->activePlot()) {
    active.pointsShown = plot->pointsShown();
    active.arrowsShown = plot->arrowsShown();
  }
  if (TableWindow* table = window->activeTable()) {
    active.canUndo = table->canUndo();
    active.canRedo = table->canRedo();
  }
  const core::MenuState state =
      core::UpdateMenuItems(active, window->plotOptions().proportionalArrows);
  for (const core::ActionEntry& entry : core::ActionEntries())
    EXPECT_EQ(window->action(entry.id)->isEnabled(), state.Enabled(entry.id)) << entry.name;
  for (const core::BarLayout& bar : core::MenuBars())
    EXPECT_EQ(window->menu(bar.name)->menuAction()->isVisible(), state.Holds(bar.shown))
        << bar.name;
  for (const core::BarLayout& bar : core::ToolBars())
    EXPECT_EQ(window->toolBar(bar.name)->isVisibleTo(window.get()), state.Holds(bar.shown))
        << bar.name;
}

namespace {

// The table's data cells up to a line and column as a file holds them: surrounding blanks are
// no part of a datum, and a cell of blanks is empty.
QList<QStringList> Datums(const core::TTableForm& table, int lastRow, int lastCol) {
  QList<QStringList> lines;
  for (int r = 1; r <= lastRow; ++r) {
    QStringList cells;
    for (int c = 1; c <= lastCol; ++c)
      cells.append(r < table.RowCount() && c < table.ColCount() ? table.Cell(c, r).trimmed() : "");
    lines.append(cells);
  }
  return lines;
}

}  // namespace

// A table window whose edits are all saved shows what its file holds.
void SoakSession::CheckSavedTables() {
  for (ChildWindow* child : window->children()) {
    auto* table = qobject_cast<TableWindow*>(child);
    // Tables with unsaved changes, recovered ones and never-saved ones have no file that matches
    // them.
    if (!table || table->model().HasUnsavedChanges() || table->recovered()) continue;
    const core::TTableForm& shown = table->table();
    if (core::SaveNeedsName(shown.FileName())) continue;
    core::TTableForm saved;
    saved.SetFileName(shown.FileName());
    // The same format, so the file is read as it was written.
    saved.SetFormat(shown.Format());
    const int lastRow = shown.LastRow();
    const int lastCol = shown.LastCol();
    try {
      saved.LoadFromFile();
    } catch (const core::EBrixError& error) {
      // A table whose every cell is empty saves as a file that cannot be read back.
      if (Datums(shown, lastRow, lastCol) == QList<QStringList>(lastRow, QStringList(lastCol)))
        continue;
      ADD_FAILURE() << shown.FileName().toStdString() << " does not read back: "
                    << error.message().toStdString();
      continue;
    }
    // The larger extent of both, so extra cells on either side show as a difference.
    const int rows = std::max(lastRow, saved.LastRow());
    const int cols = std::max(lastCol, saved.LastCol());
    EXPECT_EQ(Datums(saved, rows, cols), Datums(shown, rows, cols))
        << shown.FileName().toStdString();
    // Comments are compared only for the non-separated format.
    if (!shown.Format().IsSeparated()) {
      EXPECT_EQ(saved.Comments(), shown.Comments());
    }
  }
}

// After the session's end is announced, each table with unsaved changes has a recovery file
// that holds it, and no other table has one.
void SoakSession::CheckRecoveryFiles() {
  // Writes every file at once, as at the announced end of a session.
  window->writeRecovery();
  const auto text = [](const core::TTableForm& table) {
    return table.FileName() + u'\n' +
           table.CellsText(0, 0, table.ColCount() - 1, table.RowCount() - 1);
  };
  QStringList expected;
  for (ChildWindow* child : window->children()) {
    auto* table = qobject_cast<TableWindow*>(child);
    // Only tables with unsaved changes are expected to have a file, recovered ones included.
    if (table && table->model().HasUnsavedChanges()) expected.append(text(table->table()));
  }
  QStringList found;
  QDirIterator files(dir.file("state/brixview/recovery"), {"*.json"}, QDir::Files,
                     QDirIterator::Subdirectories);
  while (files.hasNext()) {
    try {
      found.append(text(*core::ReadRecoveryFile(files.next()).table));
    } catch (const core::EBrixError& error) {
      // A recovery file that cannot be read back is a failure of its own.
      ADD_FAILURE() << files.filePath().toStdString() << ": " << error.message().toStdString();
    }
  }
  expected.sort();
  found.sort();
  // Each entry is a file name and the whole grid, so both must match.
  EXPECT_EQ(found, expected) << "the recovery files differ from the tables with unsaved changes";
}

QStringList SoakSession::OutsideListing() const {
  QStringList listing;
  // The working folder, the examples, the test data and the real user state folder; a new or
  // changed file there changes its line of path, size and modification time.
  const struct {
    QString folder;
    QDirIterator::IteratorFlags flags;
  } folders[] = {
      {QDir::currentPath(), QDirIterator::NoIteratorFlags},
      {QStringLiteral(BRIX_SOURCE_DIR "/examples"), QDirIterator::Subdirectories},
      {QStringLiteral(BRIX_SOURCE_DIR "/tests/workbench/data"), QDirIterator::Subdirectories},
      {QDir::homePath() + "/.local/state/brixview", QDirIterator::Subdirectories},
  };
  for (const auto& [folder, flags] : folders) {
    // Hidden files count too; the working folder is listed without its subfolders.
    QDirIterator files(folder, QDir::Files | QDir::Hidden, flags);
    while (files.hasNext()) {
      const QFileInfo info(files.next());
      listing.append(info.filePath() + u' ' + QString::number(info.size()) + u' ' +
                     info.lastModified().toString(Qt::ISODateWithMs));
    }
  }
  listing.sort();
  return listing;
}

void SoakSession::CheckNothingOutside() {
  // Compared after every step against the listing taken at setup.
  EXPECT_EQ(OutsideListing(), outsideBefore_) << "a file was written outside the scratch folder";
}

}  // namespace brixview::ui
