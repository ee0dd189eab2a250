// The fit shown on a plot: rings, their key, and the point under the mouse.
#include "workbench/core/plot/fit_view.h"

#include <QLineF>
#include <algorithm>

#include "workbench/core/numbers.h"
#include "workbench/core/run/fit_reports.h"

namespace brixview::core {

namespace {

constexpr double kThinnestRing = 1;
constexpr double kThickestRing = 9;
constexpr QSizeF kKeyBar{64, 6};
// Room for the half of the last tick's text that stands right of the bar.
constexpr double kKeyMargin = 20;
constexpr double kKeyTextHeight = 12;

struct ColorStop {
  double at;
  std::uint32_t rgb;
};
constexpr ColorStop kStops[] = {{0, 0x2CA02C}, {0.5, 0xFF9F0E}, {1, 0xD62728}};

double ScalePosition(double fit) {
  return std::clamp(fit / kFitScaleEnd, 0.0, 1.0);
}

std::uint32_t Blend(std::uint32_t a, std::uint32_t b, double t) {
  std::uint32_t rgb = 0;
  for (int shift : {16, 8, 0}) {
    const double ca = (a >> shift) & 0xFF, cb = (b >> shift) & 0xFF;
    rgb |= std::uint32_t(ca + (cb - ca) * t + 0.5) << shift;
  }
  return rgb;
}

}  // namespace

double FitRingWidth(double fit) {
  return kThinnestRing + (kThickestRing - kThinnestRing) * ScalePosition(fit);
}

std::uint32_t FitColor(double fit) {
  const double t = ScalePosition(fit);
  for (std::size_t s = 1; s < std::size(kStops); ++s)
    if (t <= kStops[s].at)
      return Blend(kStops[s - 1].rgb, kStops[s].rgb,
                   (t - kStops[s - 1].at) / (kStops[s].at - kStops[s - 1].at));
  return kStops[std::size(kStops) - 1].rgb;
}

// The same points as the layout draws: those whose markers reach into the chart.
QList<FitRing> FitRings(const PlotScene& scene, const PlotLayout& layout) {
  QList<FitRing> rings;
  if (!scene.FitShown() || !scene.ObservationsVisible()) return rings;
  const double half = layout.pointSize / 2;
  const QRectF visible = layout.chart.adjusted(-half, -half, half, half);
  // Around the marker as drawn, which a crowded map makes smaller than the point size.
  const double marker = layout.markers.size > 0 ? layout.markers.size / 2 : half;
  const QList<PlotPoint>& points = scene.Points();
  for (qsizetype i = 0; i < points.size() && i < qsizetype(scene.Fit().size()); ++i) {
    const QPointF at = layout.mapping.ToView(points[i].at);
    if (!visible.contains(at)) continue;
    const double fit = scene.Fit()[i];
    const double width = FitRingWidth(fit);
    rings.append({at, marker + width / 2, width, FitColor(fit)});
  }
  return rings;
}

FitKey FitKeyIn(const QRectF& chart) {
  const QRectF bar(chart.right() - kKeyMargin - kKeyBar.width(),
                   chart.bottom() - kKeyMargin - kKeyTextHeight - kKeyBar.height(), kKeyBar.width(),
                   kKeyBar.height());
  FitKey key{bar, QStringLiteral("Fit"), {}};
  for (double t : {0.0, 0.5, 1.0}) {
    QString text = FixedText(t * kFitScaleEnd, 2);
    if (t == 1.0) text += u'+';
    key.ticks.append({bar.left() + t * bar.width(), text});
  }
  return key;
}

}  // namespace brixview::core
