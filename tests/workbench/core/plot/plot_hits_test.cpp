// What the mouse finds in a laid-out plot, the texts that tell about it, and how selection and
// groups change the layout: rings, labels placed first, the legend in the emptiest corner.
#include <gtest/gtest.h>

#include "workbench/core/plot/plot_hits.h"
#include "tests/workbench/test_support.h"
#include "workbench/core/plot/plot_hover.h"

using namespace brixview::core;

namespace {

// A 400-pixel square view over the default ranges: data x maps to about 8 + (x + 5) * 3.33.
constexpr QSizeF kView{400, 400};

// Point labels are 7 pixels per character and 12 high; arrow labels are 4 pixels wider, so their
// placement differs from a point label with the same text.
TextMetrics Metrics() {
  TextMetrics metrics;
  metrics.pointLabel = [](const QString& text) { return QSizeF(7.0 * text.size(), 12); };
  metrics.arrowLabel = [](const QString& text) { return QSizeF(7.0 * text.size() + 4, 12); };
  return metrics;
}

// Builds a run with the centre of gravity at (50, 50) and two arrows, at 0 and 270.5 degrees, with
// correlations 0.81234 and -0.5. Every observation has the values 8 and 16.
RunResult MadeRun(const QList<QPointF>& points, const QStringList& names) {
  RunResult run;
  run.output = std::make_unique<TBrixelOutputFile>("run.out");
  for (const QPointF& p : points) {
    run.output->PointX.append(static_cast<float>(p.x()));
    run.output->PointY.append(static_cast<float>(p.y()));
  }
  run.output->PointCount = static_cast<int>(points.size());
  run.output->GravityX = 50;
  run.output->GravityY = 50;
  run.output->VariableCount = 2;
  run.output->Angles = {0, 270.5f};
  run.output->Correlations = {0.81234f, -0.5f};
  run.input.observationNames = names;
  run.input.variableNames = {"Drawing", "Colour"};
  run.values = QList<QStringList>(points.size(), {"8", "16"});
  return run;
}

// With point size 10 a point's rim lies 5 pixels from its centre, which the tolerance cases below
// add to.
PlotScene Scene(const RunResult& run) {
  return SceneOfRun(run, {10, 30, true});
}

// Point 3 at (200, 200) maps far beyond the 400-pixel view, so no hit or rectangle ever returns
// it.
TEST(PlotHits, PointsArrowsAndRectangles) {
  const RunResult run = MadeRun({{10, 10}, {10.5, 10}, {90, 90}, {200, 200}}, {"A", "B", "C", "D"});
  const PlotScene scene = Scene(run);
  const PlotLayout layout = LayoutPlot(scene, kView, Metrics());
  const PlotHits hits(layout);
  const auto view = [&](double x, double y) { return layout.mapping.ToView({x, y}); };
  struct Case {
    const char* name;
    QPointF at;
    std::optional<int> point;
    std::optional<int> arrow;
  };
  // Points 0 and 1 overlap, so the one whose centre is nearer wins. (70, 50) lies on the arrow
  // drawn at 0 degrees from (50, 50), and (50, 60) lies on the one at 270.5 degrees.
  const Case cases[] = {
      {"on a point", view(90, 90), 2, std::nullopt},
      {"at the rim's tolerance", view(90, 90) + QPointF(5 + kHitTolerance, 0), 2, std::nullopt},
      {"beyond it", view(90, 90) + QPointF(5 + kHitTolerance + 1, 0), std::nullopt, std::nullopt},
      {"the nearer of two points", view(10.5, 10) + QPointF(1, 0), 1, std::nullopt},
      {"on the shaft of an arrow", view(70, 50), std::nullopt, 0},
      {"on the shaft of the other", view(50, 60), std::nullopt, 1},
      {"on empty space", view(20, 80), std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(hits.PointAt(c.at), c.point);
    EXPECT_EQ(hits.ArrowAt(c.at), c.arrow);
  }
  const PlacedArrow& first = layout.arrows[0];
  // An arrow is found through its label as well as its shaft.
  EXPECT_EQ(hits.ArrowAt(first.label.rect.center()), 0);
  // A point outside the view is never hit nor taken by a rectangle.
  EXPECT_EQ(hits.PointsIn(QRectF(view(0, 100), view(100, 0))), QList<int>({0, 1, 2}));
  // A small rectangle around (90, 90) takes only point 2, and one over empty space returns an
  // empty list.
  EXPECT_EQ(hits.PointsIn(QRectF(view(85, 95), view(95, 85))), QList<int>({2}));
  EXPECT_EQ(hits.PointsIn(QRectF(view(30, 30), view(40, 40))), QList<int>());
}

TEST(PlotHits, HoverTextsAndDescriptions) {
  const RunResult run = MadeRun({{12.5, 80}, {3.25, -7.5}}, {"Da Vinci", "Rubens"});
  // The tip gives the name, the coordinates to four decimals and each variable with its value,
  // plus the fit to four decimals when the run has one: 0.123456 shows as 0.1235.
  EXPECT_EQ(PointToolTip(run, 1), "Rubens\n3.2500, -7.5000\nDrawing: 8\nColour: 16");
  RunResult fitted = MadeRun({{12.5, 80}, {3.25, -7.5}}, {"Da Vinci", "Rubens"});
  auto fit = std::make_shared<MapFit>();
  fit->n = 2;
  fit->fit = {0.25, 0.123456};
  fitted.fit = fit;
  EXPECT_EQ(PointToolTip(fitted, 1),
            "Rubens\n3.2500, -7.5000\nDrawing: 8\nColour: 16\nFit 0.1235");
  // The angle shows as whole degrees, so 270.5 reads 270, and the correlation has three decimals.
  EXPECT_EQ(ArrowToolTip(run, 0), "Drawing\nAngle: 0\nCorrelation: 0.812");
  EXPECT_EQ(ArrowToolTip(run, 1), "Colour\nAngle: 270\nCorrelation: -0.500");
  // Descriptions are shorter: two decimals for a point, and angle with correlation for an arrow.
  EXPECT_EQ(PointDescription(*run.output, 0), "12.50, 80.00");
  EXPECT_EQ(PointDescription(*run.output, 1), "3.25, -7.50");
  EXPECT_EQ(ArrowDescription(*run.output, 1), "270, -0.500");
}

// Forty points crowd around (50, 50), where most labels find no place and are left out; the
// labels of selected points are placed first, so they always are.
TEST(PlotLayoutSelection, SelectedPointsRingedAndLabelledFirst) {
  // Forty points on an 8 by 5 grid 0.2 apart near (50, 50), drawn in a 200-pixel view, so their
  // labels compete for the same space.
  QList<QPointF> points;
  QStringList names;
  for (int i = 0; i < 40; ++i) {
    points.append({50 + 0.2 * (i % 8), 50 + 0.2 * (i / 8)});
    names.append(QStringLiteral("Observation%1").arg(i));
  }
  RunResult run = MadeRun(points, names);
  run.output->Angles.clear();
  run.output->Correlations.clear();
  const PlotLayout plain = LayoutPlot(Scene(run), {200, 200}, Metrics());
  QList<int> unlabelled;
  for (const PlacedPoint& point : plain.points)
    if (point.label.rect.isEmpty()) unlabelled.append(point.index);
  ASSERT_GE(unlabelled.size(), 2) << "the fixture must crowd out labels";
  // The first and last points left unlabelled in the plain layout are selected; once placed first,
  // both must get a label.
  const QList<int> chosen = {unlabelled.first(), unlabelled.last()};
  PlotScene scene = Scene(run);
  scene.Selection().Select(chosen);
  const PlotLayout layout = LayoutPlot(scene, {200, 200}, Metrics());
  for (const PlacedPoint& point : layout.points) {
    EXPECT_EQ(point.selected, chosen.contains(point.index)) << point.index;
    if (point.selected) {
      EXPECT_FALSE(point.label.rect.isEmpty()) << point.index;
    }
  }
}

// A new selection only marks the points while their labels have places; a selected point whose
// label has none needs the labels placed again.
TEST(PlotLayoutSelection, UpdatedInPlaceWhileSelectedLabelsHavePlaces) {
  // Point 0 has a placed label, point 1 has text but no place, and point 2 has no text because
  // labels are hidden.
  PlotLayout layout;
  layout.points = {{{10, 10}, 0, {QRectF(0, 0, 20, 10), "A"}, 0, false},
                   {{30, 30}, 0, {QRectF(), "B"}, 1, false},  // crowded out
                   {{50, 50}, 0, {QRectF(), ""}, 2, false}};  // labels hidden
  struct Case {
    QList<int> selected;
    bool inPlace;
  };
  // Selecting 0, or 0 with 2 (nothing to place), updates in place. Selecting 1 needs its label
  // placed again, so UpdateSelection returns false and marks no point. An empty selection is
  // always in place.
  const Case cases[] = {{{0}, true}, {{0, 2}, true}, {{1}, false}, {{}, true}};
  for (const Case& c : cases) {
    PointSelection selection(3);
    selection.Select(c.selected);
    PlotLayout updated = layout;
    EXPECT_EQ(UpdateSelection(updated, selection), c.inPlace);
    for (const PlacedPoint& point : updated.points)
      EXPECT_EQ(point.selected, c.inPlace && c.selected.contains(point.index)) << point.index;
  }
}

TEST(PlotLegend, GroupsColourPointsAndTheLegendAvoidsThem) {
  // The groups list their names, then each point's group index. Roman has no point, so the legend
  // lists only Venetian and Flemish, in the order of the names.
  RunResult run = MadeRun({{0, 100}, {5, 95}, {100, 100}, {0, 0}, {50, 50}}, {"a", "b", "c", "d", "e"});
  run.groups = {{"Venetian", "Flemish", "Roman"}, {1, 1, 0, 1, 0}};  // Roman: no point
  const PlotScene scene = Scene(run);
  EXPECT_EQ(scene.Legend(),
            QList<LegendEntry>({{"Venetian", GroupColor(0)}, {"Flemish", GroupColor(1)}}));
  EXPECT_EQ(scene.Points()[0].rgb, GroupColor(1));
  EXPECT_EQ(scene.Points()[2].rgb, GroupColor(0));
  EXPECT_NE(GroupColor(0), GroupColor(1));
  EXPECT_TRUE(scene.LegendShown());
  const PlotLayout layout = LayoutPlot(scene, kView, Metrics());
  const PlacedLegend& legend = layout.legend;
  ASSERT_FALSE(legend.box.isEmpty());
  // Top left, top right and bottom left hold points: the legend goes bottom right.
  EXPECT_GT(legend.box.left(), kView.width() / 2);
  EXPECT_GT(legend.box.top(), kView.height() / 2);
  EXPECT_TRUE(layout.chart.contains(legend.box));
  ASSERT_EQ(legend.entries.size(), 2);
  EXPECT_EQ(legend.entries[1].entry.word, "Flemish");
  EXPECT_LT(legend.entries[0].marker.y(), legend.entries[1].marker.y());
  // No placed point label may overlap the legend box.
  for (const PlacedPoint& point : layout.points)
    EXPECT_FALSE(point.label.rect.intersects(legend.box)) << point.label.text.toStdString();
  // Without groups, or with the legend switched off, there is none.
  EXPECT_TRUE(LayoutPlot(Scene(MadeRun({{1, 1}}, {"a"})), kView, Metrics()).legend.box.isEmpty());
  PlotScene hidden = Scene(run);
  hidden.SetLegendShown(false);
  EXPECT_TRUE(LayoutPlot(hidden, kView, Metrics()).legend.box.isEmpty());
}

// With nothing to avoid, every corner ties and the top right wins, inset by 4 pixels to (296, 4).
// A legend too large for a 60-pixel chart, or one with no entries, gets an empty box.
TEST(PlotLegend, TiesGoToTheTopRightAndASmallChartHasNone) {
  const auto size = [](const QString& text) { return QSizeF(7.0 * text.size(), 12); };
  const QRectF chart(0, 0, 300, 300);
  const PlacedLegend legend = PlaceLegend({{"A", 0}}, size, chart, {});
  EXPECT_EQ(legend.box.topRight(), QPointF(296, 4));
  EXPECT_TRUE(PlaceLegend({{"A very long group name", 0}}, size, QRectF(0, 0, 60, 60), {})
                  .box.isEmpty());
  EXPECT_TRUE(PlaceLegend({}, size, chart, {}).box.isEmpty());
}

}  // namespace
