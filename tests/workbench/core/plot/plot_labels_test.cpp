// Label placement on maps of every kind: the rules that keep a map readable, checked as
// properties over a table of maps, and the pieces the placement is built from.
#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <cmath>

#include "tests/workbench/test_support.h"
#include "workbench/core/plot/arrow_labels.h"
#include "workbench/core/plot/label_order.h"
#include "workbench/core/plot/marker_look.h"
#include "workbench/core/plot/occupancy_mask.h"
#include "workbench/core/plot/plot_labels.h"
#include "workbench/core/plot/plot_layout.h"
#include "workbench/core/plot/rect_index.h"

using namespace brixview::core;

namespace {

// Texts 6 pixels per character and 12 high; arrow boxes 4 pixels wider and 2 higher.
TextMetrics FakeMetrics() {
  TextMetrics metrics;
  metrics.pointLabel = [](const QString& text) { return QSizeF(6.0 * text.size(), 12); };
  metrics.arrowLabel = [](const QString& text) { return QSizeF(6.0 * text.size() + 4, 14); };
  return metrics;
}

// A map to lay out: points in data coordinates, the length every generated name is padded to, and
// how many variable arrows the run has.
struct Map {
  QList<QPointF> points;  // data coordinates
  int nameLength = 6;
  int arrows = 6;
};

// Turns a map into a scene: point i is named "P<i>_" padded with x up to nameLength, the centre of
// gravity sits at (50, 50), and the arrows are spread evenly round the circle; the options give
// the point size, an arrow radius of 40 and proportional arrows.
PlotScene SceneOf(const Map& map, int pointSize = 4) {
  TBrixelOutputFile output("o.out");
  QStringList names;
  for (qsizetype i = 0; i < map.points.size(); ++i) {
    output.PointX.append(static_cast<float>(map.points[i].x()));
    output.PointY.append(static_cast<float>(map.points[i].y()));
    QString name = QStringLiteral("P%1_").arg(i);
    // The max keeps the pad count from going negative, so a name already longer than nameLength is
    // kept whole: with nameLength 4, "P5_" becomes "P5_x" and "P12_" stays as it is.
    names.append(name + QString(std::max<qsizetype>(0, map.nameLength - name.size()), u'x'));
  }
  output.PointCount = static_cast<int>(map.points.size());
  output.GravityX = 50;
  output.GravityY = 50;
  QStringList variables;
  for (int j = 0; j < map.arrows; ++j) {
    // Angles start at 10 degrees and step by 360 / arrows: six arrows give 10, 70, 130, 190, 250
    // and 310.
    output.Angles.append(static_cast<float>(j * 360.0 / map.arrows + 10));
    // Even-numbered arrows get correlation 0.6 and odd ones 0.9, so proportional arrows come in
    // two lengths.
    output.Correlations.append(j % 2 ? 0.9f : 0.6f);
    variables.append(QStringLiteral("VAR%1").arg(j));
  }
  output.VariableCount = map.arrows;
  return PlotScene(output, {}, names, variables, {pointSize, 40, true});
}

// Each offset is the difference of two uniform draws, so points fall within spread of the centre
// on each axis and thicken towards it; the seed fixes the cloud, so each case sees the same points
// every time the test runs.
QList<QPointF> Cloud(int count, QPointF centre, double spread, quint32 seed) {
  QRandomGenerator random(seed);
  QList<QPointF> points;
  for (int i = 0; i < count; ++i)
    points.append(centre + QPointF(spread * (random.generateDouble() - random.generateDouble()),
                                   spread * (random.generateDouble() - random.generateDouble())));
  return points;
}

QList<QPointF> Line(int count, QPointF from, QPointF to) {
  QList<QPointF> points;
  // Evenly spaced with both ends included: Line(3, (0, 0), (100, 100)) gives (0, 0), (50, 50) and
  // (100, 100).
  for (int i = 0; i < count; ++i) points.append(from + (to - from) * (i / (count - 1.0)));
  return points;
}

// The area a point's marker covers: a square of side size centred on its view position.
QRectF MarkerOf(const PlacedPoint& point, double size) {
  return {point.at.x() - size / 2, point.at.y() - size / 2, size, size};
}

// Distance from p to the nearest point of rect, zero when p is inside: on each axis the max picks
// the gap on the side p lies beyond. For rect (0, 0, 10, 10) and p (13, 14), dx is 3, dy is 4 and
// the result 5.
double DistanceTo(const QRectF& rect, const QPointF& p) {
  const double dx = std::max({rect.left() - p.x(), 0.0, p.x() - rect.right()});
  const double dy = std::max({rect.top() - p.y(), 0.0, p.y() - rect.bottom()});
  return std::hypot(dx, dy);
}

// Whether the segment passes through the inside of the rectangle (touching its edge does not).
bool Crosses(const QLineF& segment, const QRectF& rect) {
  // Shrinking the rectangle by 0.01 on every side makes a segment that only runs along or ends on
  // the edge clip to a null line.
  return !ClipSegment(segment.p1(), segment.p2(), rect.adjusted(0.01, 0.01, -0.01, -0.01))
              .isNull();
}

// Checks the readability rules on one layout: each drawn arrow has a label inside the chart lying
// across its own line; each point label is inside the chart, beside its point or, with a leader,
// within kFarthestLabel; no label covers a marker or another label; and no leader crosses a label
// other than its own.
void ExpectReadable(const PlotLayout& layout, const std::string& name) {
  SCOPED_TRACE(name);
  QList<QRectF> labels;
  for (const PlacedArrow& arrow : layout.arrows) {
    // Arrows with a null shaft are left out of every check here, label included.
    if (arrow.shaft.isNull()) continue;
    ASSERT_FALSE(arrow.label.rect.isEmpty()) << "an arrow label is missing";
    EXPECT_TRUE(layout.chart.contains(arrow.label.rect));
    // By its own arrow: its line runs through the label or just past it.
    const QLineF line(layout.gravity, arrow.shaft.p1());
    const QPointF c = arrow.label.rect.center();
    // Perpendicular distance of the label's centre from the infinite line through the centre of
    // gravity and the shaft's outer end, from the cross product divided by the line's length; the
    // max guards a zero-length line. The label passes when its centre is off the line by at most
    // half its width plus one pixel.
    const double off = std::abs((line.dx() * (c.y() - line.y1()) - line.dy() * (c.x() - line.x1())) /
                                std::max(line.length(), 1e-9));
    EXPECT_LE(off, arrow.label.rect.width() / 2 + 1);
    labels.append(arrow.label.rect);
  }
  for (const PlacedPoint& point : layout.points) {
    const QRectF rect = point.label.rect;
    if (rect.isEmpty()) continue;
    EXPECT_TRUE(layout.chart.contains(rect));
    const double distance = DistanceTo(rect, point.at);
    if (point.label.leader.isNull()) {
      // Without a leader the label's nearest edge must lie within kLeaderDistance of the point.
      EXPECT_LE(distance, kLeaderDistance) << point.label.text.toStdString();
    } else {
      // With a leader: the label may stand farther out, the leader starts within one marker size
      // of the point, ends on the label's border and does not pass through the label itself.
      EXPECT_LE(distance, kFarthestLabel);
      EXPECT_LE(QLineF(point.label.leader.p1(), point.at).length(), layout.markers.size);
      EXPECT_LE(DistanceTo(rect, point.label.leader.p2()), 0.01);
      EXPECT_FALSE(Crosses(point.label.leader, rect));
    }
    // This includes the point's own marker, so a label may not overlap even the point it names.
    for (const PlacedPoint& other : layout.points)
      EXPECT_FALSE(rect.intersects(MarkerOf(other, layout.markers.size)))
          << point.label.text.toStdString() << " covers " << other.label.text.toStdString();
    labels.append(rect);
  }
  // Arrow and point labels together, each pair once.
  for (qsizetype i = 0; i < labels.size(); ++i)
    for (qsizetype j = i + 1; j < labels.size(); ++j)
      EXPECT_FALSE(labels[i].intersects(labels[j])) << i << " and " << j;
  for (const PlacedPoint& point : layout.points)
    if (!point.label.leader.isNull())
      for (const QRectF& label : labels) {
        // A leader may end on its own label but must not run through any other.
        if (label != point.label.rect) EXPECT_FALSE(Crosses(point.label.leader, label));
      }
}

TEST(PlotLabels, EveryKindOfMapStaysReadable) {
  QList<QPointF> edges;
  // Every pair (v, w) and (w, v) with v in -5, 50, 105 and w in -5, 105, so points sit on the
  // borders and corners of the full ranges -5..105; the corners (-5, -5) and (105, 105) come
  // twice.
  for (double v : {-5.0, 50.0, 105.0})
    for (double w : {-5.0, 105.0}) edges << QPointF(v, w) << QPointF(w, v);
  struct Case {
    const char* name;
    Map map;
    QSizeF view;
  };
  // Each map lists its points, then optionally the name length and arrow count; view is the widget
  // size in pixels, from 80 by 80 up to 1000 by 1000, with one view much wider than high.
  const Case cases[] = {
      {"random cloud", {Cloud(200, {50, 50}, 50, 1)}, {600, 600}},
      {"dense cluster", {Cloud(300, {40, 60}, 4, 2)}, {400, 400}},
      {"collinear", {Line(60, {0, 0}, {100, 100})}, {371, 371}},
      {"level line", {Line(40, {0, 50}, {100, 50})}, {371, 371}},
      {"identical points", {QList<QPointF>(30, QPointF(50, 100))}, {371, 371}},
      {"long names", {Cloud(65, {50, 50}, 40, 3), 34}, {371, 371}},
      {"points at the edges", {edges}, {300, 300}},
      {"tiny window", {Cloud(20, {50, 50}, 40, 4), 4, 2}, {80, 80}},
      {"wide window", {Cloud(100, {50, 50}, 50, 5)}, {900, 250}},
      {"thousands of points", {Cloud(5000, {50, 50}, 55, 6), 8, 30}, {1000, 1000}},
  };
  for (const Case& c : cases) {
    const PlotLayout layout = LayoutPlot(SceneOf(c.map), c.view, FakeMetrics());
    ExpectReadable(layout, c.name);
    // The same map always gets the same labels.
    const PlotLayout again = LayoutPlot(SceneOf(c.map), c.view, FakeMetrics());
    // Compares index by index, so both layouts must keep the points in the same order.
    for (qsizetype i = 0; i < layout.points.size(); ++i) {
      EXPECT_EQ(layout.points[i].label.rect, again.points[i].label.rect) << c.name;
      EXPECT_EQ(layout.points[i].label.leader, again.points[i].label.leader) << c.name;
    }
  }
}

// Counts the points that got a label; an empty rectangle means the label was not drawn.
qsizetype DrawnLabels(const PlotLayout& layout) {
  return std::count_if(layout.points.begin(), layout.points.end(),
                       [](const PlacedPoint& p) { return !p.label.rect.isEmpty(); });
}

TEST(PlotLabels, OutliersAreLabelledBeforeTheCrowdAndZoomingInRevealsMore) {
  // 400 points bunched within 6 units of (50, 50), then an outlier at (95, 5) as the last point,
  // index 400.
  Map map{Cloud(400, {50, 50}, 6, 7)};
  map.points.append({95, 5});
  PlotScene scene = SceneOf(map);
  const PlotLayout full = LayoutPlot(scene, {371, 371}, FakeMetrics());
  EXPECT_FALSE(full.points.last().label.rect.isEmpty()) << "the outlier keeps its label";
  // Fewer than half of the 401 points may be labelled in the full view, so labels are dropped in
  // the crowd rather than crammed in.
  EXPECT_LT(DrawnLabels(full), 200);
  // The window 40..60 on both axes holds the whole crowd, which lies within 44..56, and spreads it
  // over the view, so more than twice as many labels must fit.
  scene.ZoomTo({40, 40, 20, 20});
  EXPECT_GT(DrawnLabels(LayoutPlot(scene, {371, 371}, FakeMetrics())), 2 * DrawnLabels(full));
  // Once labels are hidden none is drawn, even with room to spare.
  scene.HideLabels();
  EXPECT_EQ(DrawnLabels(LayoutPlot(scene, {371, 371}, FakeMetrics())), 0);
}

// A point in the middle of a square of unlabelled points 8 pixels apart.
struct Hemmed {
  // Pixel positions of the 25 points.
  QList<QPointF> points;
  // One label size per point; an empty size asks for no label.
  QList<QSizeF> sizes;
};

Hemmed HemmedIn() {
  Hemmed h;
  // A 5 by 5 grid round (200, 200); only the centre, index (0 + 2) * 5 + (0 + 2) = 12, has a 40 by
  // 12 label.
  for (int row = -2; row <= 2; ++row)
    for (int col = -2; col <= 2; ++col) {
      h.points.append({200.0 + 8 * col, 200.0 + 8 * row});
      h.sizes.append(row == 0 && col == 0 ? QSizeF(40, 12) : QSizeF());
    }
  return h;
}

TEST(PlotLabels, AHemmedInLabelGoesOutWithALeaderOrNotAtAll) {
  const Hemmed h = HemmedIn();
  // Arguments: points, label sizes, marker size 4, the area labels must stay in, and no obstacles;
  // the result has one place per point.
  const LabelPlace out = PlaceObservationLabels(h.points, h.sizes, 4, {0, 0, 400, 400}, {})[12];
  ASSERT_FALSE(out.rect.isEmpty());
  ASSERT_FALSE(out.leader.isNull());
  // 2.5 is half the 4-pixel marker plus half a pixel of rim.
  EXPECT_NEAR(QLineF(QPointF(200, 200), out.leader.p1()).length(), 2.5, 1e-9);  // at the rim
  // Farther than kLeaderDistance: no place beside the point was free among neighbours 8 pixels
  // away.
  EXPECT_GT(DistanceTo(out.rect, {200, 200}), kLeaderDistance);
  // The label covers none of the 25 markers, each a 4 by 4 square.
  for (const QPointF& p : h.points) EXPECT_FALSE(out.rect.intersects({p.x() - 2, p.y() - 2, 4, 4}));
  // An arrow's label over everything around: no free place is near enough.
  const LabelObstacles blocked{{QRectF(90, 90, 220, 220)}, {}};
  // The obstacles hold rectangles first and lines second; the blocked square, 90..310 on both
  // axes, reaches 94 pixels past the grid on every side, and the label is expected to be dropped.
  EXPECT_TRUE(PlaceObservationLabels(h.points, h.sizes, 4, {0, 0, 400, 400}, blocked)[12]
                  .rect.isEmpty());
}

TEST(PlotLabels, ALabelOverAnArrowsShaftOnlyWhenNothingElseIsFree) {
  const QList<QPointF> points = {{200, 200}};
  const QList<QSizeF> sizes = {{30, 12}};
  // A shaft through the place to the right: the label goes to the left.
  LabelObstacles shaft{{}, {QLineF(210, 150, 210, 250)}};
  // A label to the right of the point would begin a few pixels past x = 200 and, being 30 wide,
  // cross the shaft at x = 210.
  QRectF rect = PlaceObservationLabels(points, sizes, 4, {0, 0, 400, 400}, shaft)[0].rect;
  EXPECT_LT(rect.right(), 200);
  // Shafts everywhere: beside the point after all, never dropped for a shaft.
  for (double x = 1; x < 400; x += 6) shaft.lines.append(QLineF(x, 0, x, 400));
  rect = PlaceObservationLabels(points, sizes, 4, {0, 0, 400, 400}, shaft)[0].rect;
  EXPECT_LE(DistanceTo(rect, points[0]), kLeaderDistance);
}

TEST(ArrowLabels, StayOnTheirOwnLinesAndApart) {
  struct Case {
    QList<QPointF> tips;
    QList<QSizeF> sizes;
  };
  const QPointF gravity(200, 200);
  const Case cases[] = {
      {{{300, 200}, {300, 201}, {300, 199}}, QList<QSizeF>(3, {40, 14})},  // one direction
      {{{395, 200}, {395, 205}}, QList<QSizeF>(2, {40, 14})},  // at the edge: back along
      {{{200, 200}}, {{40, 14}}},                               // no length: above
  };
  for (const Case& c : cases) {
    // PlaceArrowLabels takes the tips, the centre of gravity, one box size per tip and the area,
    // and returns one box per tip.
    const QList<QRectF> boxes = PlaceArrowLabels(c.tips, gravity, c.sizes, {0, 0, 400, 400});
    for (qsizetype i = 0; i < boxes.size(); ++i) {
      EXPECT_TRUE(QRectF(0, 0, 400, 400).contains(boxes[i]));
      for (qsizetype j = i + 1; j < boxes.size(); ++j) EXPECT_FALSE(boxes[i].intersects(boxes[j]));
    }
  }
  const QList<QRectF> level =
      PlaceArrowLabels(cases[0].tips, gravity, cases[0].sizes, {0, 0, 400, 400});
  // The tips point right from (200, 200), so the first box starts beyond x = 300 and the second is
  // pushed farther out along the arrow, past the first box's right edge.
  EXPECT_GT(level[0].left(), 300);
  EXPECT_GT(level[1].left(), level[0].right()) << "moved outwards along its arrow";
}

TEST(OccupancyMask, RectanglesAndLinesTakeThePixelsTheyTouch) {
  // Fill marks every pixel of the 200 by 100 mask that a rectangle or line touches, and Free
  // reports whether a rectangle or line touches none of them; places outside the mask count as
  // free.
  OccupancyMask mask({0, 0, 200, 100});
  mask.Fill(QRectF(10.5, 10.5, 20, 5));  // pixels 10..30 by 10..15
  mask.Fill(QLineF(100, 10, 150, 60));
  struct Case {
    QRectF rect;
    bool free;
  };
  // Edges decide it: (31, 10) begins in pixel 31, just past the filled 30, while 30.9 lies in
  // pixel 30; (0, 0, 10, 10) ends exactly at 10 and touches pixels 0..9 only, but 10.1 by 10.6
  // reaches pixel 10 on both axes. The diagonal passes (125, 35), inside (124, 34, 2, 2), but is
  // at y = 40 for x = 130, outside 20..25.
  const Case rects[] = {
      {{31, 10, 5, 5}, true},     {{30.9, 10, 5, 5}, false}, {{0, 0, 10, 10}, true},
      {{0, 0, 10.1, 10.6}, false}, {{124, 34, 2, 2}, false}, {{130, 20, 5, 5}, true},
      {{-50, -50, 10, 10}, true},  {{60, 0, 70, 1}, true},   {{63, 0, 130, 100}, false},
  };
  for (const Case& c : rects) EXPECT_EQ(mask.Free(c.rect), c.free) << c.rect.x() << "," << c.rect.y();
  struct LineCase {
    QLineF line;
    bool free;
  };
  // (20, 0) to (20, 9.9) stops in pixel row 9 while 10.1 reaches row 10; the diagonal meets y = 10
  // only at x = 100, so the level line from x = 140 misses it; and the line from (30.99, 16.01)
  // begins in row 16, just past the filled rows 10..15.
  const LineCase lines[] = {
      {{0, 50, 99, 50}, true},    {{0, 12, 50, 12}, false},  {{20, 0, 20, 9.9}, true},
      {{20, 0, 20, 10.1}, false}, {{150, 10, 100, 60}, false},  // crosses the diagonal
      {{140, 10, 190, 10}, true}, {{30.99, 16.01, 40, 40}, true},
  };
  for (const LineCase& c : lines)
    EXPECT_EQ(mask.Free(c.line), c.free) << c.line.x1() << "," << c.line.y1();
}

TEST(LabelOrder, IsolatedAndOutlyingPointsComeFirst) {
  QList<QPointF> points = Cloud(50, {200, 200}, 10, 8);  // a crowd
  points.append({390, 200});                              // far out, alone
  points.append({260, 200});                              // alone, nearer
  // LabelOrder returns each of the 52 indices once, in the order labels are placed.
  const QList<qsizetype> order = LabelOrder(points, 40);
  ASSERT_EQ(order.size(), 52);
  // The far point, index 50, comes first and the nearer lone point, 51, second, both before any
  // point of the crowd.
  EXPECT_EQ(order[0], 50);
  EXPECT_EQ(order[1], 51);
  // Identical points tie and keep their index order.
  EXPECT_EQ(LabelOrder(QList<QPointF>(3, QPointF(1, 1)), 40), (QList<qsizetype>{0, 1, 2}));
}

TEST(MarkerLook, CrowdedMarkersShrinkAndTurnTranslucent) {
  struct Case {
    QList<QPointF> places;
    double pointSize;
    MarkerLook look;
  };
  // MarkerLookFor gives a marker size and whether it is translucent: evenly spaced points keep
  // size 4 and stay opaque, ten points stacked on one place shrink size 10 to 6 or keep size 2 but
  // turn translucent, and no points keep the given size.
  const Case cases[] = {
      {Line(10, {0, 0}, {100, 0}), 4, {4, false}},
      {QList<QPointF>(10, QPointF(5, 5)), 10, {6, true}},
      {QList<QPointF>(10, QPointF(5, 5)), 2, {2, true}},
      {{}, 4, {4, false}},
  };
  for (const Case& c : cases) EXPECT_EQ(MarkerLookFor(c.places, c.pointSize), c.look);
}

}  // namespace
