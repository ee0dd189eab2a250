// The fit of a map of 2,000 observations (2 M pairs) to its dissimilarities: the rank images
// and every observation's coefficient; the fit diagram made from it, painted into a new
// window's size, and both together as opening the window does.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "bench/bench_support.h"
#include "workbench/core/plot/fit_diagram.h"
#include "workbench/core/run/map_fit.h"
#include "workbench/ui/fit_diagram_paint.h"
#include "workbench/ui/fit_diagram_window.h"

namespace {

using namespace brixview;

constexpr int kObservations = 2000;

struct Input {
  std::vector<double> x, y;
  std::vector<float> dissimilarity;
};

// A map with two decimals like the engine's, and dissimilarities that follow its distances
// with noise and four decimals like the preprocessor's.
const Input& MapInput() {
  static const Input input = [] {
    bench::Values values(2026);
    Input made;
    for (int i = 0; i < kObservations; ++i) {
      made.x.push_back(std::round(10000 * values.next()) / 100);
      made.y.push_back(std::round(10000 * values.next()) / 100);
    }
    for (int i = 0; i < kObservations; ++i)
      for (int j = i + 1; j < kObservations; ++j) {
        const double d = std::hypot(made.x[i] - made.x[j], made.y[i] - made.y[j]) / 10;
        made.dissimilarity.push_back(float(std::round((d + 3 * values.next()) * 1e4) / 1e4));
      }
    return made;
  }();
  return input;
}

const core::MapFit& Fit() {
  static const core::MapFit fit =
      core::FitMap(MapInput().x, MapInput().y, MapInput().dissimilarity);
  return fit;
}

void BM_FitMap(benchmark::State& state) {
  const Input& input = MapInput();
  for (auto _ : state)
    benchmark::DoNotOptimize(core::FitMap(input.x, input.y, input.dissimilarity));
}
BENCHMARK(BM_FitMap)->Unit(benchmark::kMillisecond);

void BM_MakeFitDiagram(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(core::MakeFitDiagram(Fit()));
}
BENCHMARK(BM_MakeFitDiagram)->Unit(benchmark::kMillisecond);

void BM_PaintFitDiagram(benchmark::State& state) {
  const core::FitDiagram diagram = core::MakeFitDiagram(Fit());
  QImage image(ui::FitDiagramWindow::kInitialSize, QImage::Format_RGB32);
  for (auto _ : state) {
    QPainter painter(&image);
    ui::PaintFitDiagram(painter, diagram, image.size());
  }
}
BENCHMARK(BM_PaintFitDiagram)->Unit(benchmark::kMillisecond);

// What the Fit Diagram command costs before the window shows: the diagram made and painted.
void BM_OpenFitDiagram(benchmark::State& state) {
  QImage image(ui::FitDiagramWindow::kInitialSize, QImage::Format_RGB32);
  for (auto _ : state) {
    const core::FitDiagram diagram = core::MakeFitDiagram(Fit());
    QPainter painter(&image);
    ui::PaintFitDiagram(painter, diagram, image.size());
  }
}
BENCHMARK(BM_OpenFitDiagram)->Unit(benchmark::kMillisecond);

}  // namespace
