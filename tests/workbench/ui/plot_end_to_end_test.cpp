// With the real pipeline: Run in the main window opens a plot window whose points are those of
// the pipeline output, and brixview -fullbatch writes five files per table without any display.
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QSvgRenderer>

#include "tests/workbench/test_support.h"
#include "tests/workbench/ui/ui_test_support.h"
#include "workbench/core/plot/plot_export.h"
#include "workbench/core/plot/plot_layout.h"
#include "workbench/core/run/pipeline_process.h"
#include "workbench/ui/main_window.h"
#include "workbench/ui/plot_window.h"
#include "workbench/ui/table_window.h"

using namespace brixview;

namespace {

// BRIX_BIN_DIR comes from the build and names the directory holding brixview and the pipeline
// programs.
const QString kBin = QStringLiteral(BRIX_BIN_DIR);

// The rows of the coordinates table of a pipeline output, read apart from the workbench's
// reader: serial number, distance from the centroid, x, y.
QList<QList<double>> CoordinateRows(const QString& out) {
  // Everything before the "Plotted Coordinates" heading is dropped. After the three lines below
  // the heading are skipped, the first line without exactly four numbers, such as a blank one,
  // ends the table.
  QStringList lines = out.mid(out.indexOf(QStringLiteral("Plotted Coordinates"))).split(u'\n');
  lines = lines.mid(3);  // the heading, the axis numbers and the rule
  QList<QList<double>> rows;
  for (const QString& line : lines) {
    QList<double> row;
    for (const QString& field : line.simplified().split(u' ', Qt::SkipEmptyParts))
      row.append(field.toDouble());
    if (row.size() != 4) break;
    rows.append(row);
  }
  return rows;
}

// Runs a table through a workbench of its own, with real processes and no window. The work
// directory is set up before the table is created, loaded and run.
core::Plot RunExample(core::Workbench& workbench, const QString& table) {
  workbench.InitWorkDir(kBin);
  const auto form = workbench.CreateTableWindow(table);
  form->LoadFromFile();
  core::QProcessLauncher launcher;
  return workbench.Run(*form, launcher);
}

// Run through the main window, with the pipeline's programs of the build.
TEST(PlotEndToEnd, RunOpensAPlotWithThePointsOfTheOutput) {
  core::ScratchDir dir;
  core::MemorySettings settings;
  ui::FakePrompter prompter;
  ui::MainWindow window(prompter, settings, kBin);
  window.workbench().InitWorkDir(kBin);
  const QString table = QStringLiteral(BRIX_SOURCE_DIR "/examples/named/judge_ratings.tbl");
  ui::TableWindow* data = window.openTable(table);
  data->table().SetNameRow(1);
  data->table().SetNameCol(1);
  window.action(core::ActionId::Run)->trigger();
  // On failure, the shown errors are printed to explain it.
  ASSERT_TRUE(prompter.errors.isEmpty()) << prompter.errors.join(u'\n').toStdString();
  const ui::PlotWindow* plot = window.activePlot();
  ASSERT_NE(plot, nullptr);
  EXPECT_EQ(plot->windowTitle(), "Plot 1 - " + table);

  const QString out = QString::fromLatin1(core::ReadBytes(plot->plot().result.output->FileName));
  const QList<QList<double>> rows = CoordinateRows(out);
  const QList<core::PlotPoint>& points = plot->scene().Points();
  // judge_ratings has 43 observations. The plot's points must follow the output's coordinate rows
  // in the same order, with x and y in the third and fourth fields, to within 1e-4.
  ASSERT_EQ(rows.size(), 43);
  ASSERT_EQ(points.size(), 43);
  for (qsizetype i = 0; i < rows.size(); ++i) {
    EXPECT_NEAR(points[i].at.x(), rows[i][2], 1e-4) << i;
    EXPECT_NEAR(points[i].at.y(), rows[i][3], 1e-4) << i;
  }
  EXPECT_EQ(points[0].label, "AARONSON_L_H");
  // One arrow per variable: 12, the first being CONT.
  EXPECT_EQ(plot->scene().Arrows().size(), 12);
  EXPECT_EQ(plot->scene().Arrows()[0].label, "CONT");
}

// brixview with the arguments, in an environment without a display whose work directory and
// settings are in dir; ends within two minutes.
void RunBrixview(QProcess& brixview, const core::ScratchDir& dir, const QStringList& arguments) {
  // The work directory is made readable, writable and searchable by the owner only.
  QDir().mkdir(dir.file("work"));
  QFile::setPermissions(dir.file("work"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // Removing these display variables leaves brixview no display to use.
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
    environment.remove(name);
  environment.insert("BRIXVIEW_WORKDIR", dir.file("work"));
  // XDG_CONFIG_HOME points into the scratch directory, so the run's settings land there instead of
  // the user's.
  environment.insert("XDG_CONFIG_HOME", dir.path());
  brixview.setProcessEnvironment(environment);
  brixview.start(kBin + "/brixview", arguments);
  // waitForFinished takes milliseconds: 120000 is two minutes.
  ASSERT_TRUE(brixview.waitForFinished(120000));
}

TEST(PlotEndToEnd, FullBatchWritesFiveFilesPerTableWithoutADisplay) {
  core::ScratchDir dir;
  QDir().mkdir(dir.file("tables"));
  const QStringList names = {"stackloss.tbl", "trees.tbl"};
  for (const QString& name : names)
    core::WriteBytes(dir.file("tables/") + name, core::TestData(name));
  // A word among numbers makes this table fail while the other two succeed, giving an exit code of
  // 1 and a summary of 2 of 3.
  core::WriteBytes(dir.file("tables/bad.tbl"), "1 2 3\n4 x 6\n7 8 9\n");

  QProcess brixview;
  RunBrixview(brixview, dir, {"-fullbatch", dir.file("tables")});
  EXPECT_EQ(brixview.exitCode(), 1);  // bad.tbl failed
  const QString errors = QString::fromLocal8Bit(brixview.readAllStandardError());
  // The tables' messages only, each after its table's path.
  EXPECT_TRUE(errors.startsWith(dir.file("tables/bad.tbl") + ": ")) << errors.toStdString();
  EXPECT_EQ(brixview.readAllStandardOutput(),
            "Analysed 2 of 3 tables in " + dir.file("tables").toLocal8Bit() + ".\n");

  for (const QString& name : names) {
    const QString prefix = dir.file("tables/") + name;
    for (const char* extension : {".obs", ".var", ".coa", ".bmp", ".txt"})
      EXPECT_TRUE(QFile::exists(prefix + extension)) << name.toStdString() << extension;
    // Each BMP must have the size of a new plot.
    EXPECT_EQ(QImage(prefix + ".bmp", "BMP").size(), core::kNewPlotSize);
    // The same table run here gives the same report.
    core::Workbench workbench;
    // The same table is run again in this process. The batch .txt must equal that run's text
    // report, with each line ended by CRLF, including the last.
    const core::Plot plot = RunExample(workbench, prefix);
    EXPECT_EQ(core::ReadBytes(prefix + ".txt"),
              (core::RunTextReport(plot.result).join("\r\n") + "\r\n").toUtf8());
  }
  EXPECT_FALSE(QFile::exists(dir.file("tables/bad.tbl.bmp")));
}

TEST(PlotEndToEnd, FullBatchDrawsThePicturesAskedForAndRefusesWhatItDoesNotKnow) {
  core::ScratchDir dir;
  QDir().mkdir(dir.file("tables"));
  const QString prefix = dir.file("tables/trees.tbl");
  core::WriteBytes(prefix, core::TestData("trees.tbl"));
  QProcess brixview;
  // With -image svg,png, only those pictures are drawn: no .bmp is written, while the four data
  // and text files still are.
  RunBrixview(brixview, dir, {"-fullbatch", dir.file("tables"), "-image", "svg,png"});
  EXPECT_EQ(brixview.exitCode(), 0) << brixview.readAllStandardError().toStdString();
  EXPECT_EQ(QImage(prefix + ".png", "PNG").size(), core::kNewPlotSize);
  QSvgRenderer svg(prefix + ".svg");
  ASSERT_TRUE(svg.isValid());
  EXPECT_EQ(svg.viewBox().size(), core::kNewPlotSize);
  // trees.tbl has 31 observations, one circle each in the SVG.
  EXPECT_EQ(core::ReadBytes(prefix + ".svg").count("<circle"), 31) << "the points, as circles";
  for (const char* extension : {".txt", ".obs", ".var", ".coa"})
    EXPECT_TRUE(QFile::exists(prefix + extension)) << extension;
  EXPECT_FALSE(QFile::exists(prefix + ".bmp"));

  // The .obs file is removed first so that its absence after the refused run shows the run
  // analysed nothing.
  QFile::remove(prefix + ".obs");
  QProcess refused;
  RunBrixview(refused, dir, {"-fullbatch", dir.file("tables"), "-image", "svg,gif"});
  // An unknown format ends the run with exit code 2 and a usage message, before any table is read.
  EXPECT_EQ(refused.exitCode(), 2);
  const QString errors = QString::fromLocal8Bit(refused.readAllStandardError());
  EXPECT_TRUE(errors.startsWith("brixview: 'gif' is not a picture format.\nUsage: brixview"))
      << errors.toStdString();
  EXPECT_FALSE(QFile::exists(prefix + ".obs")) << "nothing is analysed";
}

}  // namespace
