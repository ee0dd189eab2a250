// The window of a data table or correlations matrix.
#include "workbench/ui/table_window.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPrinter>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "workbench/core/errors.h"
#include "workbench/core/recovery/recovery_store.h"
#include "workbench/core/table/cell_selection.h"
#include "workbench/core/table/table_form.h"
#include "workbench/core/table/table_model.h"
#include "workbench/ui/file_dialogs.h"
#include "workbench/ui/prompter.h"
#include "workbench/ui/table_document.h"
#include "workbench/ui/table_recovery.h"

namespace brixview::ui {

namespace {

// Default width of every column section; sizeHint also uses it to size the window to eight
// columns.
constexpr int kColumnWidth = 60;
// Smallest row height; createView raises it when the font needs more.
constexpr int kRowHeight = 21;

}  // namespace

// table_ is declared before model_, so the table is moved in before the model is built over it.
// The model and view are parented to the window, which deletes them.
TableWindow::TableWindow(std::unique_ptr<core::TTableForm> table, Prompter& prompter,
                         QWidget* parent)
    : ChildWindow(parent),
      table_(std::move(table)),
      model_(new core::TableModel(*table_, this)),
      view_(new QTableView(this)),
      prompter_(prompter) {
  // createView needs model_ and view_ built. The layout has no margins, so the grid fills the
  // window.
  createView();
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(view_);
  // Focus given to the window goes on to the grid, so the keyboard reaches the cells.
  setFocusProxy(view_);
  updateCaption();
  // Each change to the model's edit history is passed on as the window's commandsChanged.
  connect(model_, &core::TableModel::historyChanged, this, &ChildWindow::commandsChanged);
}

TableWindow::~TableWindow() {
  // The view reads the table until it goes, and the table goes before the window's children.
  delete view_;
}

void TableWindow::createView() {
  view_->setModel(model_);
  // Typing starts editing; a click only selects.
  view_->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed |
                         QAbstractItemView::DoubleClicked);
  // Ctrl+click adds a cell, line or column range, Shift+click extends the last.
  view_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  // Sizes in device-independent pixels, rows at least as high as the font needs.
  view_->horizontalHeader()->setDefaultSectionSize(kColumnWidth);
  // Example: a font 16 pixels high gives 22, above 21; a font 12 high gives 18, so rows stay 21.
  view_->verticalHeader()->setDefaultSectionSize(
      std::max(kRowHeight, view_->fontMetrics().height() + 6));
  // Both headers must be clickable, or sectionClicked never fires and toggleHeader is never
  // reached.
  view_->horizontalHeader()->setSectionsClickable(true);
  view_->verticalHeader()->setSectionsClickable(true);
  connect(view_->horizontalHeader(), &QHeaderView::sectionClicked, this,
          [this](int section) { toggleHeader(Qt::Horizontal, section); });
  connect(view_->verticalHeader(), &QHeaderView::sectionClicked, this,
          [this](int section) { toggleHeader(Qt::Vertical, section); });
  view_->setAccessibleDescription(
      tr("Table cells. The row and column headers show whether each line and column is "
         "analysed (In, Out, Name, Color); click a header to switch it between In and Out."));
  // IndexOfCell takes table cell coordinates (column, row), so the cursor starts on table cell (1,
  // 1).
  view_->setCurrentIndex(model_->IndexOfCell(1, 1));
  connect(view_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          &TableWindow::selectionChanged);
}

// The table's Tag is cast straight to ChildKind, so the tag's values must equal the enum's.
core::ChildKind TableWindow::kind() const {
  return static_cast<core::ChildKind>(table_->Tag());
}

void TableWindow::toggleHeader(Qt::Orientation orientation, int section) {
  // Header sections count from 0 and table marks from 1: clicking section 0 toggles mark 1. The
  // toggle goes through model_->Edit, so it can be undone like a cell edit.
  const int index = section + 1;
  if (orientation == Qt::Horizontal)
    model_->Edit([index](core::TTableForm& t) { t.ToggleColMark(index); });
  else
    model_->Edit([index](core::TTableForm& t) { t.ToggleRowMark(index); });
}

QPoint TableWindow::currentCell() const {
  const QModelIndex current = view_->currentIndex();
  // With no current index the cursor counts as cell (1, 1), so callers never get an invalid cell.
  return current.isValid() ? core::TableModel::CellOf(current) : QPoint(1, 1);
}

void TableWindow::setCurrentCell(int col, int row) {
  view_->setCurrentIndex(model_->IndexOfCell(col, row));
}

// Each selection range becomes one QRect in table cells, from its top left to its bottom right
// inclusive.
QList<QRect> TableWindow::selectedRanges() const {
  QList<QRect> ranges;
  for (const QItemSelectionRange& range : view_->selectionModel()->selection())
    ranges.append(QRect(core::TableModel::CellOf(range.topLeft()),
                        core::TableModel::CellOf(range.bottomRight())));
  // With nothing selected the list holds the cursor's cell alone, so it is never empty.
  if (ranges.isEmpty()) ranges.append(QRect(currentCell(), currentCell()));
  return ranges;
}

QRect TableWindow::selectedCells() const {
  // SingleRange yields nothing when the ranges are not one rectangle; the error then carries
  // kOneRangeMessage.
  const std::optional<QRect> range = core::SingleRange(selectedRanges());
  if (!range) throw core::EBrixError(QString::fromLatin1(core::kOneRangeMessage));
  return *range;
}

QList<int> TableWindow::selectedRows() const {
  // Returns early because selectedRanges would otherwise report the cursor's row as selected.
  if (!view_->selectionModel()->hasSelection()) return {};
  return core::RowsOfRanges(selectedRanges());
}

void TableWindow::selectRows(const QList<int>& rows) {
  QItemSelection selection;
  // lastColumn counts from 0; adding 1 on the next lines gives the table column that IndexOfCell
  // expects, as column 1 stands for the first.
  const int lastColumn = model_->columnCount() - 1;
  for (const core::RowRun& run : core::RowRuns(rows)) {
    const QModelIndex first = model_->IndexOfCell(1, run.first);
    const QModelIndex last = model_->IndexOfCell(lastColumn + 1, run.last);
    // A run outside the model gives invalid indexes and is skipped rather than selected.
    if (first.isValid() && last.isValid()) selection.select(first, last);
  }
  // ClearAndSelect drops whatever was selected before; an empty list clears the selection.
  view_->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
  if (!selection.isEmpty()) {
    const QModelIndex top = selection.first().topLeft();
    // NoUpdate moves the cursor to the first block's top left without changing the selection just
    // made.
    view_->selectionModel()->setCurrentIndex(top, QItemSelectionModel::NoUpdate);
    view_->scrollTo(top);
  }
}

void TableWindow::copy() {
  // A scattered selection makes selectedCells throw, so the clipboard is left as it was.
  const QRect cells = selectedCells();
  QGuiApplication::clipboard()->setText(
      table_->CellsText(cells.left(), cells.top(), cells.right(), cells.bottom()));
}

void TableWindow::cut() {
  // The range is taken before copying, so a scattered selection throws before anything is copied
  // or cleared. The clear goes through Edit and can be undone.
  const QRect cells = selectedCells();
  copy();
  model_->Edit([cells](core::TTableForm& t) {
    t.ClearCells(cells.left(), cells.top(), cells.right(), cells.bottom());
  });
}

void TableWindow::paste() {
  const QString text = QGuiApplication::clipboard()->text();
  // An empty clipboard makes no edit, so nothing is added to the history.
  if (text.isEmpty()) return;
  const QPoint at = currentCell();
  model_->Edit([&](core::TTableForm& t) { t.PasteText(text, at.x(), at.y()); });
}

bool TableWindow::canUndo() const {
  return model_->CanUndo();
}

bool TableWindow::canRedo() const {
  return model_->CanRedo();
}

void TableWindow::undo() {
  model_->Undo();
}

void TableWindow::redo() {
  model_->Redo();
}

void TableWindow::copyAll() {
  if (kind() == core::ChildKind::Correlations) return;
  // From (0, 0), below the (1, 1) the cursor starts at, to (ColCount - 1, RowCount - 1), so every
  // cell of the table is copied.
  QGuiApplication::clipboard()->setText(
      table_->CellsText(0, 0, table_->ColCount() - 1, table_->RowCount() - 1));
}

void TableWindow::print() {
  if (kind() == core::ChildKind::Correlations) return;
  QPrinter printer;
  printer.setDocName(core::PrintTitle(*table_));
  // A cancelled print dialog prints nothing.
  if (!prompter_.choosePrinter(printer)) return;
  // The document prints as many copies as the print dialog asked for.
  TableDocument(*table_)->print(&printer);
}

core::SaveOutcome TableWindow::saveTable(bool saveAs) {
  const QString suggested = core::SuggestedSavePath(*table_);
  FileDialogSetup setup = kSaveTableDialog;
  setup.title = core::ReadOnlySaveReason(*table_);
  const core::SaveDialogs dialogs{
      [&] { return prompter_.saveFileName(setup, suggested); },
      [&](const QString& message) { return prompter_.offerSaveAs(message); }};
  // A recovered table always takes the Save As path, whatever was asked. The two callbacks let
  // SaveTable ask for a file name and offer Save As with a message.
  const core::SaveOutcome outcome = core::SaveTable(*table_, saveAs || recovered_, dialogs);
  // Only a completed save marks the model saved, ends the recovered state, removes the recovery
  // file and emits fileSaved. The caption is refreshed for every outcome.
  if (outcome == core::SaveOutcome::Saved) {
    model_->MarkSaved();
    recovered_ = false;
    if (recovery_) recovery_->discard();
    emit fileSaved(table_->FileName());
  }
  updateCaption();
  return outcome;
}

void TableWindow::save() {
  saveTable(false);
}

void TableWindow::saveAs() {
  saveTable(true);
}

bool TableWindow::queryClose() {
  // A save chosen here goes through saveTable, so the recovery file and caption are handled as for
  // Save.
  return core::CloseQuery(
      table_->Modified(), table_->FileName(),
      [this](const QString& question) { return prompter_.askYesNoCancel(question); },
      [this] { return saveTable(false); });
}

void TableWindow::closing() {
  // A table closed without saving leaves no recovery file behind.
  if (recovery_) recovery_->discard();
}

void TableWindow::keepRecovery(core::RecoverySession& session, int seconds) {
  recovery_ = new TableRecovery(*model_, session, seconds, this);
  // Every change to the edit history reaches changed(), which schedules or removes the file.
  connect(model_, &core::TableModel::historyChanged, recovery_, &TableRecovery::changed);
}

void TableWindow::markRecovered(const QDateTime& lastEdit) {
  // Must come first: changed() discards the file when the model has no unsaved changes.
  model_->MarkUnsaved();
  recovered_ = true;
  updateCaption();
  if (!recovery_) return;
  // changed() sets the last edit to now; setLastEdit then puts back the recovered time, and
  // writeNow writes at once under this window's id. writeNow writes nothing when the interval is 0
  // or less.
  recovery_->changed();
  recovery_->setLastEdit(lastEdit);
  recovery_->writeNow();
}

void TableWindow::writeRecovery() {
  // Does nothing until keepRecovery has been called.
  if (recovery_) recovery_->writeNow();
}

void TableWindow::updateCaption() {
  const QString caption =
      recovered_ ? core::RecoveredCaption(table_->Caption()) : table_->Caption();
  setWindowTitle(caption);
  // The caption also names the grid for screen readers.
  view_->setAccessibleName(caption);
}

QSize TableWindow::sizeHint() const {
  // About eight columns and twelve lines of a new table.
  const int width = view_->verticalHeader()->sizeHint().width() + 8 * kColumnWidth +
                    2 * view_->frameWidth() + view_->verticalScrollBar()->sizeHint().width();
  // Example: with rows 21 high, the twelve rows take 252 pixels, plus the header, both frame edges
  // and the scroll bar.
  const int height = view_->horizontalHeader()->sizeHint().height() +
                     12 * view_->verticalHeader()->defaultSectionSize() +
                     2 * view_->frameWidth() + view_->horizontalScrollBar()->sizeHint().height();
  return {width, height};
}

}  // namespace brixview::ui
