// Places the labels of a plot's points: a free place beside each point, or further out with a
// leader line, found in a pixel mask of what is taken so far.
#include "workbench/core/plot/plot_labels.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>

#include "workbench/core/plot/label_order.h"
#include "workbench/core/plot/occupancy_mask.h"
#include "workbench/core/plot/rect_index.h"

namespace brixview::core {

namespace {

// Space between a marker and a label beside it.
constexpr double kBesideGap = 2;
// Distances of the rings of places further out, beyond the places beside the marker.
constexpr double kRings[] = {8, 18, 30, 46, 66};
// A marker crossed by a leader costs as much as this many pixels of distance.
constexpr double kCrossedMarkerCost = 12;
// Points with fewer others this near are labelled first.
constexpr double kCrowdingReach = 40;

QRectF Padded(const QRectF& rect) {
  return rect.adjusted(-1, -1, 1, 1);
}

// The box of size s whose nearest point to the centre p lies at p + u * d: a corner in a
// diagonal direction, the middle of an edge in an upright or level one.
QRectF AnchoredBox(const QPointF& p, const QPointF& u, double d, const QSizeF& s) {
  const QPointF a = p + u * d;
  const auto start = [](double at, double along, double length) {
    return along > 0.2 ? at : along < -0.2 ? at - length : at - length / 2;
  };
  return {start(a.x(), u.x(), s.width()), start(a.y(), u.y(), s.height()), s.width(),
          s.height()};
}

// The places beside a marker of half width r, best first: right, left, above, below, the four
// corners, then right and left with the label's bottom or top level with the point.
std::array<QRectF, 12> Beside(const QPointF& p, const QSizeF& s, double r) {
  const double g = r + kBesideGap;
  const double w = s.width(), h = s.height();
  return {{{p.x() + g, p.y() - h / 2, w, h},
           {p.x() - g - w, p.y() - h / 2, w, h},
           {p.x() - w / 2, p.y() - g - h, w, h},
           {p.x() - w / 2, p.y() + g, w, h},
           {p.x() + g, p.y() - g - h, w, h},
           {p.x() - g - w, p.y() - g - h, w, h},
           {p.x() + g, p.y() + g, w, h},
           {p.x() - g - w, p.y() + g, w, h},
           {p.x() + g, p.y() - h, w, h},
           {p.x() + g, p.y(), w, h},
           {p.x() - g - w, p.y() - h, w, h},
           {p.x() - g - w, p.y(), w, h}}};
}

// Sixteen directions, level ones first.
std::array<QPointF, 16> Directions() {
  std::array<QPointF, 16> directions;
  constexpr int kOrder[] = {0, 8, 4, 12, 2, 6, 10, 14, 1, 7, 9, 15, 3, 5, 11, 13};
  for (int i = 0; i < 16; ++i) {
    const double a = kOrder[i] * std::numbers::pi / 8;
    directions[i] = {std::cos(a), -std::sin(a)};
  }
  return directions;
}

class PointLabelPlacer {
 public:
  PointLabelPlacer(const QList<QPointF>& points, double markerSize, const QRectF& bounds,
                   const LabelObstacles& obstacles)
      : points_(points),
        bounds_(bounds),
        markerHalf_(std::max(markerSize, 1.0) / 2 + 0.5),
        taken_(bounds),
        labels_(bounds),
        lines_(bounds),
        markers_(bounds, 32) {
    for (qsizetype i = 0; i < points.size(); ++i) {
      const QRectF marker = Marker(i);
      taken_.Fill(marker);
      markers_.Set(i, marker);
    }
    for (const QRectF& label : obstacles.labels) {
      taken_.Fill(label);
      labels_.Fill(label);
    }
    for (const QLineF& line : obstacles.lines) lines_.Fill(line);
  }

  LabelPlace Place(qsizetype i, const QSizeF& size) {
    std::optional<QRectF> overLine;
    for (const QRectF& rect : Beside(points_[i], size, markerHalf_)) {
      if (!Fits(rect)) continue;
      if (lines_.Free(rect)) return Take({rect, {}});
      if (!overLine) overLine = rect;
    }
    if (const std::optional<LabelPlace> far = FurtherOut(i, size)) return Take(*far);
    if (overLine) return Take({*overLine, {}});
    return {};
  }

 private:
  QRectF Marker(qsizetype i) const {
    const QPointF p = points_[i];
    return {p.x() - markerHalf_, p.y() - markerHalf_, 2 * markerHalf_, 2 * markerHalf_};
  }

  bool Fits(const QRectF& rect) const {
    return rect.left() >= bounds_.left() && rect.right() <= bounds_.right() &&
           rect.top() >= bounds_.top() && rect.bottom() <= bounds_.bottom() &&
           taken_.Free(Padded(rect));
  }

  // The nearest free place in the rings, a crossed marker weighing as a longer leader.
  std::optional<LabelPlace> FurtherOut(qsizetype i, const QSizeF& size) const {
    static const std::array<QPointF, 16> directions = Directions();
    const QPointF p = points_[i];
    std::optional<LabelPlace> best;
    double bestCost = std::numeric_limits<double>::infinity();
    for (const double ring : kRings) {
      const double d = markerHalf_ + kBesideGap + ring;
      if (d > kFarthestLabel || d >= bestCost) break;
      for (const QPointF& u : directions) {
        const QRectF rect = AnchoredBox(p, u, d, size);
        if (!Fits(rect) || !lines_.Free(rect)) continue;
        const QLineF leader(p + u * markerHalf_, p + u * d);
        if (!labels_.Free(leader)) continue;
        const double cost = d + kCrossedMarkerCost * markers_.Crossed(leader, i);
        if (cost < bestCost) {
          bestCost = cost;
          best = LabelPlace{rect, d > kLeaderDistance ? leader : QLineF()};
        }
      }
    }
    return best;
  }

  LabelPlace Take(const LabelPlace& place) {
    taken_.Fill(place.rect);
    labels_.Fill(place.rect);
    if (!place.leader.isNull()) taken_.Fill(place.leader);
    return place;
  }

  const QList<QPointF>& points_;
  QRectF bounds_;
  double markerHalf_;
  OccupancyMask taken_;   // labels, leaders and markers: what a label must not cover
  OccupancyMask labels_;  // labels only: what a leader must not cross
  OccupancyMask lines_;   // the arrows' shafts
  RectIndex markers_;
};

}  // namespace

QList<LabelPlace> PlaceObservationLabels(const QList<QPointF>& points, const QList<QSizeF>& sizes,
                                         double markerSize, const QRectF& bounds,
                                         const LabelObstacles& obstacles) {
  QList<LabelPlace> places(points.size());
  PointLabelPlacer placer(points, markerSize, bounds, obstacles);
  for (const qsizetype i : LabelOrder(points, kCrowdingReach))
    if (i < sizes.size() && !sizes[i].isEmpty()) places[i] = placer.Place(i, sizes[i]);
  return places;
}

}  // namespace brixview::core
