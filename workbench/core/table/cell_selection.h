// A table window's selection as ranges of cells (a scattered selection has several): whether
// they make one rectangle, the lines they touch, and the runs of lines to select.
#pragma once

#include <QList>
#include <QRect>
#include <optional>

namespace brixview::core {

// What Cut and Copy say when the selection is not one rectangle of cells.
extern const char* const kOneRangeMessage;

// The one rectangle that the ranges (table cells, possibly overlapping) fill exactly; nothing
// when they leave gaps in their bounding rectangle or there are none.
std::optional<QRect> SingleRange(const QList<QRect>& ranges);

// The table rows that the ranges touch, ascending and each once.
QList<int> RowsOfRanges(const QList<QRect>& ranges);

struct RowRun {
  int first;
  int last;
  friend bool operator==(const RowRun&, const RowRun&) = default;
};
// Rows (ascending, each once) as runs of consecutive rows.
QList<RowRun> RowRuns(const QList<int>& rows);

}  // namespace brixview::core
