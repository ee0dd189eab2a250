// The plot scene: arrow geometry, zoom limit, labels, series and the options a plot starts from.
#include <gtest/gtest.h>

#include "workbench/core/plot/plot_scene.h"
#include "tests/workbench/test_support.h"
#include "workbench/core/run/colors.h"

using namespace brixview::core;

namespace {

// A run with two points and the given arrows around the centre of gravity (50, 50).
TBrixelOutputFile Output(const QList<float>& angles, const QList<float>& correlations) {
  TBrixelOutputFile output("o.out");
  output.PointCount = 2;
  output.PointX = {10, 90};
  output.PointY = {20, 80};
  output.GravityX = 50;
  output.GravityY = 50;
  output.VariableCount = static_cast<int>(angles.size());
  output.Angles = angles;
  output.Correlations = correlations;
  // Alienation and average correlation are the two figures the hint text reports.
  output.Alienation = 0.08317f;
  output.AverageCorrelation = 0.7811f;
  return output;
}

PlotScene Scene(const TBrixelOutputFile& output, const PlotOptions& options = {}) {
  // Point 0 has colour code 2 and point 1 the automatic colour; there are more variable names than
  // any case here has arrows.
  return PlotScene(output, {2, kAutomaticColor}, {"Ann", "Bob"}, {"V1", "V2", "V3", "V4"},
                   options);
}

TEST(PlotScene, ArrowTips) {
  struct Case {
    float angle;
    float correlation;
    bool proportional;
    QPointF tip;
  };
  // With radius 30 from (50, 50): angle 0 points along +x and 90 along +y. Proportional arrows are
  // radius times correlation long, so 0.5 gives 15 and -0.5 points backwards, to (50, 35); without
  // proportion the tip is at the full radius in the arrow's own direction whatever the sign, and
  // correlation 0 puts a proportional tip on the centre.
  const Case cases[] = {
      {0, 1, true, {80, 50}},      {90, 1, true, {50, 80}},      {180, 1, true, {20, 50}},
      {270, 1, true, {50, 20}},    {0, 0.5f, true, {65, 50}},    {0, 0.5f, false, {80, 50}},
      {90, -0.5f, true, {50, 35}}, {90, -0.5f, false, {50, 80}}, {45, 0, true, {50, 50}},
  };
  for (const Case& c : cases) {
    const PlotScene scene = Scene(Output({c.angle}, {c.correlation}), {4, 30, c.proportional});
    ASSERT_EQ(scene.Arrows().size(), 1);
    EXPECT_NEAR(scene.Arrows()[0].tip.x(), c.tip.x(), 1e-9) << c.angle << " " << c.correlation;
    EXPECT_NEAR(scene.Arrows()[0].tip.y(), c.tip.y(), 1e-9) << c.angle << " " << c.correlation;
    EXPECT_EQ(scene.Arrows()[0].label, "V1");
  }
}

TEST(PlotScene, ArrowSettersRebuildTheArrows) {
  PlotScene scene = Scene(Output({0}, {0.5f}));
  // Radius 10 with correlation 0.5 gives length 5; dropping proportion gives the full 10.
  scene.SetArrowRadius(10);
  EXPECT_EQ(scene.Arrows()[0].tip, QPointF(55, 50));
  scene.SetPropArrows(false);
  EXPECT_EQ(scene.Arrows()[0].tip, QPointF(60, 50));
  EXPECT_EQ(scene.ArrowRadius(), 10);
  EXPECT_FALSE(scene.PropArrows());
}

TEST(PlotScene, ZoomLimitWidensBothRangesUntilEachIsAtLeastOne) {
  struct Case {
    QRectF rect;
    double width;
    double height;
    ZoomOutcome outcome;
  };
  // The expected sizes fit widening both ranges by 2.6 at a time about the rectangle's centre
  // until each is at least 1: 0.5 takes one step to 1.3, 0.2 two steps to 1.352, and 10 by 0.5 one
  // step to 26 by 1.3. A 1 by 1 rectangle needs none, and a rectangle with negative sides is
  // normalised first.
  const Case cases[] = {
      {{40, 40, 0.5, 0.5}, 1.3, 1.3, ZoomOutcome::Limited},
      {{40, 40, 0.2, 0.2}, 1.352, 1.352, ZoomOutcome::Limited},
      {{40, 40, 10, 0.5}, 26, 1.3, ZoomOutcome::Limited},
      {{40, 40, 1, 1}, 1, 1, ZoomOutcome::Zoomed},
      {{60, 70, -20, -30}, 20, 30, ZoomOutcome::Zoomed},
  };
  for (const Case& c : cases) {
    PlotScene scene = Scene(Output({}, {}));
    EXPECT_EQ(scene.ZoomTo(c.rect), c.outcome) << c.rect.width() << " x " << c.rect.height();
    EXPECT_NEAR(scene.Ranges().x.Width(), c.width, 1e-9);
    EXPECT_NEAR(scene.Ranges().y.Width(), c.height, 1e-9);
    const QRectF r = c.rect.normalized();
    EXPECT_NEAR(scene.Ranges().x.min + scene.Ranges().x.max, r.left() + r.right(), 1e-9);
    EXPECT_TRUE(scene.Zoomed());
  }
}

TEST(PlotScene, EmptyZoomIsIgnoredAndZoomOutShowsTheFullRanges) {
  PlotScene scene = Scene(Output({}, {}));
  // A rectangle with no width is ignored; a vanishingly small one is widened until it reaches
  // width 1.
  EXPECT_EQ(scene.ZoomTo({40, 40, 0, 5}), ZoomOutcome::Ignored);
  EXPECT_FALSE(scene.Zoomed());
  EXPECT_EQ(scene.ZoomTo({50, 50, 1e-300, 1e-300}), ZoomOutcome::Limited);
  EXPECT_GE(scene.Ranges().x.Width(), 1);
  scene.ZoomOut();
  EXPECT_FALSE(scene.Zoomed());
  EXPECT_EQ(scene.Ranges().x, (AxisRange{-5, 105}));
  EXPECT_EQ(scene.Ranges().y, (AxisRange{-5, 105}));
}

TEST(PlotScene, HideLabelsThenShowLabelsRestoresEveryName) {
  PlotScene scene = Scene(Output({0}, {1}));
  // Hiding blanks the point labels only; arrow labels keep their names.
  scene.HideLabels();
  EXPECT_FALSE(scene.LabelsShown());
  for (const PlotPoint& point : scene.Points()) EXPECT_TRUE(point.label.isEmpty());
  scene.SetArrowRadius(20);  // rebuilding the arrows keeps the labels hidden
  EXPECT_TRUE(scene.Points()[0].label.isEmpty());
  EXPECT_EQ(scene.Arrows()[0].label, "V1");
  scene.ShowLabels();
  EXPECT_EQ(scene.Points()[0].label, "Ann");
  EXPECT_EQ(scene.Points()[1].label, "Bob");
}

TEST(PlotScene, PointsTakeTheirCodedOrAutomaticColours) {
  // Colour codes are given for point 0 only and no names at all, so point 1 gets the automatic
  // colour; code 2 gives 0xFF0000.
  const PlotScene scene(Output({}, {}), {2}, {}, {}, {});
  EXPECT_EQ(scene.Points()[0].rgb, 0xFF0000u);
  EXPECT_EQ(scene.Points()[1].rgb, PointColor(kAutomaticColor, 1));
  EXPECT_TRUE(scene.Points()[1].label.isEmpty());  // a name the table did not give
  // The automatic colours differ from point to point and come round again.
  EXPECT_NE(PointColor(kAutomaticColor, 0), PointColor(kAutomaticColor, 1));
  // Counts steps until the automatic colour of index 0 comes back; the check after it shows the
  // colours repeat with that period.
  int period = 1;
  while (PointColor(kAutomaticColor, period) != PointColor(kAutomaticColor, 0)) ++period;
  EXPECT_GE(period, 8);
  EXPECT_EQ(PointColor(kAutomaticColor, period + 3), PointColor(kAutomaticColor, 3));
}

TEST(PlotScene, HintTextGivesBothFiguresWithTwoDecimals) {
  // 0.08317 and 0.7811 round to 0.08 and 0.78.
  EXPECT_EQ(Scene(Output({}, {})).HintText(),
            "Plot's coefficient of alienation is 0.08 and average of correlations is 0.78.");
}

TEST(PlotScene, StartsFromTheOptions) {
  const PlotScene scene = Scene(Output({0}, {0.5f}), {8, 20, false});
  EXPECT_EQ(scene.PointSize(), 8);
  EXPECT_EQ(scene.ArrowRadius(), 20);
  EXPECT_FALSE(scene.PropArrows());
  EXPECT_EQ(scene.Arrows()[0].tip, QPointF(70, 50));  // the full radius, not half of it
}

}  // namespace
