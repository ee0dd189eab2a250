// Helpers of the plot tests.
#include "tests/workbench/ui/plot_test_support.h"

#include <cstdlib>

#include "tests/workbench/test_support.h"

namespace brixview::ui {

core::Plot MakePlot(const QString& caption, const QList<int>& colors) {
  core::RunResult run;
  // The output is filled from the test data file, and the run's names are supplied below instead
  // of from a table. The five observation and three variable names match the file's five points
  // and three arrows.
  run.output = std::make_unique<core::TBrixelOutputFile>(QStringLiteral("brixview.out"));
  run.output->ReadOutput(core::TestData(QStringLiteral("pipeline.out")));
  run.colors = colors;
  run.input.observationNames = {"Ann", "Bob", "Cyd", "Dot", "Eve"};
  run.input.variableNames = {"Height", "Weight", "Age"};
  return {std::move(run), caption};
}

core::Plot MakePlot(const QList<QPointF>& points, const QList<int>& colors,
                    const QList<float>& angles) {
  core::RunResult run;
  run.output = std::make_unique<core::TBrixelOutputFile>(QStringLiteral("brixview.out"));
  core::TBrixelOutputFile& output = *run.output;
  output.PointCount = static_cast<int>(points.size());
  for (const QPointF& p : points) {
    output.PointX.append(static_cast<float>(p.x()));
    output.PointY.append(static_cast<float>(p.y()));
    // Names are numbered from 1, P1, P2 and so on, because the size is read after the append.
    run.input.observationNames.append(QStringLiteral("P%1").arg(output.PointX.size()));
  }
  output.GravityX = 50;
  output.GravityY = 50;
  // Each angle gives one variable. With correlation 1 every arrow reaches the full arrow radius
  // around the fixed gravity (50, 50).
  output.VariableCount = static_cast<int>(angles.size());
  output.Angles = angles;
  output.Correlations = QList<float>(angles.size(), 1.0f);
  for (qsizetype i = 0; i < angles.size(); ++i)
    run.input.variableNames.append(QStringLiteral("V%1").arg(i + 1));
  run.colors = colors;
  return {std::move(run), QStringLiteral("Plot 1 - made.tbl")};
}

bool ColorsNear(QColor actual, QColor expected, int tolerance) {
  // Alpha is ignored, and the tolerance is inclusive, so a difference of exactly 40 still counts
  // as near.
  return std::abs(actual.red() - expected.red()) <= tolerance &&
         std::abs(actual.green() - expected.green()) <= tolerance &&
         std::abs(actual.blue() - expected.blue()) <= tolerance;
}

qsizetype DifferentPixels(const QImage& actual, const QImage& expected, int tolerance) {
  // A size mismatch counts every pixel of actual, for example 14400 for a 120 by 120 image, so no
  // threshold can pass it.
  if (actual.size() != expected.size()) return qsizetype(actual.width()) * actual.height();
  qsizetype different = 0;
  for (int y = 0; y < actual.height(); ++y)
    for (int x = 0; x < actual.width(); ++x)
      if (!ColorsNear(actual.pixelColor(x, y), expected.pixelColor(x, y), tolerance)) ++different;
  return different;
}

}  // namespace brixview::ui
