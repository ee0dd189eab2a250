// The undo and redo history of one table window.
#include "workbench/core/table/table_history.h"

#include <QSet>

#include "workbench/core/table/table_form.h"

namespace brixview::core {

namespace {

using Grid = QList<QStringList>;

// What keeping `grid` costs beside `other`: its list of lines, and the cells of every line
// that `other` does not share. An edit that keeps the number of lines keeps them in place;
// one that adds or removes lines moves the others, which are then looked up.
qsizetype CellsApart(const Grid& grid, const Grid& other) {
  if (grid.constData() == other.constData()) return 0;
  const auto cellsIf = [&grid](const auto& unshared) {
    qsizetype cells = grid.size();
    for (qsizetype r = 0; r < grid.size(); ++r)
      if (unshared(r)) cells += grid[r].size();
    return cells;
  };
  if (grid.size() == other.size())
    return cellsIf([&](qsizetype r) { return grid[r].constData() != other[r].constData(); });
  QSet<const QString*> shared;
  shared.reserve(other.size());
  for (const QStringList& line : other) shared.insert(line.constData());
  return cellsIf([&](qsizetype r) { return !shared.contains(grid[r].constData()); });
}

}  // namespace

void TableHistory::Record(const TTableForm& before, const TTableForm& after, int rowAt, int colAt) {
  // Shared lines compare equal at once, so this costs about the lines the edit wrote.
  if (before.Grid() == after.Grid()) return;
  while (!redo_.isEmpty()) Pop(redo_);
  if (savedDepth_ && *savedDepth_ > undo_.size()) savedDepth_.reset();
  Push(undo_, {before.Grid(), rowAt, colAt, CellsApart(before.Grid(), after.Grid())});
  while (heldCells_ > budget_ && undo_.size() > 1) DropOldest();
}

std::optional<TableHistory::Change> TableHistory::Undo(const TTableForm& current) {
  if (undo_.isEmpty()) return std::nullopt;
  return Move(undo_, redo_, current);
}

std::optional<TableHistory::Change> TableHistory::Redo(const TTableForm& current) {
  if (redo_.isEmpty()) return std::nullopt;
  return Move(redo_, undo_, current);
}

TableHistory::Change TableHistory::Move(QList<Snapshot>& from, QList<Snapshot>& to,
                                        const TTableForm& current) {
  Snapshot target = Pop(from);
  Push(to, {current.Grid(), target.rowAt, target.colAt, CellsApart(current.Grid(), target.grid)});
  const bool modified = savedDepth_ != undo_.size();
  return {std::move(target.grid), modified, target.rowAt, target.colAt};
}

void TableHistory::Push(QList<Snapshot>& stack, Snapshot snapshot) {
  heldCells_ += snapshot.cells;
  stack.append(std::move(snapshot));
}

TableHistory::Snapshot TableHistory::Pop(QList<Snapshot>& stack) {
  Snapshot snapshot = stack.takeLast();
  heldCells_ -= snapshot.cells;
  return snapshot;
}

void TableHistory::DropOldest() {
  heldCells_ -= undo_.takeFirst().cells;
  if (!savedDepth_) return;
  if (*savedDepth_ == 0)
    savedDepth_.reset();
  else
    --*savedDepth_;
}

}  // namespace brixview::core
