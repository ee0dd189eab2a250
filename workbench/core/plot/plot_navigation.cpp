// Exploring a map with the mouse: wheel zoom about the cursor and panning.
#include "workbench/core/plot/plot_navigation.h"

#include <algorithm>
#include <cmath>

namespace brixview::core {

namespace {

constexpr double kZoomPerNotch = 0.8;

// Each end's distance from `about` is multiplied by factor, so `about` keeps its share of the
// range. Example: 0..100 about 25 with factor 0.8 gives 5..85, and 25 stays a quarter of the way
// across.
AxisRange Scaled(const AxisRange& range, double about, double factor) {
  return {about - (about - range.min) * factor, about + (range.max - about) * factor};
}

}  // namespace

void WheelZoom(PlotScene& scene, const PlotMapping& mapping, const QPointF& at, int angle) {
  if (angle == 0) return;
  const PlotRanges ranges = scene.Ranges();
  const double narrower = std::min(ranges.x.Width(), ranges.y.Width());
  const double wider = std::max(ranges.x.Width(), ranges.y.Width());
  // The smallest factor leaves the narrower range 1 wide.
  const double factor = std::max(std::pow(kZoomPerNotch, double(angle) / kWheelNotch), (1 + 1e-9) / narrower);
  if (factor >= 1 && angle > 0) return;  // at the limit already
  // Reaching the default width of 110 resets to the full view rather than zooming past it.
  if (wider * factor >= PlotRanges{}.x.Width()) return scene.ZoomOut();
  const QPointF about = mapping.ToData(at);
  const AxisRange x = Scaled(ranges.x, about.x(), factor);
  const AxisRange y = Scaled(ranges.y, about.y(), factor);
  scene.ZoomTo(QRectF(QPointF(x.min, y.min), QPointF(x.max, y.max)));
}

void Pan(PlotScene& scene, const PlotMapping& mapping, const QPointF& from, const QPointF& to) {
  // Adding from minus to, in data units, moves the ranges so that the data under `from` appears
  // under `to`.
  const QPointF shift = mapping.ToData(from) - mapping.ToData(to);
  const PlotRanges ranges = scene.Ranges();
  scene.ZoomTo(QRectF(QPointF(ranges.x.min, ranges.y.min) + shift,
                      QPointF(ranges.x.max, ranges.y.max) + shift));
}

}  // namespace brixview::core
