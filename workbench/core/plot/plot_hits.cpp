// What lies under the mouse in a laid-out plot.
#include "workbench/core/plot/plot_hits.h"

#include <QLineF>
#include <algorithm>
#include <cmath>

namespace brixview::core {

namespace {

// Cells about four markers wide keep a query to a few cells and few points each.
double CellSize(double reach) {
  // Never below 16 pixels; for example, a reach of 5.5 gives cells of 22.
  return std::max(16.0, 4 * reach);
}

// Projects p onto the segment and clamps t to 0..1, so beyond an end the distance is to that end;
// a zero-length segment measures to p1.
double DistanceToSegment(const QPointF& p, const QLineF& line) {
  const QPointF d = line.p2() - line.p1();
  const double length2 = QPointF::dotProduct(d, d);
  const double t =
      length2 > 0 ? std::clamp(QPointF::dotProduct(p - line.p1(), d) / length2, 0.0, 1.0) : 0;
  const QPointF nearest = line.p1() + t * d;
  return std::hypot(p.x() - nearest.x(), p.y() - nearest.y());
}

}  // namespace

// Each point goes in the index as a square of side 2 * reach_ around its centre, keyed by its
// position in layout.points rather than its scene index.
PlotHits::PlotHits(const PlotLayout& layout)
    : layout_(layout),
      reach_(layout.pointSize / 2 + kHitTolerance),
      index_(layout.chart, CellSize(reach_)) {
  for (qsizetype i = 0; i < layout.points.size(); ++i) {
    const QPointF& at = layout.points[i].at;
    index_.Set(i, QRectF(at.x() - reach_, at.y() - reach_, 2 * reach_, 2 * reach_));
  }
}

std::optional<int> PlotHits::PointAt(const QPointF& at) const {
  std::optional<int> best;
  double bestDistance = reach_;
  // A zero-size query returns candidates whose boxes touch the position; the exact distance then
  // filters them. Starting at reach_ rejects anything farther, and <= lets a later point win a
  // tie.
  for (const qsizetype id : index_.Near(QRectF(at, QSizeF(0, 0)))) {
    const PlacedPoint& point = layout_.points[id];
    const double distance = std::hypot(point.at.x() - at.x(), point.at.y() - at.y());
    if (distance <= bestDistance) {
      bestDistance = distance;
      best = point.index;
    }
  }
  return best;
}

std::optional<int> PlotHits::ArrowAt(const QPointF& at) const {
  std::optional<int> best;
  double bestDistance = kHitTolerance;
  // Arrows are scanned in order without the index; the first label box holding the position wins
  // at once, before any shaft distance counts. Arrows without a shaft are skipped.
  for (int i = 0; i < layout_.arrows.size(); ++i) {
    const PlacedArrow& arrow = layout_.arrows[i];
    if (arrow.label.rect.contains(at)) return i;
    if (arrow.shaft.isNull()) continue;
    const double distance = DistanceToSegment(at, arrow.shaft);
    if (distance <= bestDistance) {
      bestDistance = distance;
      best = i;
    }
  }
  return best;
}

QList<int> PlotHits::PointsIn(const QRectF& rect) const {
  // Normalized so that a rectangle dragged in any direction selects the same points.
  const QRectF area = rect.normalized();
  QList<int> points;
  for (const qsizetype id : index_.Near(area))
    if (area.contains(layout_.points[id].at)) points.append(layout_.points[id].index);
  std::sort(points.begin(), points.end());
  return points;
}

std::optional<int> PointToward(const PlotLayout& layout, int from, Direction direction) {
  const auto start = std::find_if(layout.points.begin(), layout.points.end(),
                                  [from](const PlacedPoint& p) { return p.index == from; });
  // A `from` that is not drawn falls back to the first drawn point.
  if (start == layout.points.end()) {
    if (layout.points.isEmpty()) return std::nullopt;
    return layout.points.first().index;
  }
  // View y grows downwards, so Up is (0, -1).
  const QPointF unit = direction == Direction::Left    ? QPointF(-1, 0)
                       : direction == Direction::Right ? QPointF(1, 0)
                       : direction == Direction::Up    ? QPointF(0, -1)
                                                       : QPointF(0, 1);
  // Points at the same place are passed in index order, forwards to the right and down.
  const bool forward = direction == Direction::Right || direction == Direction::Down;
  std::optional<int> best;
  double bestScore = 0;
  for (const PlacedPoint& point : layout.points) {
    const QPointF d = point.at - start->at;
    const double along = QPointF::dotProduct(d, unit);
    // along is the projection on the direction; across is the sideways distance, taken from the
    // cross product with the unit vector.
    const double across = std::abs(d.x() * unit.y() - d.y() * unit.x());
    const bool together = along == 0 && across == 0;
    // Coincident points count as ahead only when their index lies past `from` in the direction of
    // travel.
    const bool ahead = along > 0 || (together && (forward ? point.index > from : point.index < from));
    if (!ahead) continue;
    // Sideways distance weighs double: 10 ahead and 3 across scores 16, which beats 5 ahead and 6
    // across at 17.
    const double score = along + 2 * across;
    // On equal scores, going forward keeps the first point met and going backward keeps the last.
    // Layout points keep their ascending scene order, so among coincident points this gives the
    // next higher or next lower index.
    if (!best || score < bestScore || (score == bestScore && !forward)) {
      best = point.index;
      bestScore = score;
    }
  }
  return best;
}

}  // namespace brixview::core
