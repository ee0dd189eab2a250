// The selected points of a plot, what a click or a dragged rectangle does to them, and the
// table rows they stand for, followed through the table's line insertions and deletions.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace brixview::core {

// Which of a plot's points are selected.
class PointSelection {
 public:
  explicit PointSelection(qsizetype count = 0) : selected_(count, false) {}

  qsizetype Count() const { return static_cast<qsizetype>(selected_.size()); }
  bool Contains(int point) const { return point >= 0 && point < Count() && selected_[point]; }
  bool IsEmpty() const { return selectedCount_ == 0; }
  // The selected points in ascending order.
  QList<int> Points() const;

  // A click on point hit (none: on empty space). A plain click selects only that point, or
  // clears on empty space; a toggling click (Ctrl) adds or removes the point and leaves the
  // others, and on empty space changes nothing.
  void Click(std::optional<int> hit, bool toggle);
  // The points become the selection; with add, they join it. Indices out of range are left out.
  void Select(const QList<int>& points, bool add = false);
  void Clear();

  friend bool operator==(const PointSelection& a, const PointSelection& b) {
    return a.selected_ == b.selected_;
  }

 private:
  void Set(int point, bool selected);

  std::vector<bool> selected_;
  qsizetype selectedCount_ = 0;
};

// The table row of each point of a plot: the analysed rows of its run, moved along when lines
// are inserted or deleted above them; a point whose line was deleted has none.
class ObservationRowLinks {
 public:
  static constexpr int kNoRow = -1;

  explicit ObservationRowLinks(const QList<int>& observationRows);

  // count lines were inserted before table row at (so that the first new line is row at).
  void LinesInserted(int at, int count);
  // The lines at, at + 1, ..., at + count - 1 were deleted.
  void LinesRemoved(int at, int count);

  int RowOf(int point) const { return rows_.value(point, kNoRow); }
  // The rows of the points, ascending, without points whose lines are gone.
  QList<int> RowsOf(const QList<int>& points) const;
  // The points of the rows, ascending; rows that no point stands for are left out.
  QList<int> PointsOf(const QList<int>& rows) const;

 private:
  void Reindex();

  QList<int> rows_;             // per point
  std::vector<int> pointAtRow_;  // per table row: its point, or -1
};

// The points whose names contain the text, ignoring case; none for an empty text.
QList<int> FindPoints(const QStringList& names, const QString& text);
// The status bar text when no name contains the text.
QString NoMatchMessage(const QString& text);

}  // namespace brixview::core
