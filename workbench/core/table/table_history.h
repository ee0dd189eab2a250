// The undo and redo history of one table window: the cells and marks before and after each
// edit, kept as whole grids that share their unchanged lines with the table.
#pragma once

#include <QList>
#include <QStringList>
#include <optional>

namespace brixview::core {

class TTableForm;

// A snapshot costs little because a grid's lines are shared until written: an edit of one cell
// costs a copy of the list of lines and of that one line. The history holds its snapshots
// within a budget of cells, dropping the oldest steps beyond it (the latest step is kept
// whatever it costs). It knows which state the table's file holds, so that undoing or redoing
// back to that state clears Modified, and to any other state sets it.
class TableHistory {
 public:
  // Some 50 to 150 MB at the most, by what a cell costs in the grid and in its text.
  static constexpr qsizetype kDefaultCellBudget = 2'000'000;

  explicit TableHistory(qsizetype cellBudget = kDefaultCellBudget) : budget_(cellBudget) {}

  // An edit turned `before` into `after`; the lines (columns) it added or removed are at table
  // row rowAt (column colAt), as TableModel::Edit takes them. An edit that changed no cell and
  // no mark is not recorded. The steps that could be redone are dropped.
  void Record(const TTableForm& before, const TTableForm& after, int rowAt, int colAt);

  bool CanUndo() const { return !undo_.isEmpty(); }
  bool CanRedo() const { return !redo_.isEmpty(); }

  // What an undo or redo puts into the table: its grid and Modified flag; the lines and
  // columns that come or go are at rowAt and colAt.
  struct Change {
    QList<QStringList> grid;
    bool modified = false;
    int rowAt = 0;
    int colAt = 0;
  };
  // The step back from (forward to) the current table, or nothing when there is none.
  std::optional<Change> Undo(const TTableForm& current);
  std::optional<Change> Redo(const TTableForm& current);

  // The current state is the one in the table's file: it was just saved.
  void MarkSaved() { savedDepth_ = undo_.size(); }
  // No state of the history is the one in the table's file (a table brought back from a
  // recovery file).
  void MarkUnsaved() { savedDepth_.reset(); }
  // Whether the current state is the one the table's file holds.
  bool AtSavedState() const { return savedDepth_ == undo_.size(); }

  // The cells that the snapshots hold apart from their neighbours, which the budget bounds.
  qsizetype HeldCells() const { return heldCells_; }

 private:
  struct Snapshot {
    QList<QStringList> grid;
    int rowAt;
    int colAt;
    qsizetype cells;  // held apart from the state that followed (preceded) it
  };
  Change Move(QList<Snapshot>& from, QList<Snapshot>& to, const TTableForm& current);
  void Push(QList<Snapshot>& stack, Snapshot snapshot);
  Snapshot Pop(QList<Snapshot>& stack);
  void DropOldest();

  qsizetype budget_;
  QList<Snapshot> undo_;  // the oldest first
  QList<Snapshot> redo_;  // the next redo last
  // The number of undo steps behind the state that the file holds; none once that state is
  // gone (dropped, or replaced by a new edit after undoing past it).
  std::optional<qsizetype> savedDepth_ = 0;
  qsizetype heldCells_ = 0;
};

}  // namespace brixview::core
