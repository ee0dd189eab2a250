// Where the parts of a plot go in a view of a given size.
#include "workbench/core/plot/plot_layout.h"

#include <algorithm>

#include "workbench/core/plot/arrow_labels.h"
#include "workbench/core/plot/plot_labels.h"
#include "workbench/core/plot/rect_index.h"

namespace brixview::core {

namespace {

// Blank space above and below the lines of the title and of the footer.
constexpr double kTextPadding = 4;

double TextBlockHeight(const PlotText& text, double lineHeight) {
  return text.Shown() ? text.lines.size() * lineHeight + 2 * kTextPadding : 0;
}

// An arrow whose tip lies outside the chart has its label where the arrow leaves the chart;
// one that misses the chart has none.
void LayoutArrows(const PlotScene& scene, const TextMetrics& metrics, PlotLayout& layout) {
  const bool headShown = layout.chart.contains(layout.gravity);
  QList<QPointF> labelAt;
  QList<QSizeF> sizes;
  for (const PlotArrow& arrow : scene.Arrows()) {
    const QPointF tip = layout.mapping.ToView(arrow.tip);
    const QLineF shaft = ClipSegment(tip, layout.gravity, layout.chart);
    layout.arrows.append({tip, shaft, headShown, {QRectF(), arrow.label, {}}});
    labelAt.append(shaft.p1());
    const bool labelled = !arrow.label.isEmpty() && !shaft.isNull();
    sizes.append(labelled ? metrics.arrowLabel(arrow.label) : QSizeF());
  }
  const QList<QRectF> boxes = PlaceArrowLabels(labelAt, layout.gravity, sizes, layout.chart);
  for (qsizetype i = 0; i < boxes.size(); ++i) layout.arrows[i].label.rect = boxes[i];
}

// Points outside the chart are left out: they are not drawn and take no room from labels. The
// labels keep clear of the arrows' labels and, where they can, of their shafts.
void LayoutPoints(const PlotScene& scene, const TextMetrics& metrics, PlotLayout& layout) {
  const double half = scene.PointSize() / 2.0;
  const QRectF visible = layout.chart.adjusted(-half, -half, half, half);
  QList<QPointF> positions;
  QList<QSizeF> sizes;
  for (const PlotPoint& point : scene.Points()) {
    const QPointF at = layout.mapping.ToView(point.at);
    if (!visible.contains(at)) continue;
    positions.append(at);
    sizes.append(point.label.isEmpty() ? QSizeF() : metrics.pointLabel(point.label));
    layout.points.append({at, point.rgb, {QRectF(), point.label, {}}});
  }
  layout.markers = MarkerLookFor(positions, scene.PointSize());
  LabelObstacles obstacles;
  for (const PlacedArrow& arrow : layout.arrows) {
    obstacles.labels.append(arrow.label.rect);
    if (!arrow.shaft.isNull()) obstacles.lines.append(arrow.shaft);
  }
  const QList<LabelPlace> places =
      PlaceObservationLabels(positions, sizes, layout.markers.size, layout.chart, obstacles);
  for (qsizetype i = 0; i < places.size(); ++i) {
    layout.points[i].label.rect = places[i].rect;
    layout.points[i].label.leader = places[i].leader;
  }
}

}  // namespace

QPointF PlotMapping::ToView(const QPointF& data) const {
  return {area_.left() + (data.x() - ranges_.x.min) / ranges_.x.Width() * area_.width(),
          area_.bottom() - (data.y() - ranges_.y.min) / ranges_.y.Width() * area_.height()};
}

QPointF PlotMapping::ToData(const QPointF& view) const {
  return {ranges_.x.min + (view.x() - area_.left()) / area_.width() * ranges_.x.Width(),
          ranges_.y.min + (area_.bottom() - view.y()) / area_.height() * ranges_.y.Width()};
}

QRectF PlotMapping::ToData(const QRectF& view) const {
  return QRectF(ToData(view.topLeft()), ToData(view.bottomRight())).normalized();
}

double PlotMargin(int pointSize) {
  return std::max(8.0, pointSize / 2.0 + 2);
}

PlotLayout LayoutPlot(const PlotScene& scene, const QSizeF& view, const TextMetrics& metrics) {
  PlotLayout layout;
  const double titleHeight = TextBlockHeight(scene.Title(), metrics.titleLineHeight);
  const double footerHeight = TextBlockHeight(scene.Footer(), metrics.footerLineHeight);
  if (titleHeight > 0) layout.title = QRectF(0, 0, view.width(), titleHeight);
  if (footerHeight > 0)
    layout.footer = QRectF(0, view.height() - footerHeight, view.width(), footerHeight);
  layout.chart = QRectF(0, titleHeight, view.width(),
                        std::max(1.0, view.height() - titleHeight - footerHeight));
  // A view too small for its margins still maps the ranges onto at least one pixel.
  const double margin = std::min({PlotMargin(scene.PointSize()), (layout.chart.width() - 1) / 2,
                                  (layout.chart.height() - 1) / 2});
  const double inset = std::max(0.0, margin);
  layout.mapping = PlotMapping(scene.Ranges(), layout.chart.adjusted(inset, inset, -inset, -inset));
  layout.gravity = layout.mapping.ToView(scene.Gravity());
  layout.pointSize = scene.PointSize();
  layout.markers = {layout.pointSize, false};
  if (scene.VariablesVisible()) LayoutArrows(scene, metrics, layout);
  if (scene.ObservationsVisible()) LayoutPoints(scene, metrics, layout);
  return layout;
}

}  // namespace brixview::core
