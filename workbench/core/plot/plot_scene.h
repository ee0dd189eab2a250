// The plot of one run as data: the points and arrows of its map, the labels, the two series,
// the zoom, the title and the footer. Window-free; the paint function of the ui draws it.
#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "workbench/core/options.h"
#include "workbench/core/plot/plot_legend.h"
#include "workbench/core/plot/plot_selection.h"
#include "workbench/core/run/colors.h"
#include "workbench/core/run/output_file.h"
#include "workbench/core/run/run_driver.h"

namespace brixview::core {

// The colour of a point: the colour of its code 1..16, or for the automatic colour a colour of
// a fixed palette chosen by the point's index.
std::uint32_t PointColor(int code, int index);
// The colour of group g: the same well-separated colours, in their order.
std::uint32_t GroupColor(int group);

struct PlotPoint {
  QPointF at;     // data coordinates
  QString label;  // empty while the labels are hidden
  std::uint32_t rgb = 0;
};

struct PlotArrow {
  QPointF tip;  // data coordinates; the arrow runs from here to the centre of gravity
  QString label;
};

struct AxisRange {
  double min = -5;
  double max = 105;
  double Width() const { return max - min; }
  friend bool operator==(const AxisRange&, const AxisRange&) = default;
};

struct PlotRanges {
  AxisRange x;
  AxisRange y;
  friend bool operator==(const PlotRanges&, const PlotRanges&) = default;
};

// The title or the footer: its lines and whether it is shown.
struct PlotText {
  QStringList lines;
  bool visible = false;
  bool Shown() const { return visible && !lines.isEmpty(); }
};

enum class ZoomOutcome {
  Ignored,  // an empty rectangle: nothing changed
  Zoomed,
  Limited,  // zoomed, then widened back to the smallest range allowed: tell the user
};

// What the user is told, once, when a zoom went past the limit.
extern const char* const kZoomLimitMessage;

class PlotScene {
 public:
  // Names and colours are given in the order of the output's points and arrows; a missing
  // name is empty and a missing colour automatic. The point size, arrows radius and
  // proportionality start from the options.
  PlotScene(const TBrixelOutputFile& output, const QList<int>& colorCodes,
            const QStringList& observationNames, const QStringList& variableNames,
            const PlotOptions& options);

  const QList<PlotPoint>& Points() const { return points_; }
  const QList<PlotArrow>& Arrows() const { return arrows_; }
  QPointF Gravity() const { return {output_.GravityX, output_.GravityY}; }
  // "Plot's coefficient of alienation is ... and average of correlations is ...."
  QString HintText() const;

  int ArrowRadius() const { return arrowRadius_; }
  void SetArrowRadius(int radius);
  bool PropArrows() const { return propArrows_; }
  void SetPropArrows(bool proportional);
  // Width and height of the point markers in pixels.
  int PointSize() const { return pointSize_; }
  void SetPointSize(int size) { pointSize_ = size; }

  bool LabelsShown() const { return labelsShown_; }
  void HideLabels();
  void ShowLabels();

  bool ObservationsVisible() const { return observationsVisible_; }
  void SetObservationsVisible(bool visible) { observationsVisible_ = visible; }
  bool VariablesVisible() const { return variablesVisible_; }
  void SetVariablesVisible(bool visible) { variablesVisible_ = visible; }

  // The groups of the points (a "Color" column of words): they colour the points and fill
  // the legend, which is then shown.
  void SetGroups(const ObservationGroups& groups);
  // One entry per group that a point belongs to, in the groups' order.
  QList<LegendEntry> Legend() const;
  bool LegendShown() const { return legendShown_; }
  void SetLegendShown(bool shown) { legendShown_ = shown; }

  // The selected points: drawn highlighted, their labels placed before the others.
  const PointSelection& Selection() const { return selection_; }
  PointSelection& Selection() { return selection_; }

  const PlotText& Title() const { return title_; }
  void SetTitle(const PlotText& title) { title_ = title; }
  const PlotText& Footer() const { return footer_; }
  void SetFooter(const PlotText& footer) { footer_ = footer; }

  // The data ranges shown, both -5..105 until the first zoom.
  const PlotRanges& Ranges() const { return ranges_; }
  bool Zoomed() const { return !(ranges_ == PlotRanges{}); }
  // Shows the rectangle (data coordinates, corners in any order). A range narrower than 1 is
  // widened by 80 % of its width on each side, both ranges at once, until both are at least 1.
  ZoomOutcome ZoomTo(const QRectF& rect);
  // Back to the full view.
  void ZoomOut() { ranges_ = {}; }

 private:
  void BuildPlot();
  void BuildPoints();
  void BuildArrows();

  TBrixelOutputFile output_;
  QList<int> colorCodes_;
  ObservationGroups groups_;
  bool legendShown_ = false;
  PointSelection selection_;
  QStringList observationNames_;
  QStringList variableNames_;
  int arrowRadius_;
  int pointSize_;
  bool propArrows_;
  bool labelsShown_ = true;
  bool observationsVisible_ = true;
  bool variablesVisible_ = true;
  PlotText title_;
  PlotText footer_;
  PlotRanges ranges_;
  QList<PlotPoint> points_;
  QList<PlotArrow> arrows_;
};

// The plot of a run's result: its output, colours and names.
PlotScene SceneOfRun(const RunResult& run, const PlotOptions& options);

}  // namespace brixview::core
