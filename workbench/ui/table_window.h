// The window of a data table or correlations matrix: a grid over the table's model, with the
// marks as header sections that toggle on click.
#pragma once

#include <QPoint>
#include <QRect>
#include <memory>

#include "workbench/core/app/table_commands.h"
#include "workbench/ui/child_window.h"

class QTableView;

namespace brixview::core {
class TTableForm;
class TableModel;
}  // namespace brixview::core

namespace brixview::ui {

class Prompter;

class TableWindow : public ChildWindow {
  Q_OBJECT

 public:
  TableWindow(std::unique_ptr<core::TTableForm> table, Prompter& prompter,
              QWidget* parent = nullptr);
  ~TableWindow() override;

  core::ChildKind kind() const override;
  core::TTableForm& table() const { return *table_; }
  core::TableModel& model() const { return *model_; }
  QTableView* view() const { return view_; }

  // The grid's cursor as a table cell (column, row), at least (1, 1).
  QPoint currentCell() const;
  void setCurrentCell(int col, int row);
  // The selected ranges of table cells (the cursor's cell when nothing is selected); a
  // scattered selection has several.
  QList<QRect> selectedRanges() const;
  // The one selected range; raises EBrixError when the selection is scattered.
  QRect selectedCells() const;
  // The table rows that hold a selected cell, ascending.
  QList<int> selectedRows() const;
  // Selects the whole rows (table rows) and nothing else, and scrolls to the first.
  void selectRows(const QList<int>& rows);

  void cut();
  void copy();
  void paste();
  // The table's edit history (cells, marks, lines and columns alike).
  bool canUndo() const;
  bool canRedo() const;
  void undo();
  void redo();

  void save() override;
  void saveAs() override;
  // A data table prints its text; a correlations matrix prints nothing.
  void print() override;
  // A data table copies every cell, marks included; a correlations matrix copies nothing.
  void copyAll() override;
  bool queryClose() override;

  QSize sizeHint() const override;

 signals:
  // The table was written to this file.
  void fileSaved(const QString& fileName);
  // The user or selectRows changed which cells are selected.
  void selectionChanged();

 private:
  void createView();
  void toggleHeader(Qt::Orientation orientation, int section);
  core::SaveOutcome saveTable(bool saveAs);
  void updateCaption();

  std::unique_ptr<core::TTableForm> table_;
  core::TableModel* model_;
  QTableView* view_;
  Prompter& prompter_;
};

}  // namespace brixview::ui
