// The fit on a plot: ring widths and colours, the rings of the drawn points, the key, and the
// point under the mouse with its tip.
#include "workbench/core/plot/fit_view.h"

#include <gtest/gtest.h>

#include "tests/workbench/test_support.h"
#include "workbench/core/plot/plot_layout.h"

using namespace brixview::core;

namespace {

TEST(FitView, RingScale) {
  struct Case {
    double fit;
    double width;
    std::uint32_t rgb;
  };
  const Case cases[] = {
      {0, 1, 0x2CA02C},   {0.25, 5, 0xFF9F0E}, {0.5, 9, 0xD62728},
      {0.9, 9, 0xD62728}, {-0.1, 1, 0x2CA02C},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fit);
    EXPECT_DOUBLE_EQ(FitRingWidth(c.fit), c.width);
    EXPECT_EQ(FitColor(c.fit), c.rgb);
  }
  // Between the stops the colour blends: half-way from green to orange.
  EXPECT_EQ(FitColor(0.125), 0x96A01Du);
}

TextMetrics Metrics() {
  TextMetrics metrics;
  metrics.pointLabel = [](const QString& text) { return QSizeF(6.0 * text.size(), 10); };
  metrics.arrowLabel = metrics.pointLabel;
  return metrics;
}

PlotScene Scene(bool withFit) {
  TBrixelOutputFile output("o.out");
  output.PointX = {10, 50, 90};
  output.PointY = {10, 50, 90};
  output.GravityX = 50;
  output.GravityY = 50;
  PlotScene scene(output, {}, {"Ann", "Bob", "Cyd"}, {}, PlotOptions{});
  if (withFit) scene.SetFit({0.0, 0.25, 0.5});
  return scene;
}

TEST(FitView, RingsOfTheShownFit) {
  PlotScene scene = Scene(true);
  const PlotLayout layout = LayoutPlot(scene, {400, 400}, Metrics());
  EXPECT_TRUE(FitRings(scene, layout).isEmpty());  // not shown yet
  scene.SetFitShown(true);
  const QList<FitRing> rings = FitRings(scene, layout);
  ASSERT_EQ(rings.size(), 3);
  const double half = scene.PointSize() / 2.0;
  EXPECT_EQ(rings[1].at, layout.mapping.ToView({50, 50}));
  EXPECT_DOUBLE_EQ(rings[1].width, 5);
  EXPECT_DOUBLE_EQ(rings[1].radius, half + 2.5);
  EXPECT_EQ(rings[2].rgb, 0xD62728u);
  // Zoomed onto the middle point, only its ring is drawn.
  scene.ZoomTo(QRectF(40, 40, 20, 20));
  const QList<FitRing> zoomed = FitRings(scene, LayoutPlot(scene, {400, 400}, Metrics()));
  ASSERT_EQ(zoomed.size(), 1);
  EXPECT_DOUBLE_EQ(zoomed[0].width, 5);
  // A scene without a fit shows none, even when asked to.
  PlotScene unknown = Scene(false);
  unknown.SetFitShown(true);
  EXPECT_FALSE(unknown.FitShown());
  EXPECT_TRUE(FitRings(unknown, LayoutPlot(unknown, {400, 400}, Metrics())).isEmpty());
}

TEST(FitView, KeySitsInTheChartsCorner) {
  const QRectF chart(0, 20, 400, 380);
  const FitKey key = FitKeyIn(chart);
  EXPECT_TRUE(chart.contains(key.bar));
  EXPECT_GT(key.bar.left(), chart.center().x());
  EXPECT_GT(key.bar.top(), chart.center().y());
  ASSERT_EQ(key.ticks.size(), 3);
  EXPECT_EQ(key.ticks[0].second, "0.00");
  EXPECT_EQ(key.ticks[2].second, "0.50+");
  EXPECT_DOUBLE_EQ(key.ticks[2].first, key.bar.right());
}

}  // namespace
