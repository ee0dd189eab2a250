// Plot layout: the data-to-view mapping, label places that hide nothing, series and zoom.
#include <gtest/gtest.h>

#include "workbench/core/plot/plot_layout.h"
#include "tests/workbench/test_support.h"
#include "workbench/core/plot/arrow_labels.h"
#include "workbench/core/plot/rect_index.h"

using namespace brixview::core;

namespace {

// Texts 6 pixels per character and 12 high; arrow boxes 4 pixels wider.
TextMetrics FakeMetrics() {
  TextMetrics metrics;
  metrics.pointLabel = [](const QString& text) { return QSizeF(6.0 * text.size(), 12); };
  metrics.arrowLabel = [](const QString& text) { return QSizeF(6.0 * text.size() + 4, 12); };
  metrics.titleLineHeight = 15;
  metrics.footerLineHeight = 13;
  return metrics;
}

// A run with the given points, its centre of gravity at (50, 50), and two arrows at 0 and 90
// degrees with full correlation.
TBrixelOutputFile Output(const QList<QPointF>& points) {
  TBrixelOutputFile output("o.out");
  output.PointCount = static_cast<int>(points.size());
  for (const QPointF& p : points) {
    output.PointX.append(static_cast<float>(p.x()));
    output.PointY.append(static_cast<float>(p.y()));
  }
  output.GravityX = 50;
  output.GravityY = 50;
  output.VariableCount = 2;
  output.Angles = {0, 90};
  output.Correlations = {1, 1};
  return output;
}

// Names Obs0, Obs1 and so on, one per point.
QStringList Names(qsizetype count) {
  QStringList names;
  for (qsizetype i = 0; i < count; ++i) names.append(QStringLiteral("Obs%1").arg(i));
  return names;
}

PlotScene Scene(const QList<QPointF>& points) {
  // Default options; the variable names Height and Weight go with the arrows at 0 and 90 degrees.
  return PlotScene(Output(points), {}, Names(points.size()), {"Height", "Weight"}, {});
}

QRectF Marker(const PlacedPoint& point, double size) {
  return {point.at.x() - size / 2, point.at.y() - size / 2, size, size};
}

// Every drawn label inside the chart, and no label over another label or over a point.
void ExpectNothingHidden(const PlotLayout& layout) {
  QList<QRectF> labels;
  // Arrow labels are all included; point labels only when drawn.
  for (const PlacedArrow& arrow : layout.arrows) labels.append(arrow.label.rect);
  for (const PlacedPoint& point : layout.points)
    if (!point.label.rect.isEmpty()) labels.append(point.label.rect);
  for (qsizetype i = 0; i < labels.size(); ++i) {
    EXPECT_TRUE(layout.chart.contains(labels[i])) << i;
    for (qsizetype j = i + 1; j < labels.size(); ++j)
      EXPECT_FALSE(labels[i].intersects(labels[j])) << i << " and " << j;
    for (const PlacedPoint& point : layout.points)
      EXPECT_FALSE(labels[i].intersects(Marker(point, layout.pointSize))) << i;
  }
}

TEST(PlotLayout, MapsTheRangesInsideTheMarginsAndBack) {
  const PlotLayout layout = LayoutPlot(Scene({}), {216, 116}, FakeMetrics());
  EXPECT_EQ(layout.chart, QRectF(0, 0, 216, 116));
  // A 216 by 116 view minus an 8-pixel margin on every side leaves 200 by 100 for the ranges
  // -5..105. Data y grows upwards and view y downwards, so (-5, -5) lands bottom left at (8, 108).
  // Back the other way, view x 8..108 is 100 of 200 pixels, 55 of the 110 units, so -5..50, and
  // view y 8..58 is the top half, 105 down to 50.
  EXPECT_EQ(layout.mapping.Area(), QRectF(8, 8, 200, 100));
  EXPECT_EQ(layout.mapping.ToView({-5, -5}), QPointF(8, 108));
  EXPECT_EQ(layout.mapping.ToView({105, 105}), QPointF(208, 8));
  EXPECT_EQ(layout.mapping.ToView({50, 50}), layout.gravity);
  const QPointF back = layout.mapping.ToData(layout.mapping.ToView({12.5, 80}));
  EXPECT_NEAR(back.x(), 12.5, 1e-9);
  EXPECT_NEAR(back.y(), 80, 1e-9);
  EXPECT_EQ(layout.mapping.ToData(QRectF(8, 8, 100, 50)), QRectF(-5, 50, 55, 55));
}

TEST(PlotLayout, TitleAndFooterTakeTheirLinesFromTheChart) {
  PlotScene scene = Scene({});
  scene.SetTitle({{"Judges", "1977"}, true});
  scene.SetFooter({{"source: lawyers"}, true});
  PlotLayout layout = LayoutPlot(scene, {300, 300}, FakeMetrics());
  // Two title lines at 15 pixels plus 8 make 38; one footer line at 13 plus 8 makes 21; the chart
  // gets the 241 pixels between.
  EXPECT_EQ(layout.title, QRectF(0, 0, 300, 2 * 15 + 8));
  EXPECT_EQ(layout.footer, QRectF(0, 300 - 21, 300, 21));
  EXPECT_EQ(layout.chart, QRectF(0, 38, 300, 300 - 38 - 21));
  // A title that is not shown takes no room, whatever its lines.
  scene.SetTitle({{"Judges"}, false});
  scene.SetFooter({{}, true});  // shown but empty: takes no room
  layout = LayoutPlot(scene, {300, 300}, FakeMetrics());
  EXPECT_TRUE(layout.title.isEmpty());
  EXPECT_TRUE(layout.footer.isEmpty());
  EXPECT_EQ(layout.chart, QRectF(0, 0, 300, 300));
}

TEST(PlotLayout, LabelStandsRightOfItsPointWhenThereIsRoom) {
  const PlotLayout layout = LayoutPlot(Scene({{20, 30}}), {400, 400}, FakeMetrics());
  ASSERT_EQ(layout.points.size(), 1);
  const PlacedPoint& point = layout.points[0];
  EXPECT_EQ(point.label.text, "Obs0");
  // Two pixels clear of the marker (4 pixels wide, with half a pixel of rim).
  EXPECT_EQ(point.label.rect, QRectF(point.at.x() + 4.5, point.at.y() - 6, 24, 12));
  EXPECT_TRUE(point.label.leader.isNull());
}

TEST(PlotLayout, LabelsOfACrowdedMapHideNothing) {
  // A square of points 20 pixels apart, a row 10 pixels apart, a point on the top edge and one
  // beside an arrow's label: each label must leave the place above for another.
  const QList<QPointF> points = {{30, 30}, {38, 30}, {30, 38},  {38, 38}, {60, 30},
                                 {64, 30}, {68, 30}, {50, 105}, {80, 51}};
  const PlotLayout layout = LayoutPlot(Scene(points), {300, 300}, FakeMetrics());
  ASSERT_EQ(layout.points.size(), 9);
  ExpectNothingHidden(layout);
}

TEST(PlotLayout, AnOvercrowdedMapStillHasEveryPointAndDrawsOnlyTheLabelsThatFit) {
  // Thirty points on one place: their labels cannot all fit, and the last point is expected to be
  // left without one.
  const QList<QPointF> points(30, QPointF(50, 100));
  const PlotLayout layout = LayoutPlot(Scene(points), {200, 200}, FakeMetrics());
  ASSERT_EQ(layout.points.size(), 30);
  ExpectNothingHidden(layout);
  EXPECT_TRUE(layout.points[29].label.rect.isEmpty());
}

TEST(PlotLayout, ArrowLabelsStandBeyondTheirTips) {
  const PlotLayout layout = LayoutPlot(Scene({}), {300, 300}, FakeMetrics());
  ASSERT_EQ(layout.arrows.size(), 2);
  // Arrows keep the order of the variables: Height at 0 degrees points right, Weight at 90 points
  // up, towards smaller view y.
  const PlacedArrow& right = layout.arrows[0];
  const PlacedArrow& up = layout.arrows[1];
  EXPECT_EQ(right.label.text, "Height");
  EXPECT_GT(right.label.rect.left(), right.tip.x());
  EXPECT_NEAR(right.label.rect.center().y(), right.tip.y(), 1e-9);
  EXPECT_LT(up.label.rect.bottom(), up.tip.y());
  EXPECT_NEAR(up.label.rect.center().x(), up.tip.x(), 1e-9);
}

TEST(PlotLayout, ArrowLabelsOfNeighbouringArrowsMoveApart) {
  // Tips from (100, 100) to (200, 100) and (200, 101) point almost the same way, so boxes placed
  // straight beyond them would overlap.
  const QList<QRectF> boxes = PlaceArrowLabels({{200, 100}, {200, 101}}, {100, 100},
                                               {{40, 12}, {40, 12}}, {0, 0, 400, 400});
  EXPECT_FALSE(boxes[0].intersects(boxes[1]));
}

TEST(PlotLayout, HiddenSeriesAndLabelsAreLeftOut) {
  PlotScene scene = Scene({{20, 30}, {70, 60}});
  // Hiding labels keeps the points, hiding observations drops them but leaves the arrows, and
  // hiding variables drops the arrows.
  scene.HideLabels();
  PlotLayout layout = LayoutPlot(scene, {300, 300}, FakeMetrics());
  ASSERT_EQ(layout.points.size(), 2);
  EXPECT_TRUE(layout.points[0].label.rect.isEmpty());
  scene.SetObservationsVisible(false);
  layout = LayoutPlot(scene, {300, 300}, FakeMetrics());
  EXPECT_TRUE(layout.points.isEmpty());
  EXPECT_EQ(layout.arrows.size(), 2);
  scene.SetVariablesVisible(false);
  EXPECT_TRUE(LayoutPlot(scene, {300, 300}, FakeMetrics()).arrows.isEmpty());
}

TEST(PlotLayout, ZoomLeavesOutThePointsOutsideTheChart) {
  PlotScene scene = Scene({{20, 30}, {70, 60}});
  // The window 10..30 by 20..40 holds (20, 30) but not (70, 60), and the centre of gravity (50,
  // 50) lies outside it.
  scene.ZoomTo({10, 20, 20, 20});
  const PlotLayout layout = LayoutPlot(scene, {300, 300}, FakeMetrics());
  ASSERT_EQ(layout.points.size(), 1);
  EXPECT_EQ(layout.points[0].label.text, "Obs0");
  EXPECT_EQ(layout.points[0].at, layout.mapping.ToView({20, 30}));
  // The arrows start outside the chart: cut at its edge, headless, labelled where they enter.
  ASSERT_EQ(layout.arrows.size(), 2);
  for (const PlacedArrow& arrow : layout.arrows) {
    EXPECT_FALSE(arrow.headShown);
    // Each shaft is either null or has its outer end inside the chart.
    EXPECT_TRUE(arrow.shaft.isNull() || layout.chart.contains(arrow.shaft.p1()));
  }
}

TEST(PlotLayout, AnArrowPastTheRangesIsCutAndLabelledAtTheEdge) {
  PlotScene scene = Scene({});
  // A radius of 200 data units sends the arrows far past the range edge at 105.
  scene.SetArrowRadius(200);
  const PlotLayout layout = LayoutPlot(scene, {300, 300}, FakeMetrics());
  const PlacedArrow& right = layout.arrows[0];
  EXPECT_TRUE(right.headShown);
  // With no title or footer the chart is the whole 300-pixel view, so its right edge is x = 300.
  EXPECT_DOUBLE_EQ(right.shaft.p1().x(), 300);
  EXPECT_EQ(right.shaft.p2(), layout.gravity);
  EXPECT_EQ(right.label.rect.right(), 300);
  EXPECT_NEAR(right.label.rect.center().y(), layout.gravity.y(), 1e-9);
}

TEST(PlotLayout, ATinyViewStillMapsTheRanges) {
  // 6 by 6 is less than the two 8-pixel margins, yet the mapped area keeps a positive size.
  const PlotLayout layout = LayoutPlot(Scene({{20, 30}}), {6, 6}, FakeMetrics());
  EXPECT_GT(layout.mapping.Area().width(), 0);
  EXPECT_GT(layout.mapping.Area().height(), 0);
}

TEST(RectIndex, CoverCountsEachRectangleOnceWhereverItIs) {
  // Set stores or replaces rectangle number id, and Cover sums the area each stored rectangle
  // shares with the asked one, leaving out number skip (-1 leaves none out).
  RectIndex index({0, 0, 100, 100}, 10);
  index.Set(0, {5, 5, 30, 30});      // spans many cells
  index.Set(1, {-20, -20, 30, 30});  // partly beyond the area
  index.Set(2, {150, 150, 10, 10});  // wholly beyond it
  struct Case {
    QRectF rect;
    qsizetype skip;
    double cover;
  };
  // Full area: 30 by 30 = 900 from rectangle 0 plus the 10 by 10 corner of rectangle 1 inside it,
  // 1000; without 0 only 100. Parts beyond the area still count: rectangle 1's corner -20..-10
  // gives 100 and rectangle 2 meets 155.. in 5 by 5 = 25. A corner touch has no area.
  const Case cases[] = {
      {{0, 0, 100, 100}, -1, 900 + 100}, {{0, 0, 100, 100}, 0, 100}, {{-30, -30, 20, 20}, -1, 100},
      {{155, 155, 100, 100}, -1, 25},    {{35, 35, 5, 5}, -1, 0},  // touches rectangle 0 only
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(index.Cover(c.rect, c.skip), c.cover);
  index.Set(0, {60, 60, 10, 10});  // moved: gone from its old cells
  // After the move only rectangle 1 meets 5..35, in its 5..10 corner: 25.
  EXPECT_DOUBLE_EQ(index.Cover({5, 5, 30, 30}), 25);
  index.Set(0, {});
  // An empty rectangle removes 0, leaving rectangle 1's 100; rectangle 2 lies outside the asked
  // area.
  EXPECT_DOUBLE_EQ(index.Cover({0, 0, 100, 100}), 100);
}

}  // namespace
