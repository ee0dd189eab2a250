// The selected points of a plot and the table rows they stand for.
#include "workbench/core/plot/plot_selection.h"

#include <algorithm>

namespace brixview::core {

QList<int> PointSelection::Points() const {
  QList<int> points;
  // The count kept by Set sizes the list exactly.
  points.reserve(selectedCount_);
  for (int i = 0; i < Count(); ++i)
    if (selected_[i]) points.append(i);
  return points;
}

void PointSelection::Set(int point, bool selected) {
  // Skipping out-of-range indices and calls that change nothing keeps selectedCount_ equal to the
  // number of set flags.
  if (point < 0 || point >= Count() || selected_[point] == selected) return;
  selected_[point] = selected;
  selectedCount_ += selected ? 1 : -1;
}

void PointSelection::Click(std::optional<int> hit, bool toggle) {
  if (toggle) {
    if (hit) Set(*hit, !Contains(*hit));
    return;
  }
  // A plain click always clears first, so a miss leaves nothing selected.
  Clear();
  if (hit) Set(*hit, true);
}

void PointSelection::Select(const QList<int>& points, bool add) {
  if (!add) Clear();
  // Set skips invalid indices, and duplicates in points are selected only once.
  for (int point : points) Set(point, true);
}

void PointSelection::Clear() {
  std::fill(selected_.begin(), selected_.end(), false);
  selectedCount_ = 0;
}

ObservationRowLinks::ObservationRowLinks(const QList<int>& observationRows)
    : rows_(observationRows) {
  Reindex();
}

void ObservationRowLinks::Reindex() {
  // The reverse table is sized to the largest row plus one, and at least one entry even when no
  // rows exist or all are kNoRow.
  const int last = rows_.isEmpty() ? 0 : *std::max_element(rows_.begin(), rows_.end());
  pointAtRow_.assign(static_cast<size_t>(std::max(0, last) + 1), kNoRow);
  // Points without a row are skipped; if two points share a row, the later point is kept.
  for (int point = 0; point < rows_.size(); ++point)
    if (rows_[point] >= 0) pointAtRow_[rows_[point]] = point;
}

void ObservationRowLinks::LinesInserted(int at, int count) {
  // Example: rows {2, 5} with 2 lines inserted at 3 become {2, 7}.
  for (int& row : rows_)
    if (row >= at) row += count;
  Reindex();
}

void ObservationRowLinks::LinesRemoved(int at, int count) {
  for (int& row : rows_) {
    // Example: rows {2, 5, 9} with 3 lines removed at 4 (rows 4 to 6) become {2, kNoRow, 6}.
    if (row >= at + count)
      row -= count;
    else if (row >= at)
      row = kNoRow;
  }
  Reindex();
}

QList<int> ObservationRowLinks::RowsOf(const QList<int>& points) const {
  QList<int> rows;
  for (int point : points)
    if (RowOf(point) != kNoRow) rows.append(RowOf(point));
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  return rows;
}

QList<int> ObservationRowLinks::PointsOf(const QList<int>& rows) const {
  QList<int> points;
  for (int row : rows)
    if (row >= 0 && row < static_cast<int>(pointAtRow_.size()) && pointAtRow_[row] != kNoRow)
      points.append(pointAtRow_[row]);
  // Sorting and then removing neighbours that are equal gives each point once, in ascending order.
  std::sort(points.begin(), points.end());
  points.erase(std::unique(points.begin(), points.end()), points.end());
  return points;
}

QList<int> FindPoints(const QStringList& names, const QString& text) {
  QList<int> points;
  // Without this check an empty text would match every name, since any string contains the empty
  // string.
  if (text.isEmpty()) return points;
  for (int i = 0; i < names.size(); ++i)
    if (names[i].contains(text, Qt::CaseInsensitive)) points.append(i);
  return points;
}

QString NoMatchMessage(const QString& text) {
  return QStringLiteral("No observation name contains \"%1\".").arg(text);
}

}  // namespace brixview::core
