// An item model over a data table, for table views: it reads the table's cells in place (no
// copy per paint), changes them only through the table's own operations, and keeps their undo
// history.
#pragma once

#include <QAbstractTableModel>
#include <QPoint>
#include <climits>
#include <functional>
#include <optional>

#include "workbench/core/table/table_history.h"

namespace brixview::core {

class TTableForm;

// Model rows and columns are the table's data lines and columns: model (r, c) is the table's
// cell (c + 1, r + 1). Row 0 and column 0 of the table, the marks, are the header sections.
class TableModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  static constexpr int kAtEnd = INT_MAX;

  explicit TableModel(TTableForm& table, QObject* parent = nullptr);

  TTableForm& table() const { return table_; }
  // The table cell (column, row) of a model index, and the index of a data cell.
  static QPoint CellOf(const QModelIndex& index) { return {index.column() + 1, index.row() + 1}; }
  QModelIndex IndexOfCell(int col, int row) const { return index(row - 1, col - 1); }

  // Runs an operation of the table and tells the views what changed. Lines (columns) that the
  // operation added or removed are taken to be at table row rowAt (column colAt), so that
  // selections stay on their cells. An exception of the operation passes on after the table
  // has kept the steps it completed and the views have been told of them.
  void Edit(const std::function<void(TTableForm&)>& operation, int rowAt = kAtEnd,
            int colAt = kAtEnd);

  // Every edit that changes the table, through Edit or setData, goes into the history.
  bool CanUndo() const { return history_.CanUndo(); }
  bool CanRedo() const { return history_.CanRedo(); }
  void Undo();
  void Redo();
  // The table was saved: undoing back to this state clears Modified.
  void MarkSaved();
  // The table holds what its file does not (it was recovered): no undo clears Modified.
  void MarkUnsaved() { history_.MarkUnsaved(); }
  // Whether the table differs from its file: an edited cell (Modified), or any other edit
  // (paste, cut, marks, lines, columns) since it was loaded or saved.
  bool HasUnsavedChanges() const;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  // A finished edit of a cell: the text goes into the table, which becomes modified and
  // updates its extent.
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  // The marks (or, in a correlations matrix, the variable names) of row 0 and column 0.
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;

 signals:
  // What Undo and Redo can do may have changed.
  void historyChanged();

 private:
  void Record(const TTableForm& before, int rowAt, int colAt);
  void Apply(std::optional<TableHistory::Change> change);
  // Takes the changed table, telling the views first of the lines, then of the columns that
  // were added or removed, and then that every cell and mark may have changed.
  void Replace(const TTableForm& changed, int rowAt, int colAt);
  // Adds or removes the lines (Vertical) or columns (Horizontal) at table index `at`.
  void Resize(Qt::Orientation orientation, const TTableForm& changed, int at);
  bool InTable(int col, int row) const;

  TTableForm& table_;
  TableHistory history_;
  // The counts the views were last told.
  int rows_ = 0;
  int cols_ = 0;
};

}  // namespace brixview::core
