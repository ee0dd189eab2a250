// Places the labels of a plot's arrows along their own arrows.
#include "workbench/core/plot/arrow_labels.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "workbench/core/plot/rect_index.h"

namespace brixview::core {

namespace {

// Space between a tip and its label, and between labels.
constexpr double kGap = 2;
// How far a label moves along its arrow from one place to the next, in pixels.
constexpr double kStep = 3;
constexpr int kStepsOut = 40;

QRectF CentredBox(const QPointF& centre, const QSizeF& size) {
  return {centre.x() - size.width() / 2, centre.y() - size.height() / 2, size.width(),
          size.height()};
}

// Distance from the centre of a box to its edge along the unit direction u.
double Reach(const QPointF& u, const QSizeF& size) {
  const double inf = std::numeric_limits<double>::infinity();
  const double alongX = u.x() != 0 ? size.width() / 2 / std::abs(u.x()) : inf;
  const double alongY = u.y() != 0 ? size.height() / 2 / std::abs(u.y()) : inf;
  return std::min(alongX, alongY);
}

// The least t >= 0 for which a box of the size centred on start + t * v lies inside bounds.
std::optional<double> FirstInside(const QPointF& start, const QPointF& v, const QSizeF& size,
                                  const QRectF& bounds) {
  double low = 0;
  double high = std::numeric_limits<double>::infinity();
  const auto limit = [&](double at, double along, double min, double max) {
    if (along == 0) {
      if (at < min || at > max) high = -1;
      return;
    }
    const double t1 = (min - at) / along, t2 = (max - at) / along;
    low = std::max(low, std::min(t1, t2));
    high = std::min(high, std::max(t1, t2));
  };
  limit(start.x(), v.x(), bounds.left() + size.width() / 2, bounds.right() - size.width() / 2);
  limit(start.y(), v.y(), bounds.top() + size.height() / 2, bounds.bottom() - size.height() / 2);
  if (low > high) return std::nullopt;
  return low;
}

// The places of a label on its arrow's line, best first: beyond the tip and further out, then
// from the first place inside bounds back along the shaft (length pixels long) towards the
// centre of gravity.
QList<QRectF> PlacesOnTheLine(const QPointF& tip, const QPointF& u, double length,
                              const QSizeF& size, const QRectF& bounds) {
  QList<QRectF> places;
  const QPointF first = tip + u * (Reach(u, size) + kGap);
  for (int k = 0; k <= kStepsOut; ++k) {
    const QRectF box = CentredBox(first + u * (k * kStep), size);
    if (!bounds.contains(box)) break;
    places.append(box);
  }
  if (const std::optional<double> back = FirstInside(first, -u, size, bounds))
    for (double t = *back; t <= *back + length; t += kStep)
      places.append(CentredBox(first - u * t, size));
  return places;
}

// The rectangle moved (not resized) into bounds; one larger than bounds keeps its top left.
QRectF Clamped(QRectF rect, const QRectF& bounds) {
  rect.moveLeft(std::max(bounds.left(), std::min(rect.left(), bounds.right() - rect.width())));
  rect.moveTop(std::max(bounds.top(), std::min(rect.top(), bounds.bottom() - rect.height())));
  return rect;
}

double Cover(const QRectF& rect, const QList<QRectF>& placed) {
  double total = 0;
  for (const QRectF& other : placed) total += Overlap(rect.adjusted(-kGap, -kGap, kGap, kGap), other);
  return total;
}

QRectF PlaceOne(const QPointF& tip, const QPointF& gravity, const QSizeF& size,
                const QRectF& bounds, const QList<QRectF>& placed) {
  QPointF u = tip - gravity;
  const double length = std::hypot(u.x(), u.y());
  u = length > 1e-9 ? u / length : QPointF(0, -1);  // an arrow of no length: label above
  QList<QRectF> places = PlacesOnTheLine(tip, u, length, size, bounds);
  for (const QRectF& place : places)
    if (Cover(place, placed) == 0) return place;
  if (places.isEmpty()) places.append(Clamped(CentredBox(tip + u * Reach(u, size), size), bounds));
  return *std::min_element(places.begin(), places.end(), [&](const QRectF& a, const QRectF& b) {
    return Cover(a, placed) < Cover(b, placed);
  });
}

}  // namespace

QList<QRectF> PlaceArrowLabels(const QList<QPointF>& tips, const QPointF& gravity,
                               const QList<QSizeF>& sizes, const QRectF& bounds) {
  QList<QRectF> placed;
  for (qsizetype i = 0; i < tips.size() && i < sizes.size(); ++i)
    placed.append(sizes[i].isEmpty() ? QRectF()
                                     : PlaceOne(tips[i], gravity, sizes[i], bounds, placed));
  return placed;
}

}  // namespace brixview::core
