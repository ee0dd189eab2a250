// Times the workbench's windows: brixview's start-up to a shown main window with an empty
// table (the program, run several times), and in one process: the same start-up, opening a
// 249 x 249 table file until it is painted, scrolling it a page at a time and editing cells.
// Runs on the display named by $DISPLAY, else offscreen. Usage: workbench_ui_bench [runs]
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <cstdio>
#include <random>

#include "workbench/core/settings_store.h"
#include "workbench/core/table/table_form.h"
#include "workbench/core/table/table_model.h"
#include "workbench/ui/dialog_prompter.h"
#include "workbench/ui/main_window.h"
#include "workbench/ui/table_window.h"

using namespace brixview;

namespace {

// No stored settings: the defaults, as on a first start.
class NoSettings : public core::SettingsStore {
 public:
  QVariant value(const QString&) const override { return {}; }
  void setValue(const QString&, const QVariant&) override {}
  bool sync() override { return true; }
};

struct Figures {
  double min = 0, median = 0, max = 0, mean = 0;
};

Figures Summarise(QList<double> ms) {
  std::sort(ms.begin(), ms.end());
  double sum = 0;
  for (double m : ms) sum += m;
  return {ms.first(), ms[ms.size() / 2], ms.last(), sum / static_cast<double>(ms.size())};
}

void Print(const char* what, const Figures& f) {
  std::printf("%-58s min %7.2f  median %7.2f  max %7.2f ms\n", what, f.min, f.median, f.max);
}

double Ms(const QElapsedTimer& clock) {
  return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

// Deterministic numbers, so every run times the same table.
void WriteTable(const QString& path, int lines, int variables) {
  std::mt19937 generator(12345);
  std::uniform_real_distribution<double> value(0.0, 100.0);
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return;
  QTextStream out(&file);
  for (int i = 0; i < lines; ++i) {
    for (int j = 0; j < variables; ++j) out << QString::number(value(generator), 'f', 2) << ' ';
    out << '\n';
  }
}

QList<double> ProgramStartUps(const QTemporaryDir& scratch, int runs) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("BRIXVIEW_WORKDIR", scratch.filePath("work"));
  environment.insert("XDG_CONFIG_HOME", scratch.filePath("config"));
  environment.insert("BRIXVIEW_EXIT_AFTER_START", "1");
  QList<double> ms;
  for (int i = 0; i < runs; ++i) {
    QProcess brixview;
    brixview.setProcessEnvironment(environment);
    QElapsedTimer clock;
    clock.start();
    brixview.start(QStringLiteral(BRIX_BIN_DIR "/brixview"), {});
    brixview.waitForFinished(-1);
    ms.append(Ms(clock));
    if (brixview.exitCode() != 0) std::printf("brixview failed: %s\n", brixview.readAllStandardError().constData());
  }
  return ms;
}

double StartUp(ui::MainWindow& window) {
  QElapsedTimer clock;
  clock.start();
  QEventLoop started;
  QObject::connect(&window, &ui::MainWindow::startUpFinished, &started, &QEventLoop::quit);
  window.show();
  started.exec();
  window.repaint();
  return Ms(clock);
}

double OpenAndPaint(ui::MainWindow& window, const QString& path) {
  QElapsedTimer clock;
  clock.start();
  ui::TableWindow* table = window.openTable(path);
  QCoreApplication::processEvents();
  table->view()->viewport()->repaint();
  return Ms(clock);
}

// One repaint per page, down the whole table and then across it.
QList<double> ScrollPages(ui::TableWindow& table) {
  QList<double> ms;
  for (QScrollBar* bar : {table.view()->verticalScrollBar(), table.view()->horizontalScrollBar()}) {
    for (int value = bar->minimum(); value <= bar->maximum(); value += bar->pageStep()) {
      QElapsedTimer clock;
      clock.start();
      bar->setValue(value);
      table.view()->viewport()->repaint();
      ms.append(Ms(clock));
    }
  }
  return ms;
}

// Finished edits of visible cells, every other one emptying a cell (which recomputes the
// extent over the whole grid), each followed by a repaint.
QList<double> Edits(ui::TableWindow& table) {
  QList<double> ms;
  core::TableModel& model = table.model();
  const QModelIndex topLeft = table.view()->indexAt(QPoint(1, 1));
  for (int i = 0; i < 200; ++i) {
    const QModelIndex cell = model.index(topLeft.row() + i % 10, topLeft.column() + i % 7);
    QElapsedTimer clock;
    clock.start();
    model.setData(cell, i % 2 ? QString() : QString::number(i));
    table.view()->viewport()->repaint();
    ms.append(Ms(clock));
  }
  return ms;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
  QTemporaryDir scratch;
  qputenv("BRIXVIEW_WORKDIR", QFile::encodeName(scratch.filePath("work")));
  WriteTable(scratch.filePath("big.tbl"), 249, 249);
  std::printf("platform %s, %d runs\n", qPrintable(QGuiApplication::platformName()), runs);

  Print("brixview start-up to a shown window with a table (process)",
        Summarise(ProgramStartUps(scratch, runs)));

  NoSettings settings;
  ui::DialogPrompter prompter;
  ui::MainWindow window(prompter, settings, QStringLiteral(BRIX_BIN_DIR));
  prompter.setParent(&window);
  std::printf("%-58s %7.2f ms\n", "start-up in process (first window)", StartUp(window));

  QList<double> opens;
  for (int i = 0; i < runs; ++i) {
    opens.append(OpenAndPaint(window, scratch.filePath("big.tbl")));
    if (i + 1 < runs) window.mdiArea()->closeActiveSubWindow();
  }
  Print("open a 249 x 249 table file and paint it", Summarise(opens));
  window.mdiArea()->currentSubWindow()->showMaximized();
  ui::TableWindow& table = *window.activeTable();
  Print("scroll a page and repaint (249 x 249)", Summarise(ScrollPages(table)));
  Print("edit a cell and repaint (249 x 249)", Summarise(Edits(table)));
  return 0;
}
