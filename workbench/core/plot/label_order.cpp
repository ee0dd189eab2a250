// The order in which the labels of a plot's points are placed.
#include "workbench/core/plot/label_order.h"

#include <QHash>
#include <algorithm>
#include <cmath>
#include <tuple>

#include "workbench/core/plot/rect_index.h"

namespace brixview::core {

namespace {

// For each point, how many points (itself included) share its cell or a neighbouring one.
QList<int> Crowding(const QList<QPointF>& points, double cellSize) {
  // Points are counted per cell first, so each point's neighbourhood then costs nine hash lookups
  // rather than a pass over all points.
  QHash<GridCell, int> counts;
  for (const QPointF& p : points) ++counts[CellOf(p, cellSize)];
  QList<int> crowding;
  crowding.reserve(points.size());
  for (const QPointF& p : points) {
    const auto [x, y] = CellOf(p, cellSize);
    int around = 0;
    // The 3 x 3 block includes the point's own cell, so a lone point scores 1; value() counts an
    // empty cell as zero without inserting it.
    for (qint64 dy = -1; dy <= 1; ++dy)
      for (qint64 dx = -1; dx <= 1; ++dx) around += counts.value({x + dx, y + dy});
    crowding.append(around);
  }
  return crowding;
}

QPointF Middle(const QList<QPointF>& points) {
  QPointF sum;
  for (const QPointF& p : points) sum += p;
  // An empty list gives the origin instead of dividing by zero.
  return points.isEmpty() ? sum : sum / static_cast<double>(points.size());
}

}  // namespace

QList<qsizetype> LabelOrder(const QList<QPointF>& points, double reach) {
  // A cell size of at least 1 keeps a zero or negative reach from producing degenerate cells.
  const QList<int> crowding = Crowding(points, std::max(reach, 1.0));
  const QPointF middle = Middle(points);
  QList<double> distance;
  distance.reserve(points.size());
  for (const QPointF& p : points) distance.append(std::hypot(p.x() - middle.x(), p.y() - middle.y()));
  QList<qsizetype> order(points.size());
  for (qsizetype i = 0; i < order.size(); ++i) order[i] = i;
  // Sorts by crowding, then by negated distance so that farther points come first, then by index
  // so ties always resolve the same way; for example, crowding 1 at distance 5 precedes crowding 1
  // at distance 2.
  std::sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
    return std::tuple(crowding[a], -distance[a], a) < std::tuple(crowding[b], -distance[b], b);
  });
  return order;
}

}  // namespace brixview::core
