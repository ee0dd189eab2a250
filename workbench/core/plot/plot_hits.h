// What lies under the mouse in a laid-out plot: the point, or else the arrow or arrow label,
// found through a spatial index so that a plot of thousands of points answers at once.
#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>
#include <optional>

#include "workbench/core/plot/plot_layout.h"
#include "workbench/core/plot/rect_index.h"

namespace brixview::core {

// How far from a marker's rim a click still hits it, in pixels.
constexpr double kHitTolerance = 3;

class PlotHits {
 public:
  // Indexes the points and arrows of the layout, which must outlive this.
  explicit PlotHits(const PlotLayout& layout);

  // The scene index of the point whose marker (with the tolerance) holds the position, the
  // nearest when several do.
  std::optional<int> PointAt(const QPointF& at) const;
  // The scene index of the arrow whose label box holds the position or whose shaft passes
  // within the tolerance, the nearest shaft when several do.
  std::optional<int> ArrowAt(const QPointF& at) const;
  // The scene indices of the points whose centres lie in the rectangle, ascending.
  QList<int> PointsIn(const QRectF& rect) const;

 private:
  const PlotLayout& layout_;
  double reach_;  // the radius within which a point is hit
  RectIndex index_;
};

enum class Direction { Left, Right, Up, Down };

// The point the arrow keys go to from point `from` (scene index): the nearest one lying in the
// direction, points straight ahead before those off to the side. From a point that is not
// drawn, the first drawn point; none when no point is drawn or none lies that way.
std::optional<int> PointToward(const PlotLayout& layout, int from, Direction direction);

}  // namespace brixview::core
