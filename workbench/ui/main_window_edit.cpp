// The main window's Edit commands and the correlations matrix on the active table.
#include <QAction>

#include "workbench/core/app/table_commands.h"
#include "workbench/core/table/table_form.h"
#include "workbench/core/table/table_model.h"
#include "workbench/ui/main_window.h"
#include "workbench/ui/prompter.h"
#include "workbench/ui/table_window.h"

namespace brixview::ui {

using core::ActionId;

void MainWindow::changeMarks(ActionId id) {
  TableWindow* window = activeTable();
  if (!window) return;
  const QPoint cell = window->currentCell();
  // The lambda's return type is deduced from its `return;` branches as void, so each form call
  // returned here must itself return void.
  window->model().Edit([id, cell](core::TTableForm& t) {
    switch (id) {
      case ActionId::EditToggleVariable:
        return t.ToggleColMark(cell.x());
      case ActionId::EditToggleObservation:
        return t.ToggleRowMark(cell.y());
      case ActionId::EditVariableNames:
        return t.SetNameRow(cell.y());
      case ActionId::EditObservationNames:
        return t.SetNameCol(cell.x());
      case ActionId::EditObservationColors:
        return t.SetColorCol(cell.x());
      default:
        return;
    }
  });
}

// The count is asked for first. A reply that NumberFromReply turns down ends the command before
// the table is touched. Line commands start at the current cell's row and column commands at its
// column.
void MainWindow::changeLinesOrColumns(ActionId id) {
  TableWindow* window = activeTable();
  if (!window) return;
  // PromptFor supplies this command's caption and prompt text, and the input box starts from
  // kDefaultCountReply.
  const core::ValuePrompt prompt = core::PromptFor(id);
  const std::optional<int> count = core::NumberFromReply(
      prompter_.inputValue(prompt.caption, prompt.prompt, core::kDefaultCountReply));
  if (!count) return;
  // The current cell is read only after the prompt has closed.
  const QPoint cell = window->currentCell();
  const int n = *count;
  // Unlike changeMarks, this also hands the current row and column to Edit after the lambda.
  window->model().Edit(
      [id, cell, n](core::TTableForm& t) {
        switch (id) {
          case ActionId::EditAddLines:
            return t.AddLines(cell.y(), n);
          case ActionId::EditDeleteLines:
            return t.DeleteLines(cell.y(), n);
          case ActionId::EditAddColumns:
            return t.AddColumns(cell.x(), n);
          case ActionId::EditDeleteColumns:
            return t.DeleteColumns(cell.x(), n);
          default:
            return;
        }
      },
      cell.y(), cell.x());
}

// A correlations matrix is made only from a window of kind Table. It opens through addTable, so
// saving it also adds its file to the recent files.
void MainWindow::showCorrelationsMatrix() {
  TableWindow* window = activeTable();
  if (!window || window->kind() != core::ChildKind::Table) return;
  addTable(new TableWindow(workbench_.CorrelationsMatrix(window->table()), prompter_));
}

// Undo through Paste call the named TableWindow member on activeTable through onActive. Each loop
// captures its id by value, so one handler per group can switch on the command that fired.
void MainWindow::connectEditCommands() {
  onActive(ActionId::EditUndo, &MainWindow::activeTable, &TableWindow::undo);
  onActive(ActionId::EditRedo, &MainWindow::activeTable, &TableWindow::redo);
  onActive(ActionId::EditCut, &MainWindow::activeTable, &TableWindow::cut);
  onActive(ActionId::EditCopy, &MainWindow::activeTable, &TableWindow::copy);
  onActive(ActionId::EditPaste, &MainWindow::activeTable, &TableWindow::paste);
  for (ActionId id : {ActionId::EditToggleVariable, ActionId::EditToggleObservation,
                      ActionId::EditVariableNames, ActionId::EditObservationNames,
                      ActionId::EditObservationColors})
    onTriggered(id, [this, id] { changeMarks(id); });
  for (ActionId id : {ActionId::EditAddLines, ActionId::EditDeleteLines, ActionId::EditAddColumns,
                      ActionId::EditDeleteColumns})
    onTriggered(id, [this, id] { changeLinesOrColumns(id); });
  // Run and Correlations Matrix are connected here, with the Edit group.
  onTriggered(ActionId::Run, [this] { runAnalysis(); });
  onTriggered(ActionId::RunCorrelationsMatrix, [this] { showCorrelationsMatrix(); });
}

}  // namespace brixview::ui
