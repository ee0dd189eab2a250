// How the point markers of a map are drawn.
#include "workbench/core/plot/marker_look.h"

#include <QHash>
#include <QLineF>
#include <algorithm>
#include <cmath>

#include "workbench/core/plot/rect_index.h"

namespace brixview::core {

namespace {

// Whether another of the places lies nearer than distance to place i; the places are kept in
// cells of that size.
bool HasNeighbour(const QList<QPointF>& places, qsizetype i, double distance,
                  const QHash<GridCell, QList<qsizetype>>& cells) {
  const auto [x, y] = CellOf(places[i], distance);
  for (qint64 dy = -1; dy <= 1; ++dy)
    for (qint64 dx = -1; dx <= 1; ++dx)
      for (const qsizetype j : cells.value({x + dx, y + dy}))
        if (j != i && QLineF(places[i], places[j]).length() < distance) return true;
  return false;
}

}  // namespace

MarkerLook MarkerLookFor(const QList<QPointF>& places, double pointSize) {
  const double size = std::max(pointSize, 1.0);
  QHash<GridCell, QList<qsizetype>> cells;
  for (qsizetype i = 0; i < places.size(); ++i) cells[CellOf(places[i], size)].append(i);
  qsizetype merged = 0;
  for (qsizetype i = 0; i < places.size(); ++i)
    if (HasNeighbour(places, i, size, cells)) ++merged;
  if (4 * merged <= places.size()) return {pointSize, false};
  return {std::max(2.0, 0.6 * pointSize), true};
}

}  // namespace brixview::core
