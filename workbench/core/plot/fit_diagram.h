// The diagram of a map's fit as data: each pair's dissimilarity against its distance in the
// map, as single points or, for many pairs, as counts in cells, and the rank images as a
// monotone step line; and where its parts go in a view.
#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

#include "workbench/core/plot/plot_layout.h"

namespace brixview::core {

struct MapFit;

// Up to this many pairs the diagram shows each one; beyond, their density.
inline constexpr std::int64_t kMostPairsShown = 20000;
// The cells of the density along each axis.
inline constexpr int kDensityCells = 200;

struct FitDiagram {
  PlotRanges ranges;  // x: dissimilarity, y: map distance
  double alienation = 0;
  QList<QPointF> points;  // each pair, while there are at most kMostPairsShown
  // Otherwise the pairs counted in kDensityCells x kDensityCells cells over the ranges, row by
  // row from the bottom; empty when the points are shown.
  std::vector<std::uint32_t> counts;
  std::uint32_t largestCount = 0;
  // The corners of the step line of the rank images, in the order of the dissimilarities.
  QList<QPointF> steps;

  bool Density() const { return !counts.empty(); }
};

FitDiagram MakeFitDiagram(const MapFit& fit);

// The title drawn above the diagram: "Fit of the map: K = " + the coefficient of alienation
// with four decimals.
QString FitDiagramTitle(double alienation);

// The caption of the diagram's window: "Fit Diagram" + the plot's caption from its fifth
// character ("Plot 3 - name" gives "Fit Diagram 3 - name").
QString FitDiagramWindowCaption(const QString& plotCaption);

struct AxisTick {
  double at;  // in the view
  QString text;
};

struct FitDiagramLayout {
  QRectF caption;  // the caption's line above the chart
  QRectF frame;    // the chart's frame, which the ranges fill
  PlotMapping mapping;
  QList<AxisTick> xTicks;  // under the frame
  QList<AxisTick> yTicks;  // left of the frame
  QRectF xTitle;           // "Dissimilarity", under the ticks
  QRectF yTitle;           // "Map distance", turned, left of the ticks
};

// The parts of the diagram in a view of the given size, for text of the given line height.
FitDiagramLayout LayoutFitDiagram(const FitDiagram& diagram, QSizeF view, double lineHeight);

// Values at round steps (1, 2 or 5 times a power of ten) inside the range, at most `most`.
std::vector<double> RoundTicks(const AxisRange& range, int most);

}  // namespace brixview::core
