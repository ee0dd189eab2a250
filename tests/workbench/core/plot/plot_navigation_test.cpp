// Exploring a map: the wheel zooms about the cursor within the limits, a drag pans.
#include <gtest/gtest.h>

#include "workbench/core/plot/plot_navigation.h"
#include "tests/workbench/test_support.h"

using namespace brixview::core;

namespace {

// A run with no points, whose full ranges are -5..105 on both axes.
PlotScene EmptyScene() {
  return PlotScene(TBrixelOutputFile("o.out"), {}, {}, {}, {});
}

// The ranges -5..105 on a view of 110 by 110 pixels: a pixel is a unit.
PlotMapping MappingOf(const PlotScene& scene) {
  return PlotMapping(scene.Ranges(), QRectF(0, 0, 110, 110));
}

TEST(PlotNavigation, TheWheelZoomsAboutTheCursorBetweenTheLimits) {
  struct Case {
    const char* name;
    PlotRanges start;
    QPointF at;  // view
    int angle;
    PlotRanges ranges;
  };
  // One notch of 120 scales both ranges by 0.8 about the data under the cursor: 110 units become
  // 88 round 50, 6..94, or from the corner -5, -5..83; two notches give 0.64, 70.4 units,
  // 14.8..85.2. Zooming in stops at a range 1 wide: x at 1.2 can shrink only by 1/1.2, to
  // 10.1..11.1 round 10.6, and y takes the same factor. Out, 20 grows to 25, while 100 would grow
  // to 125, past the full 110, so the full view, PlotRanges{} here, returns.
  const Case cases[] = {
      {"a notch in about the middle", {}, {55, 55}, 120, {{6, 94}, {6, 94}}},
      {"about a corner, which stays put", {}, {0, 110}, 120, {{-5, 83}, {-5, 83}}},
      {"two notches at once", {}, {55, 55}, 240, {{14.8, 85.2}, {14.8, 85.2}}},
      {"in no further than a range 1 wide", {{10, 11.2}, {10, 15}}, {55, 55}, 120,
       {{10.1, 11.1}, {12.5 - 2.5 / 1.2, 12.5 + 2.5 / 1.2}}},
      {"at the limit nothing changes", {{10, 11}, {10, 12}}, {55, 55}, 120, {{10, 11}, {10, 12}}},
      {"out back to the full view", {{0, 100}, {0, 100}}, {55, 55}, -120, {}},
      {"out a notch", {{40, 60}, {40, 60}}, {55, 55}, -120, {{37.5, 62.5}, {37.5, 62.5}}},
  };
  for (const Case& c : cases) {
    PlotScene scene = EmptyScene();
    if (!(c.start == PlotRanges{}))
      scene.ZoomTo({QPointF(c.start.x.min, c.start.y.min), QPointF(c.start.x.max, c.start.y.max)});
    WheelZoom(scene, MappingOf(scene), c.at, c.angle);
    EXPECT_NEAR(scene.Ranges().x.min, c.ranges.x.min, 1e-6) << c.name;
    EXPECT_NEAR(scene.Ranges().x.max, c.ranges.x.max, 1e-6) << c.name;
    EXPECT_NEAR(scene.Ranges().y.min, c.ranges.y.min, 1e-6) << c.name;
    EXPECT_NEAR(scene.Ranges().y.max, c.ranges.y.max, 1e-6) << c.name;
  }
}

TEST(PlotNavigation, ADragMovesTheMapWithTheCursor) {
  PlotScene scene = EmptyScene();
  // Zoomed to 0..20 by 0..10 on a 200 by 100 view: ten pixels per unit on both axes.
  scene.ZoomTo({0, 0, 20, 10});
  const PlotMapping mapping = PlotMapping(scene.Ranges(), QRectF(0, 0, 200, 100));
  const QPointF grabbed = mapping.ToData({50, 50});
  // Dragging from (50, 50) to (80, 30) must keep the grabbed data point under the cursor and leave
  // the range widths as they were.
  Pan(scene, mapping, {50, 50}, {80, 30});
  const PlotMapping after(scene.Ranges(), QRectF(0, 0, 200, 100));
  EXPECT_NEAR(after.ToView(grabbed).x(), 80, 1e-9);
  EXPECT_NEAR(after.ToView(grabbed).y(), 30, 1e-9);
  EXPECT_NEAR(scene.Ranges().x.Width(), 20, 1e-9);
  scene.ZoomOut();
  EXPECT_FALSE(scene.Zoomed());
}

}  // namespace
