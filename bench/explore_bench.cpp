// Exploring a plot of 5,000 labelled points in an 800 x 800 view: finding the point under the
// mouse with the plot's spatial index, and 1,000 rows selected in the table window reaching the
// plot window (its selection, and then the layout that the next repaint draws, placed again
// only when a selected point's label had no place).
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/bench_support.h"
#include "workbench/core/plot/plot_hits.h"
#include "workbench/core/plot/plot_scene.h"
#include "workbench/core/table/table_form.h"
#include "workbench/ui/dialog_prompter.h"
#include "workbench/ui/plot_canvas.h"
#include "workbench/ui/plot_explorer.h"
#include "workbench/ui/plot_window.h"
#include "workbench/ui/selection_link.h"
#include "workbench/ui/table_window.h"

namespace {

using namespace brixview;

constexpr int kPoints = 5000;
constexpr QSize kView{800, 800};

// Points spread like a map's (0..100, denser in the middle), on table rows 1..5000.
core::Plot BigPlot() {
  bench::Values values(2026);
  core::RunResult run;
  run.output = std::make_unique<core::TBrixelOutputFile>(QStringLiteral("bench.out"));
  for (int i = 0; i < kPoints; ++i) {
    run.output->PointX.append(static_cast<float>(50 + 50 * (values.next() - values.next())));
    run.output->PointY.append(static_cast<float>(50 + 50 * (values.next() - values.next())));
    run.input.observationNames.append(QStringLiteral("OBS_%1").arg(i));
    run.input.rows.append(i + 1);
  }
  run.output->PointCount = kPoints;
  run.output->GravityX = run.output->GravityY = 50;
  return {std::move(run), QStringLiteral("Plot 1 - bench")};
}

std::unique_ptr<core::TTableForm> BigTable() {
  auto table = std::make_unique<core::TTableForm>();
  table->SetRowCount(kPoints + 3);
  table->SetColCount(5);
  for (int row = 1; row <= kPoints; ++row)
    for (int col = 1; col <= 3; ++col) table->SetCell(col, row, QString::number(row % 97));
  table->RecalcExtent();
  return table;
}

void BM_HitTest(benchmark::State& state) {
  ui::DialogPrompter prompter;
  ui::PlotWindow plot(BigPlot(), {10, 30, true}, prompter);
  plot.resize(kView);
  plot.canvas()->resize(kView);
  const core::PlotHits& hits = plot.canvas()->hits();
  bench::Values values(7);
  int found = 0;
  for (auto _ : state) {
    const QPointF at(values.next() * kView.width(), values.next() * kView.height());
    found += hits.PointAt(at).has_value();
  }
  state.counters["found"] = found;
}
BENCHMARK(BM_HitTest)->Unit(benchmark::kMicrosecond);

// Every other row of the first 2,000: 1,000 rows in 1,000 ranges, the hardest selection to
// hand over.
QList<int> ScatteredRows() {
  QList<int> rows;
  for (int row = 1; row <= 2000; row += 2) rows.append(row);
  return rows;
}

void BM_SelectRows(benchmark::State& state) {
  ui::DialogPrompter prompter;
  ui::TableWindow table(BigTable(), prompter);
  ui::PlotWindow plot(BigPlot(), {10, 30, true}, prompter);
  plot.resize(kView);
  plot.canvas()->resize(kView);
  ui::LinkSelection(&table, &plot);
  const QList<int> rows = ScatteredRows();
  const bool relayout = state.range(0) != 0;
  // The plot as a shown window has it: laid out once.
  plot.canvas()->plotLayout();
  for (auto _ : state) {
    table.selectRows(rows);
    if (relayout) benchmark::DoNotOptimize(plot.canvas()->plotLayout());
    state.PauseTiming();
    table.selectRows({});
    if (relayout) plot.canvas()->plotLayout();
    state.ResumeTiming();
  }
  state.counters["selected"] = static_cast<double>(plot.scene().Selection().Points().size());
}
BENCHMARK(BM_SelectRows)->Arg(0)->Arg(1)->ArgNames({"layout"})->Unit(benchmark::kMillisecond);

}  // namespace
