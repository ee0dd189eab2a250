// An item model over a data table, for table views.
#include "workbench/core/table/table_model.h"

#include <algorithm>
#include <cstdlib>
#include <exception>

#include "workbench/core/table/table_form.h"

namespace brixview::core {

// The views see the table without row 0 and column 0, so rows_ and cols_ are the grid counts minus
// 1. During Resize these counts are allowed to trail the table.
TableModel::TableModel(TTableForm& table, QObject* parent)
    : QAbstractTableModel(parent),
      table_(table),
      rows_(table.RowCount() - 1),
      cols_(table.ColCount() - 1) {}

void TableModel::Edit(const std::function<void(TTableForm&)>& operation, int rowAt, int colAt) {
  // The operation runs on a copy (the cells stay shared until written), so that the views hear
  // of added and removed lines before the table changes, as they need to.
  TTableForm changed = table_;
  std::exception_ptr failure;
  try {
    // An operation that throws part-way, such as a refused line insertion, still has its finished
    // steps shown and recorded before the error is rethrown.
    operation(changed);
  } catch (...) {
    failure = std::current_exception();
  }
  // The state before the edit is copied before Replace overwrites table_.
  const TTableForm before = table_;
  Replace(changed, rowAt, colAt);
  Record(before, rowAt, colAt);
  if (failure) std::rethrow_exception(failure);
}

void TableModel::Record(const TTableForm& before, int rowAt, int colAt) {
  history_.Record(before, table_, rowAt, colAt);
  // The signal lets the undo and redo actions update their enabled state.
  emit historyChanged();
}

void TableModel::Undo() {
  Apply(history_.Undo(table_));
}

void TableModel::Redo() {
  Apply(history_.Redo(table_));
}

void TableModel::Apply(std::optional<TableHistory::Change> change) {
  if (!change) return;
  TTableForm restored = table_;
  // SetGrid recomputes the extent. The file name, comments and format stay those of the current
  // table.
  restored.SetGrid(std::move(change->grid));
  restored.SetModified(change->modified);
  Replace(restored, change->rowAt, change->colAt);
  emit historyChanged();
}

void TableModel::MarkSaved() {
  history_.MarkSaved();
}

bool TableModel::HasUnsavedChanges() const {
  // Changes are unsaved when the table's flag is set or when the history has moved away from the
  // saved state.
  return table_.Modified() || !history_.AtSavedState();
}

void TableModel::Replace(const TTableForm& changed, int rowAt, int colAt) {
  Resize(Qt::Vertical, changed, rowAt);
  Resize(Qt::Horizontal, changed, colAt);
  // table_ is assigned here as well, because Resize returns without assigning when a count is
  // unchanged.
  table_ = changed;
  // Lines and columns move as a whole, so any cell and any mark may have changed.
  if (rows_ > 0 && cols_ > 0) emit dataChanged(index(0, 0), index(rows_ - 1, cols_ - 1));
  if (cols_ > 0) emit headerDataChanged(Qt::Horizontal, 0, cols_ - 1);
  if (rows_ > 0) emit headerDataChanged(Qt::Vertical, 0, rows_ - 1);
}

void TableModel::Resize(Qt::Orientation orientation, const TTableForm& changed, int at) {
  const bool lines = orientation == Qt::Vertical;
  int& count = lines ? rows_ : cols_;
  const int target = (lines ? changed.RowCount() : changed.ColCount()) - 1;
  if (target == count) return;
  const bool grows = target > count;
  const int first = std::clamp(at - 1, 0, std::min(count, target));
  const int last = first + std::abs(target - count) - 1;
  if (lines)
    grows ? beginInsertRows({}, first, last) : beginRemoveRows({}, first, last);
  else
    grows ? beginInsertColumns({}, first, last) : beginRemoveColumns({}, first, last);
  // The table changes between the begin and end calls, so the views read the new counts when the
  // end is signalled.
  table_ = changed;
  count = target;
  if (lines)
    grows ? endInsertRows() : endRemoveRows();
  else
    grows ? endInsertColumns() : endRemoveColumns();
}

int TableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : rows_;
}

int TableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : cols_;
}

bool TableModel::InTable(int col, int row) const {
  // This range check uses the grid counts, which include the mark row and column.
  return col >= 0 && row >= 0 && col < table_.ColCount() && row < table_.RowCount();
}

QVariant TableModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
  const QPoint cell = CellOf(index);
  if (!index.isValid() || !InTable(cell.x(), cell.y())) return {};
  return table_.Cell(cell.x(), cell.y());
}

bool TableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  const QPoint cell = CellOf(index);
  if (role != Qt::EditRole || !index.isValid() || !InTable(cell.x(), cell.y())) return false;
  const TTableForm before = table_;
  table_.SetCell(cell.x(), cell.y(), value.toString());
  // CellEdited sets Modified and updates the extent before the views hear of the change.
  table_.CellEdited(cell.x(), cell.y());
  emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
  // The edited cell's row and column are passed as the place of the change; no lines or columns
  // come or go in this edit.
  Record(before, cell.y(), cell.x());
  return true;
}

Qt::ItemFlags TableModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable;
}

QVariant TableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  // Headers show the marks: horizontal section s shows cell (s + 1, 0), and vertical section s
  // shows cell (0, s + 1).
  const int col = orientation == Qt::Horizontal ? section + 1 : 0;
  const int row = orientation == Qt::Vertical ? section + 1 : 0;
  if (!InTable(col, row)) return {};
  return table_.Cell(col, row);
}

}  // namespace brixview::core
