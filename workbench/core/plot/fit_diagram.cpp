// The diagram of a map's fit as data, and its layout in a view.
#include "workbench/core/plot/fit_diagram.h"

#include <algorithm>
#include <cmath>

#include "workbench/core/numbers.h"
#include "workbench/core/run/map_fit.h"

namespace brixview::core {

namespace {

// The step line keeps a corner once it has moved this part of a range from the last one kept,
// far below a pixel, so that millions of pairs draw as a few thousand corners.
constexpr double kStepResolution = 1.0 / 4000;

AxisRange Padded(double low, double high, double part) {
  if (!(high > low)) return {low - 1, high + 1};
  const double pad = (high - low) * part;
  return {low - pad, high + pad};
}

PlotRanges RangesOf(const MapFit& fit) {
  const auto [lowD, highD] =
      std::minmax_element(fit.dissimilarity.begin(), fit.dissimilarity.end());
  // The rank images are the distances in ascending order.
  return {Padded(*lowD, *highD, 0.03), Padded(0, fit.rankImage.back(), 0.03)};
}

int Cell(double value, const AxisRange& range) {
  return std::clamp(int((value - range.min) / range.Width() * kDensityCells), 0, kDensityCells - 1);
}

void CountPairs(const MapFit& fit, FitDiagram& diagram) {
  diagram.counts.assign(std::size_t(kDensityCells) * kDensityCells, 0);
  for (std::size_t k = 0; k < fit.distance.size(); ++k) {
    std::uint32_t& count =
        diagram.counts[std::size_t(Cell(fit.distance[k], diagram.ranges.y)) * kDensityCells +
                       Cell(fit.dissimilarity[k], diagram.ranges.x)];
    diagram.largestCount = std::max(diagram.largestCount, ++count);
  }
}

// Along the order of the dissimilarities the rank images never fall: each step goes across to
// the next dissimilarity, then up to its rank image.
QList<QPointF> StepLine(const MapFit& fit, const PlotRanges& ranges) {
  QList<QPointF> steps;
  const double dx = ranges.x.Width() * kStepResolution, dy = ranges.y.Width() * kStepResolution;
  QPointF last;
  for (std::size_t p = 0; p < fit.rankOrder.size(); ++p) {
    const QPointF corner(fit.dissimilarity[fit.rankOrder[p]], fit.rankImage[p]);
    const bool final = p + 1 == fit.rankOrder.size();
    if (!steps.isEmpty() && !final && corner.x() - last.x() < dx && corner.y() - last.y() < dy)
      continue;
    if (!steps.isEmpty()) steps.append(QPointF(corner.x(), last.y()));
    steps.append(corner);
    last = corner;
  }
  return steps;
}

}  // namespace

FitDiagram MakeFitDiagram(const MapFit& fit) {
  FitDiagram diagram;
  diagram.alienation = fit.alienation;
  if (fit.distance.empty()) return diagram;
  diagram.ranges = RangesOf(fit);
  if (std::int64_t(fit.distance.size()) > kMostPairsShown) {
    CountPairs(fit, diagram);
  } else {
    for (std::size_t k = 0; k < fit.distance.size(); ++k)
      diagram.points.append(QPointF(fit.dissimilarity[k], fit.distance[k]));
  }
  diagram.steps = StepLine(fit, diagram.ranges);
  return diagram;
}

QString FitDiagramTitle(double alienation) {
  return QStringLiteral("Fit of the map: K = ") + FixedText(alienation, 4);
}

QString FitDiagramWindowCaption(const QString& plotCaption) {
  return QStringLiteral("Fit Diagram") + plotCaption.mid(4);
}

std::vector<double> RoundTicks(const AxisRange& range, int most) {
  std::vector<double> ticks;
  if (!(range.Width() > 0) || most < 2) return ticks;
  const double raw = range.Width() / (most - 1);
  const double power = std::pow(10, std::floor(std::log10(raw)));
  double step = power * 10;
  for (double factor : {1.0, 2.0, 5.0})
    if (factor * power >= raw) {
      step = factor * power;
      break;
    }
  for (double value = std::ceil(range.min / step) * step; value <= range.max + step * 1e-9;
       value += step)
    ticks.push_back(std::abs(value) < step * 1e-9 ? 0 : value);
  return ticks;
}

namespace {

// The ticks of one axis, written with the decimals their step needs.
QList<AxisTick> Ticks(const AxisRange& range, int most, const std::function<double(double)>& at) {
  const std::vector<double> values = RoundTicks(range, most);
  const double step = values.size() > 1 ? values[1] - values[0] : range.Width();
  const int decimals = std::clamp(int(-std::floor(std::log10(step) + 1e-9)), 0, 6);
  QList<AxisTick> ticks;
  for (double value : values) ticks.append({at(value), FixedText(value, decimals)});
  return ticks;
}

}  // namespace

FitDiagramLayout LayoutFitDiagram(const FitDiagram& diagram, QSizeF view, double lineHeight) {
  FitDiagramLayout layout;
  const double gap = lineHeight / 2;
  const double left = 2 * lineHeight + 4 * lineHeight;  // the turned title and the tick texts
  const double bottom = 2 * lineHeight + 2 * gap;
  const double top = lineHeight + 2 * gap;
  layout.caption = QRectF(0, gap, view.width(), lineHeight);
  layout.frame = QRectF(left, top, std::max(1.0, view.width() - left - 2 * lineHeight),
                        std::max(1.0, view.height() - top - bottom));
  layout.mapping = PlotMapping(diagram.ranges, layout.frame);
  const QRectF& frame = layout.frame;
  const PlotMapping& mapping = layout.mapping;
  layout.xTicks =
      Ticks(diagram.ranges.x, std::max(2, int(frame.width() / 70)), [&mapping](double value) {
        return mapping.ToView({value, 0}).x();
      });
  layout.yTicks =
      Ticks(diagram.ranges.y, std::max(2, int(frame.height() / 40)), [&mapping](double value) {
        return mapping.ToView({0, value}).y();
      });
  layout.xTitle =
      QRectF(frame.left(), frame.bottom() + gap + lineHeight, frame.width(), lineHeight);
  layout.yTitle = QRectF(0, frame.top(), lineHeight * 1.5, frame.height());
  return layout;
}

}  // namespace brixview::core
