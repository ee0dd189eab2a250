// Where the parts of a plot go in a view of a given size: the data-to-view mapping with its
// margins, the points and arrows, the places of their labels, the title and the footer.
#pragma once

#include <QLineF>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <cstdint>
#include <functional>

#include "workbench/core/plot/marker_look.h"
#include "workbench/core/plot/plot_scene.h"

namespace brixview::core {

// The chart of a new plot: 544 by 371 pixels, made square by taking its height as its width.
inline constexpr QSize kNewPlotSize{371, 371};

// Sizes of texts, measured by the caller with its fonts.
struct TextMetrics {
  std::function<QSizeF(const QString&)> pointLabel;
  std::function<QSizeF(const QString&)> arrowLabel;  // the label's box, padding included
  double titleLineHeight = 0;
  double footerLineHeight = 0;
};

// Maps data coordinates (y up) onto a view rectangle (y down), each range onto one side.
class PlotMapping {
 public:
  PlotMapping() = default;
  PlotMapping(const PlotRanges& ranges, const QRectF& area) : ranges_(ranges), area_(area) {}
  QPointF ToView(const QPointF& data) const;
  QPointF ToData(const QPointF& view) const;
  QRectF ToData(const QRectF& view) const;
  // The view rectangle that the ranges fill.
  const QRectF& Area() const { return area_; }

 private:
  PlotRanges ranges_;
  QRectF area_;
};

struct PlacedLabel {
  QRectF rect;  // empty: no label
  QString text;
  QLineF leader;  // a thin line from the point to its label standing further out; else null
};

struct PlacedPoint {
  QPointF at;
  std::uint32_t rgb = 0;
  PlacedLabel label;
};

struct PlacedArrow {
  QPointF tip;
  QLineF shaft;  // from the tip towards the centre of gravity, cut to the chart; null outside it
  bool headShown = false;  // the head sits on the centre of gravity, when that is in the chart
  PlacedLabel label;
};

struct PlotLayout {
  QRectF chart;  // the view between title and footer; the maps are clipped to it
  PlotMapping mapping;
  QRectF title;   // empty when the title is not shown
  QRectF footer;  // empty when the footer is not shown
  QPointF gravity;
  double pointSize = 0;  // the point size set
  MarkerLook markers;    // how the markers are drawn: the point size, or smaller on crowded maps
  QList<PlacedPoint> points;  // empty while the observations map is hidden
  QList<PlacedArrow> arrows;  // empty while the variables map is hidden
};

// The space kept between the ranges and the chart's edges, so that points on the edges of
// the ranges are whole.
double PlotMargin(int pointSize);

PlotLayout LayoutPlot(const PlotScene& scene, const QSizeF& view, const TextMetrics& metrics);

}  // namespace brixview::core
