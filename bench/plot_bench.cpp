// Drawing a plot of 200 labelled points in a 600 x 600 view and of 5,000 in a 1,000 x 1,000
// view, each with 30 labelled arrows, as a repaint does it: the layout with its label places,
// the painting, and both together; and
// the Run command of the main window on a 200 x 30 table with the real pipeline, up to the
// painted plot window.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QCoreApplication>
#include <QEventLoop>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QTemporaryDir>

#include "bench/bench_support.h"
#include "workbench/core/plot/plot_scene.h"
#include "workbench/core/settings_store.h"
#include "workbench/ui/dialog_prompter.h"
#include "workbench/ui/main_window.h"
#include "workbench/ui/plot_paint.h"
#include "workbench/ui/plot_window.h"
#include "workbench/ui/table_window.h"

namespace {

using namespace brixview;

// Points spread like a map's (0..100, denser in the middle), names of 6 to 13 characters,
// arrows all round the centre of gravity.
core::PlotScene BigScene(int points) {
  bench::Values values(2024);
  core::TBrixelOutputFile output(QStringLiteral("bench.out"));
  QStringList observations;
  QStringList variables;
  for (int i = 0; i < points; ++i) {
    output.PointX.append(static_cast<float>(50 + 50 * (values.next() - values.next())));
    output.PointY.append(static_cast<float>(50 + 50 * (values.next() - values.next())));
    observations.append(QStringLiteral("OBS_%1_%2").arg(i).arg(QString(i % 5, u'X')));
  }
  for (int j = 0; j < 30; ++j) {
    output.Angles.append(static_cast<float>(360 * values.next()));
    output.Correlations.append(static_cast<float>(0.3 + 0.7 * values.next()));
    variables.append(QStringLiteral("VAR%1").arg(j));
  }
  output.PointCount = points;
  output.VariableCount = 30;
  output.GravityX = 50;
  output.GravityY = 50;
  return core::PlotScene(output, {}, observations, variables, {});
}

// The scene of state.range(0) points in a square view of state.range(1) pixels.
struct Bench {
  explicit Bench(const benchmark::State& state)
      : scene(BigScene(static_cast<int>(state.range(0)))),
        view(static_cast<double>(state.range(1)), static_cast<double>(state.range(1))) {}
  core::PlotScene scene;
  QSizeF view;
  ui::PlotStyle style = ui::InPixels(ui::DefaultPlotStyle());
};

void Sizes(benchmark::internal::Benchmark* b) {
  b->Args({200, 600})->Args({5000, 1000})->Unit(benchmark::kMillisecond);
}

void BM_Layout(benchmark::State& state) {
  const Bench bench(state);
  for (auto _ : state) benchmark::DoNotOptimize(ui::LayoutFor(bench.scene, bench.style, bench.view));
}
BENCHMARK(BM_Layout)->Apply(Sizes);

void BM_PaintLayout(benchmark::State& state) {
  const Bench bench(state);
  const core::PlotLayout layout = ui::LayoutFor(bench.scene, bench.style, bench.view);
  QImage image(bench.view.toSize(), QImage::Format_RGB32);
  for (auto _ : state) {
    QPainter painter(&image);
    ui::PaintLayout(painter, layout, bench.scene, bench.style);
  }
}
BENCHMARK(BM_PaintLayout)->Apply(Sizes);

void BM_Repaint(benchmark::State& state) {
  const Bench bench(state);
  QImage image(bench.view.toSize(), QImage::Format_RGB32);
  for (auto _ : state) {
    QPainter painter(&image);
    ui::PaintPlot(painter, bench.scene, ui::DefaultPlotStyle(), bench.view);
  }
}
BENCHMARK(BM_Repaint)->Apply(Sizes);

// A table of 200 observations and 30 variables, numbers only.
QString BigTable() {
  bench::Values values(7);
  QString text;
  for (int i = 0; i < 200; ++i) {
    for (int j = 0; j < 30; ++j) text += QString::number(100 * values.next(), 'f', 2) + u' ';
    text += u'\n';
  }
  return text;
}

// No stored settings: the defaults, as on a first start.
class NoSettings : public core::SettingsStore {
 public:
  QVariant value(const QString&) const override { return {}; }
  void setValue(const QString&, const QVariant&) override {}
  bool sync() override { return true; }
};

// The real dialogs, but errors go to standard error instead of a box that would wait.
class ReportingPrompter : public ui::DialogPrompter {
 public:
  void showError(const QString& message) override { errors.append(message); }
  void showDetailedError(const QString& message, const QString& detail) override {
    errors.append(message + u'\n' + detail);
  }
  QStringList errors;
};

// The Run command of a shown main window on the table, up to its plot window painted on the
// screen; each plot window is closed again before the next run.
void BM_RunToPaintedPlot(benchmark::State& state) {
  QTemporaryDir work;
  qputenv("BRIXVIEW_WORKDIR", work.path().toLocal8Bit());
  NoSettings settings;
  ReportingPrompter prompter;
  ui::MainWindow window(prompter, settings, QStringLiteral(BRIX_BIN_DIR));
  prompter.setParent(&window);
  window.resize(1000, 800);
  window.show();
  // The start-up sets up the work directory, then opens an empty table.
  QEventLoop started;
  QObject::connect(&window, &ui::MainWindow::startUpFinished, &started, &QEventLoop::quit);
  started.exec();
  auto table = window.workbench().CreateTableWindow(QStringLiteral("big.tbl"));
  table->LoadFromText(BigTable());
  QMdiSubWindow* tableWindow = window.addChild(new ui::TableWindow(std::move(table), prompter));
  QCoreApplication::processEvents();
  for (auto _ : state) {
    window.action(core::ActionId::Run)->trigger();
    ui::PlotWindow* plot = window.activePlot();
    if (!plot) {
      const std::string why = "the run opened no plot: " + prompter.errors.join(u'\n').toStdString();
      state.SkipWithError(why.c_str());
      break;
    }
    plot->repaint();
    state.PauseTiming();
    window.mdiArea()->closeActiveSubWindow();
    window.mdiArea()->setActiveSubWindow(tableWindow);
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_RunToPaintedPlot)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
