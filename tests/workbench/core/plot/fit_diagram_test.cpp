// The diagram of a map's fit: its points or density, the step line of the rank images, the
// ranges and ticks, and its captions.
#include "workbench/core/plot/fit_diagram.h"

#include <gtest/gtest.h>

#include <numeric>

#include "tests/workbench/test_support.h"
#include "workbench/core/run/map_fit.h"

using namespace brixview::core;

namespace {

// Points on a line at 0, 1 and 3: the pairs (0,1), (0,2), (1,2) are 1, 3 and 2 apart.
MapFit ThreePoints() {
  return FitMap({0, 1, 3}, {0, 0, 0}, {5.0f, 1.0f, 2.0f});
}

TEST(FitDiagram, SmallMapShowsEachPairAndTheSteps) {
  const FitDiagram diagram = MakeFitDiagram(ThreePoints());
  EXPECT_FALSE(diagram.Density());
  EXPECT_EQ(diagram.points, QList<QPointF>({{5, 1}, {1, 3}, {2, 2}}));
  // In the order of the dissimilarities 1, 2, 5 the rank images are 1, 2, 3.
  EXPECT_EQ(diagram.steps, QList<QPointF>({{1, 1}, {2, 1}, {2, 2}, {5, 2}, {5, 3}}));
  EXPECT_NEAR(diagram.ranges.x.min, 1 - 0.12, 1e-9);
  EXPECT_NEAR(diagram.ranges.x.max, 5 + 0.12, 1e-9);
  EXPECT_NEAR(diagram.ranges.y.min, -0.09, 1e-9);
  EXPECT_NEAR(diagram.ranges.y.max, 3.09, 1e-6);
  EXPECT_NEAR(diagram.alienation, ThreePoints().alienation, 1e-12);
}

// More pairs than are shown one by one: each pair is counted in one cell, and the step line
// still climbs from the smallest dissimilarity to the largest without ever going down.
TEST(FitDiagram, ManyPairsBecomeADensity) {
  for (int n : {200, 201}) {
    SCOPED_TRACE(n);
    std::vector<double> x, y;
    for (int i = 0; i < n; ++i) x.push_back(i % 17), y.push_back(i / 17 + 0.5 * (i % 3));
    std::vector<float> dissimilarity(std::size_t(PairCount(n)));
    for (std::size_t k = 0; k < dissimilarity.size(); ++k) dissimilarity[k] = float(k % 97);
    const MapFit fit = FitMap(x, y, dissimilarity);
    const FitDiagram diagram = MakeFitDiagram(fit);
    const bool density = PairCount(n) > kMostPairsShown;
    EXPECT_EQ(diagram.Density(), density);
    EXPECT_EQ(diagram.points.size(), density ? 0 : PairCount(n));
    if (density) {
      EXPECT_EQ(std::accumulate(diagram.counts.begin(), diagram.counts.end(), std::int64_t(0)),
                PairCount(n));
      EXPECT_EQ(diagram.largestCount,
                *std::max_element(diagram.counts.begin(), diagram.counts.end()));
    }
    ASSERT_GE(diagram.steps.size(), 2);
    EXPECT_LT(diagram.steps.size(), 10000);
    for (qsizetype s = 1; s < diagram.steps.size(); ++s) {
      EXPECT_GE(diagram.steps[s].x(), diagram.steps[s - 1].x()) << s;
      EXPECT_GE(diagram.steps[s].y(), diagram.steps[s - 1].y()) << s;
    }
    EXPECT_EQ(diagram.steps.first(), QPointF(0, fit.rankImage.front()));
    EXPECT_EQ(diagram.steps.last(), QPointF(96, fit.rankImage.back()));
  }
}

TEST(FitDiagram, RoundTicks) {
  struct Case {
    AxisRange range;
    int most;
    std::vector<double> ticks;
  };
  const Case cases[] = {
      {{-0.09, 3.09}, 5, {0, 1, 2, 3}},
      {{0.88, 5.12}, 3, {5}},
      {{0, 100}, 6, {0, 20, 40, 60, 80, 100}},
      {{0.013, 0.048}, 4, {0.02, 0.04}},
      {{0.013, 0.048}, 5, {0.02, 0.03, 0.04}},
      {{-1, 1}, 3, {-1, 0, 1}},
      {{2, 2}, 5, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.range.min);
    const std::vector<double> ticks = RoundTicks(c.range, c.most);
    ASSERT_EQ(ticks.size(), c.ticks.size());
    for (std::size_t t = 0; t < ticks.size(); ++t) EXPECT_NEAR(ticks[t], c.ticks[t], 1e-12);
  }
}

TEST(FitDiagram, LayoutKeepsTheChartInsideTheView) {
  const FitDiagram diagram = MakeFitDiagram(ThreePoints());
  const FitDiagramLayout layout = LayoutFitDiagram(diagram, {480, 400}, 14);
  EXPECT_TRUE(QRectF(0, 0, 480, 400).contains(layout.frame));
  EXPECT_LT(layout.caption.bottom(), layout.frame.top());
  EXPECT_GT(layout.xTitle.top(), layout.frame.bottom());
  EXPECT_LT(layout.yTitle.right(), layout.frame.left());
  ASSERT_FALSE(layout.xTicks.isEmpty());
  // Ticks carry the decimals of their step: 0.5 apart on the vertical axis.
  EXPECT_EQ(layout.yTicks.first().text, "0.0");
  EXPECT_EQ(layout.yTicks[1].text, "0.5");
  for (const AxisTick& tick : layout.xTicks)
    EXPECT_TRUE(tick.at >= layout.frame.left() && tick.at <= layout.frame.right());
  // The ranges fill the frame: the largest rank image lies inside its top.
  const QPointF top = layout.mapping.ToView({5, 3});
  EXPECT_TRUE(layout.frame.contains(top));
}

TEST(FitDiagram, Captions) {
  EXPECT_EQ(FitDiagramTitle(0.15234), "Fit of the map: K = 0.1523");
  EXPECT_EQ(FitDiagramWindowCaption("Plot 3 - /d/t.tbl"), "Fit Diagram 3 - /d/t.tbl");
  EXPECT_EQ(FitDiagramWindowCaption("Plot - /d/p.png"), "Fit Diagram - /d/p.png");
}

}  // namespace
