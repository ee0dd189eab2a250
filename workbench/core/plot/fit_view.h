// The fit shown on a plot: a ring around each observation's marker whose width and colour grow
// with its fit, the key of that scale.
#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <cstdint>

#include "workbench/core/plot/plot_layout.h"

namespace brixview::core {

// Fits from 0 (perfect) to this value span the scale; worse ones take its end.
inline constexpr double kFitScaleEnd = 0.5;

struct FitRing {
  QPointF at;     // the marker's centre in the view
  double radius;  // of the ring's middle line
  double width;
  std::uint32_t rgb;
};

// The ring of a fit around a marker of the point size: 1 pixel wide for a perfect fit, 9 at
// the scale's end; green through orange to red.
double FitRingWidth(double fit);
std::uint32_t FitColor(double fit);

// The rings of the observations drawn in the layout, while the scene shows the fit.
QList<FitRing> FitRings(const PlotScene& scene, const PlotLayout& layout);

// The key of the scale in the chart's lower right corner: its colour bar and the fits written
// under its ends and middle.
struct FitKey {
  QRectF bar;
  QString title;                            // "Fit", left of the bar
  QList<std::pair<double, QString>> ticks;  // x in the view, text
};
FitKey FitKeyIn(const QRectF& chart);

}  // namespace brixview::core
