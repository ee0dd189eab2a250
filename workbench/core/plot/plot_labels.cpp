// Places the labels of a plot: a greedy choice among a few places around each point, so that
// labels hide neither each other nor a point while there is room.
#include "workbench/core/plot/plot_labels.h"

#include "workbench/core/plot/rect_index.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace brixview::core {

namespace {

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

// The places around a point, best first: above, right, below, left, the four corners at the
// same distance, then above and below again with the label's end or start at the point.
QList<QRectF> Candidates(const QPointF& p, const QSizeF& s, double d) {
  const double w = s.width();
  const double h = s.height();
  const double k = d / std::numbers::sqrt2;
  return {
      {p.x() - w / 2, p.y() - d - h, w, h},
      {p.x() + d, p.y() - h / 2, w, h},
      {p.x() - w / 2, p.y() + d, w, h},
      {p.x() - d - w, p.y() - h / 2, w, h},
      {p.x() + k, p.y() - k - h, w, h},
      {p.x() - k - w, p.y() - k - h, w, h},
      {p.x() + k, p.y() + k, w, h},
      {p.x() - k - w, p.y() + k, w, h},
      {p.x(), p.y() - d - h, w, h},
      {p.x() - w, p.y() - d - h, w, h},
      {p.x(), p.y() + d, w, h},
      {p.x() - w, p.y() + d, w, h},
  };
}

// A candidate place moved into bounds, and what it costs besides the area it covers: a little
// when it had to be moved, so that places that need no moving win ties.
struct Spot {
  QRectF rect;
  double penalty = 0;
};

Spot Inside(const QRectF& candidate, const QRectF& bounds) {
  const QRectF inside = Clamped(candidate, bounds);
  return {inside, inside == candidate ? 0 : 0.5};
}

// The first place that is inside bounds and covers nothing; when there is none, the place
// that covers least.
template <typename CoverOf>
Spot ChoosePlace(const QList<QRectF>& candidates, const QRectF& bounds, const CoverOf& cover) {
  for (const QRectF& candidate : candidates)
    if (bounds.contains(candidate) && cover(candidate) == 0) return {candidate, 0};
  Spot best;
  double bestCost = std::numeric_limits<double>::infinity();
  for (const QRectF& candidate : candidates) {
    const Spot place = Inside(candidate, bounds);
    const double cost = cover(place.rect) + place.penalty;
    if (cost < bestCost) {
      best = place;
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

// The places of an arrow's label, best first: centred on the arrow's line just beyond its tip,
// then moved across the line by one or two of its widths to either side, then further out.
QList<QRectF> ArrowCandidates(const QPointF& tip, const QPointF& u, const QSizeF& size) {
  constexpr double kGap = 2;
  const QPointF across(-u.y(), u.x());
  const double outStep = 2 * Reach(u, size) + kGap;
  const double acrossStep = 2 * Reach(across, size) + kGap;
  QList<QRectF> places;
  for (int out = 0; out < 3; ++out)
    for (int side : {0, 1, -1, 2, -2})
      places.append(CentredBox(
          tip + u * (Reach(u, size) + kGap + out * outStep) + across * (side * acrossStep), size));
  return places;
}

// The labels of the points, placed one by one among everything they must not cover: the
// labels placed so far, the markers and the obstacles.
class LabelPlacer {
 public:
  LabelPlacer(const QList<QPointF>& points, const QList<QSizeF>& sizes, double pointSize,
              const QRectF& bounds, const QList<QRectF>& obstacles)
      : points_(points),
        sizes_(sizes),
        bounds_(bounds),
        count_(std::min(points.size(), sizes.size())),
        // A large marker pushes its label out so that the label never sits on it.
        distance_(std::max(kLabelDistance, pointSize / 2 + 3)),
        taken_(bounds, 32),
        penalties_(count_) {
    // Ids: the labels first, then the markers, then the obstacles.
    const double marker = std::max(pointSize, 2.0) + 2;
    for (qsizetype i = 0; i < points.size(); ++i)
      taken_.Set(count_ + i, CentredBox(points[i], {marker, marker}));
    for (qsizetype i = 0; i < obstacles.size(); ++i)
      taken_.Set(count_ + points.size() + i, obstacles[i]);
  }

  qsizetype Count() const { return count_; }

  void Place(qsizetype i) {
    if (sizes_[i].isEmpty()) return;
    const auto cover = [this, i](const QRectF& rect) { return taken_.Cover(rect, i); };
    const Spot chosen = ChoosePlace(Candidates(points_[i], sizes_[i], distance_), bounds_, cover);
    taken_.Set(i, chosen.rect);
    penalties_[i] = chosen.penalty;
  }

  // Places label i again, among the others as they now are, when that covers less.
  void Reconsider(qsizetype i) {
    const QRectF before = taken_.At(i);
    const double penalty = penalties_[i];
    const double cost = Cost(i);
    if (cost == 0) return;
    Place(i);
    if (Cost(i) < cost) return;
    taken_.Set(i, before);
    penalties_[i] = penalty;
  }

  QList<QRectF> Placed(qsizetype size) const {
    QList<QRectF> placed(size);
    for (qsizetype i = 0; i < count_; ++i) placed[i] = taken_.At(i);
    return placed;
  }

 private:
  double Cost(qsizetype i) const { return taken_.Cover(taken_.At(i), i) + penalties_[i]; }

  const QList<QPointF>& points_;
  const QList<QSizeF>& sizes_;
  QRectF bounds_;
  qsizetype count_;
  double distance_;
  RectIndex taken_;
  QList<double> penalties_;
};

}  // namespace

QList<QRectF> PlaceObservationLabels(const QList<QPointF>& points, const QList<QSizeF>& sizes,
                                     double pointSize, const QRectF& bounds,
                                     const QList<QRectF>& obstacles) {
  LabelPlacer placer(points, sizes, pointSize, bounds, obstacles);
  for (qsizetype i = 0; i < placer.Count(); ++i) placer.Place(i);
  // Crowded maps: a label placed early may have taken a place that a later one needed more;
  // one more look at each covering label gains most of what further looks would.
  for (qsizetype i = 0; i < placer.Count(); ++i) placer.Reconsider(i);
  return placer.Placed(points.size());
}

QList<QRectF> PlaceArrowLabels(const QList<QPointF>& tips, const QPointF& gravity,
                               const QList<QSizeF>& sizes, const QRectF& bounds) {
  QList<QRectF> placed;
  for (qsizetype i = 0; i < tips.size() && i < sizes.size(); ++i) {
    QPointF u = tips[i] - gravity;
    const double length = std::hypot(u.x(), u.y());
    u = length > 1e-9 ? u / length : QPointF(0, -1);  // an arrow of no length: label above
    const auto cover = [&placed](const QRectF& rect) { return Cover(rect, placed); };
    placed.append(sizes[i].isEmpty()
                      ? QRectF()
                      : ChoosePlace(ArrowCandidates(tips[i], u, sizes[i]), bounds, cover).rect);
  }
  return placed;
}

}  // namespace brixview::core
