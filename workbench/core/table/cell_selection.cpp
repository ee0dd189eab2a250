// A table window's selection as ranges of cells.
#include "workbench/core/table/cell_selection.h"

#include <QSet>
#include <algorithm>

namespace brixview::core {

const char* const kOneRangeMessage =
    "Cut and Copy work on one rectangular range of cells. Select a single range and try again.";

namespace {

// Compares every pair of ranges; QRect counts as an intersection only a shared cell, so ranges
// that merely touch do not overlap.
bool AnyOverlap(const QList<QRect>& ranges) {
  for (qsizetype i = 0; i < ranges.size(); ++i)
    for (qsizetype j = i + 1; j < ranges.size(); ++j)
      if (ranges[i].intersects(ranges[j])) return true;
  return false;
}

// Each cell is packed with its row in the high 32 bits and its column in the low 32, so a cell
// covered by several ranges is counted once.
qint64 DistinctCells(const QList<QRect>& ranges) {
  QSet<qint64> cells;
  for (const QRect& range : ranges)
    for (int row = range.top(); row <= range.bottom(); ++row)
      for (int col = range.left(); col <= range.right(); ++col)
        cells.insert((qint64(row) << 32) | quint32(col));
  return cells.size();
}

}  // namespace

std::optional<QRect> SingleRange(const QList<QRect>& ranges) {
  if (ranges.isEmpty()) return std::nullopt;
  QRect bounds;
  qint64 area = 0;
  for (const QRect& range : ranges) {
    // Uniting with the initial null rectangle yields the other rectangle, so the first range
    // starts the bounds.
    bounds = bounds.united(range);
    area += qint64(range.width()) * range.height();
  }
  // Summed areas count overlapping cells twice: row 1 with columns 1–2 plus columns 2–3 sums to 4,
  // but there are 3 distinct cells, which equals the 3-cell bounds, so the ranges form one
  // rectangle.
  if (AnyOverlap(ranges)) area = DistinctCells(ranges);
  return area == qint64(bounds.width()) * bounds.height() ? std::optional<QRect>(bounds)
                                                          : std::nullopt;
}

QList<int> RowsOfRanges(const QList<QRect>& ranges) {
  QList<int> rows;
  for (const QRect& range : ranges)
    for (int row = range.top(); row <= range.bottom(); ++row) rows.append(row);
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  return rows;
}

QList<RowRun> RowRuns(const QList<int>& rows) {
  QList<RowRun> runs;
  for (int row : rows) {
    // The input must be ascending with no repeats: rows 1, 2, 3, 7 give the runs {1,3} and {7,7}.
    if (!runs.isEmpty() && runs.last().last + 1 == row)
      runs.last().last = row;
    else
      runs.append({row, row});
  }
  return runs;
}

}  // namespace brixview::core
