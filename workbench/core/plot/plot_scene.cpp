// The plot of one run as data: points, arrows, labels, series, zoom, title and footer.
#include "workbench/core/plot/plot_scene.h"

#include <cmath>
#include <numbers>

#include "workbench/core/numbers.h"
#include "workbench/core/run/colors.h"

namespace brixview::core {

const char* const kZoomLimitMessage = "It is impossible to zoom in any further.";

namespace {

// Colours for points without a colour code: well apart from each other and from the red of
// the arrows, and all dark enough to read on white.
constexpr std::uint32_t kAutomaticPalette[] = {
    0x1F77B4, 0xFF7F0E, 0x2CA02C, 0x9467BD, 0x8C564B, 0xE377C2, 0x7F7F7F, 0xBCBD22, 0x17BECF,
};

// The chart's own zoom out by 80 % of the range on each side.
void Widen(AxisRange& range) {
  const double width = range.Width();
  const AxisRange wider{range.min - 0.8 * width, range.max + 0.8 * width};
  // A range of a few units in the last place of its numbers cannot grow by widening.
  const double centre = (range.min + range.max) / 2;
  range = wider.Width() > width ? wider : AxisRange{centre - 0.5, centre + 0.5};
}

}  // namespace

std::uint32_t GroupColor(int group) {
  constexpr int count = std::size(kAutomaticPalette);
  return kAutomaticPalette[group % count];
}

std::uint32_t PointColor(int code, int index) {
  if (code >= 1 && code <= 16) return ColorOfCode(code).rgb;
  constexpr int count = std::size(kAutomaticPalette);
  return kAutomaticPalette[index % count];
}

PlotScene::PlotScene(const TBrixelOutputFile& output, const QList<int>& colorCodes,
                     const QStringList& observationNames, const QStringList& variableNames,
                     const PlotOptions& options)
    : output_(output),
      colorCodes_(colorCodes),
      selection_(output.PointX.size()),
      observationNames_(observationNames),
      variableNames_(variableNames),
      arrowRadius_(options.arrowSize),
      pointSize_(options.pointSize),
      propArrows_(options.proportionalArrows) {
  BuildPlot();
}

PlotScene SceneOfRun(const RunResult& run, const PlotOptions& options) {
  PlotScene scene(*run.output, run.colors, run.input.observationNames, run.input.variableNames,
                  options);
  if (!run.groups.IsEmpty()) scene.SetGroups(run.groups);
  if (run.fit && run.fit->n == run.output->PointX.size()) scene.SetFit(run.fit->fit);
  return scene;
}

void PlotScene::SetGroups(const ObservationGroups& groups) {
  groups_ = groups;
  legendShown_ = !groups.IsEmpty();
  BuildPoints();
}

QList<LegendEntry> PlotScene::Legend() const {
  QList<LegendEntry> entries;
  for (int group : groups_.Present()) entries.append({groups_.words[group], GroupColor(group)});
  return entries;
}

QString PlotScene::HintText() const {
  return QStringLiteral("Plot's coefficient of alienation is %1 and average of correlations is %2.")
      .arg(FixedText(output_.Alienation, 2), FixedText(output_.AverageCorrelation, 2));
}

void PlotScene::SetArrowRadius(int radius) {
  arrowRadius_ = radius;
  BuildArrows();
}

void PlotScene::SetPropArrows(bool proportional) {
  propArrows_ = proportional;
  BuildArrows();
}

void PlotScene::HideLabels() {
  labelsShown_ = false;
  BuildPoints();
}

void PlotScene::ShowLabels() {
  labelsShown_ = true;
  BuildPoints();
}

ZoomOutcome PlotScene::ZoomTo(const QRectF& rect) {
  const QRectF r = rect.normalized();
  const bool finite = std::isfinite(r.left()) && std::isfinite(r.right()) &&
                      std::isfinite(r.top()) && std::isfinite(r.bottom());
  if (!finite || !(r.width() > 0 && r.height() > 0)) return ZoomOutcome::Ignored;
  ranges_ = {{r.left(), r.right()}, {r.top(), r.bottom()}};
  bool limited = false;
  while (ranges_.x.Width() < 1 || ranges_.y.Width() < 1) {
    Widen(ranges_.x);
    Widen(ranges_.y);
    limited = true;
  }
  return limited ? ZoomOutcome::Limited : ZoomOutcome::Zoomed;
}

void PlotScene::BuildPlot() {
  BuildPoints();
  BuildArrows();
}

void PlotScene::BuildPoints() {
  points_.clear();
  for (int i = 0; i < output_.PointX.size() && i < output_.PointY.size(); ++i) {
    const std::uint32_t rgb = i < groups_.of.size()
                                  ? GroupColor(groups_.of[i])
                                  : PointColor(colorCodes_.value(i, kAutomaticColor), i);
    points_.append({QPointF(output_.PointX[i], output_.PointY[i]),
                    labelsShown_ ? observationNames_.value(i) : QString(), rgb});
  }
}

// Each arrow's length is its correlation times the radius (or the radius itself); a negative
// correlation thus puts the tip on the opposite side of the centre of gravity.
void PlotScene::BuildArrows() {
  arrows_.clear();
  for (int i = 0; i < output_.Angles.size() && i < output_.Correlations.size(); ++i) {
    const double length =
        propArrows_ ? double(output_.Correlations[i]) * arrowRadius_ : double(arrowRadius_);
    const double a = double(output_.Angles[i]) * std::numbers::pi / 180;
    arrows_.append(
        {Gravity() + QPointF(length * std::cos(a), length * std::sin(a)), variableNames_.value(i)});
  }
}

}  // namespace brixview::core
