// Exploring a map with the mouse: the wheel zooms about the cursor, a drag pans. The view's
// geometry is decided here; the chart widget only passes its events on.
#pragma once

#include <QPointF>

#include "workbench/core/plot/plot_layout.h"
#include "workbench/core/plot/plot_scene.h"

namespace brixview::core {

// One notch of a mouse wheel, in the units of a wheel event's angle.
inline constexpr int kWheelNotch = 120;

// Zooms in (positive angle) or out by 20 % of the ranges a notch, keeping the data point under
// the view point `at` where it is. Zooming in stops where a range is 1 wide, without the zoom
// limit's message, which a turning wheel would otherwise repeat notch after notch; zooming
// out stops at the full view.
void WheelZoom(PlotScene& scene, const PlotMapping& mapping, const QPointF& at, int angle);

// Moves the ranges so that the data point under the view point `from` comes under `to`.
void Pan(PlotScene& scene, const PlotMapping& mapping, const QPointF& from, const QPointF& to);

}  // namespace brixview::core
