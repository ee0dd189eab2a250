// Places the labels of a plot: a greedy choice among a few places around each point, so that
// labels hide neither each other nor a point while there is room.
#include "workbench/core/plot_labels.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace brixview::core {

namespace {

// The area two rectangles share; rectangles that only touch share none.
double Overlap(const QRectF& a, const QRectF& b) {
  const double width = std::min(a.right(), b.right()) - std::max(a.left(), b.left());
  const double height = std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top());
  return width > 0 && height > 0 ? width * height : 0;
}

bool CoversAny(const QRectF& rect, const QList<QRectF>& taken) {
  return std::any_of(taken.begin(), taken.end(),
                     [&](const QRectF& other) { return Overlap(rect, other) > 0; });
}

double Cover(const QRectF& rect, const QList<QRectF>& taken) {
  double total = 0;
  for (const QRectF& other : taken) total += Overlap(rect, other);
  return total;
}

// The rectangle moved (not resized) into bounds; one larger than bounds keeps its top left.
QRectF Clamped(QRectF rect, const QRectF& bounds) {
  rect.moveLeft(std::max(bounds.left(), std::min(rect.left(), bounds.right() - rect.width())));
  rect.moveTop(std::max(bounds.top(), std::min(rect.top(), bounds.bottom() - rect.height())));
  return rect;
}

QRectF CentredBox(const QPointF& centre, const QSizeF& size) {
  return {centre.x() - size.width() / 2, centre.y() - size.height() / 2, size.width(),
          size.height()};
}

// The places around a point, best first: above, right, below, left, then the four corners at
// the same distance.
QList<QRectF> Candidates(const QPointF& p, const QSizeF& s, double d) {
  const double w = s.width();
  const double h = s.height();
  const double k = d / std::numbers::sqrt2;
  return {
      {p.x() - w / 2, p.y() - d - h, w, h}, {p.x() + d, p.y() - h / 2, w, h},
      {p.x() - w / 2, p.y() + d, w, h},     {p.x() - d - w, p.y() - h / 2, w, h},
      {p.x() + k, p.y() - k - h, w, h},     {p.x() - k - w, p.y() - k - h, w, h},
      {p.x() + k, p.y() + k, w, h},         {p.x() - k - w, p.y() + k, w, h},
  };
}

QRectF ChoosePlace(const QList<QRectF>& candidates, const QList<QRectF>& taken,
                   const QRectF& bounds) {
  for (const QRectF& place : candidates)
    if (bounds.contains(place) && !CoversAny(place, taken)) return place;
  // Crowded: the place that covers least, preferring places that need no moving.
  QRectF best;
  double bestCost = std::numeric_limits<double>::infinity();
  for (const QRectF& place : candidates) {
    const QRectF inside = Clamped(place, bounds);
    const double cost = Cover(inside, taken) + (inside == place ? 0 : 0.5);
    if (cost < bestCost) {
      best = inside;
      bestCost = cost;
    }
  }
  return best;
}

// Distance from the centre of a box to its edge along the unit direction u.
double Reach(const QPointF& u, const QSizeF& size) {
  const double inf = std::numeric_limits<double>::infinity();
  const double alongX = u.x() != 0 ? size.width() / 2 / std::abs(u.x()) : inf;
  const double alongY = u.y() != 0 ? size.height() / 2 / std::abs(u.y()) : inf;
  return std::min(alongX, alongY);
}

}  // namespace

QList<QRectF> PlaceObservationLabels(const QList<QPointF>& points, const QList<QSizeF>& sizes,
                                     double pointSize, const QRectF& bounds,
                                     const QList<QRectF>& obstacles) {
  QList<QRectF> taken = obstacles;
  const double marker = std::max(pointSize, 2.0) + 2;
  for (const QPointF& point : points) taken.append(CentredBox(point, {marker, marker}));
  // A large marker pushes its label out so that the label never sits on it.
  const double distance = std::max(kLabelDistance, pointSize / 2 + 3);
  QList<QRectF> placed(points.size());
  for (qsizetype i = 0; i < points.size() && i < sizes.size(); ++i) {
    if (sizes[i].isEmpty()) continue;
    placed[i] = ChoosePlace(Candidates(points[i], sizes[i], distance), taken, bounds);
    taken.append(placed[i]);
  }
  return placed;
}

QList<QRectF> PlaceArrowLabels(const QList<QPointF>& tips, const QPointF& gravity,
                               const QList<QSizeF>& sizes, const QRectF& bounds) {
  constexpr double kGap = 2;
  constexpr int kSteps = 4;
  QList<QRectF> placed;
  for (qsizetype i = 0; i < tips.size() && i < sizes.size(); ++i) {
    if (sizes[i].isEmpty()) {
      placed.append(QRectF());
      continue;
    }
    QPointF u = tips[i] - gravity;
    const double length = std::hypot(u.x(), u.y());
    u = length > 1e-9 ? u / length : QPointF(0, -1);  // an arrow of no length: label above
    const double reach = Reach(u, sizes[i]) + kGap;
    QRectF first;
    QRectF chosen;
    for (int step = 0; step < kSteps && chosen.isNull(); ++step) {
      const QPointF centre = tips[i] + u * (reach + step * (sizes[i].height() + kGap));
      const QRectF place = Clamped(CentredBox(centre, sizes[i]), bounds);
      if (step == 0) first = place;
      if (!CoversAny(place, placed)) chosen = place;
    }
    placed.append(chosen.isNull() ? first : chosen);
  }
  return placed;
}

}  // namespace brixview::core
