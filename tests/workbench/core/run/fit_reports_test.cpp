// The map as CSV (layout, quoting, reading back), the text report's section of the worst-fitting
// observations, and a point's fit as text.
#include "workbench/core/run/fit_reports.h"

#include <gtest/gtest.h>

#include "tests/workbench/test_support.h"
#include "workbench/core/files/csv_table.h"
#include "workbench/core/plot/plot_export.h"
#include "workbench/core/run/reports.h"
#include "workbench/core/run/run_driver.h"

using namespace brixview::core;

namespace {

// Three observations whose names need quoting or are missing, two variables, and their fit.
RunResult Fixture(bool withFit = true) {
  RunResult run;
  run.output = std::make_unique<TBrixelOutputFile>("o.out");
  TBrixelOutputFile& output = *run.output;
  output.PointCount = 3;
  output.PointX = {12.5f, 0.0f, 100.0f};
  output.PointY = {80.0f, 33.33f, 7.25f};
  output.GravityX = 37.5f;
  output.GravityY = 40.15f;
  output.VariableCount = 2;
  output.Angles = {90.0f, 225.4567f};
  output.Correlations = {0.81234f, 0.5f};
  output.Alienation = 0.08317f;
  output.AverageCorrelation = 0.65617f;
  run.input.observationNames = {"Smith, J.", "", "say \"hi\""};
  run.input.variableNames = {"Income", "Age"};
  if (withFit) {
    auto fit = std::make_shared<MapFit>();
    fit->n = 3;
    fit->fit = {0.25, 0.000049, 0.123456};
    run.fit = fit;
  }
  return run;
}

TEST(MapCsv, LayoutAndQuoting) {
  const QStringList expected = {
      "kind,name,x,y,fit,angle,correlation",
      "observation,\"Smith, J.\",12.50,80.00,0.2500,,",
      "observation,2,0.00,33.33,0.0000,,",
      "observation,\"say \"\"hi\"\"\",100.00,7.25,0.1235,,",
      "variable,Income,0.0000,1.0000,,90.00,0.8123",
      "variable,Age,-0.7014,-0.7128,,225.46,0.5000",
  };
  EXPECT_EQ(MapCsvLines(Fixture()), expected);
}

TEST(MapCsv, UnknownFitLeavesItsFieldEmpty) {
  const QStringList lines = MapCsvLines(Fixture(false));
  EXPECT_EQ(lines[1], "observation,\"Smith, J.\",12.50,80.00,,,");
  EXPECT_EQ(lines[4], "variable,Income,0.0000,1.0000,,90.00,0.8123");
}

// The file written by the export reads back, field for field, with a CSV reader, names with
// commas, quotes and letters beyond ASCII included.
TEST(MapCsv, ReadsBackFieldForField) {
  ScratchDir dir;
  RunResult run = Fixture();
  run.input.observationNames[1] = QStringLiteral("Zürich\nNord");
  ExportMachineReadable(run, dir.file("t.tbl"));
  const QByteArray bytes = ReadBytes(dir.file("t.tbl.map.csv"));
  EXPECT_TRUE(bytes.startsWith("kind,name,x,y,fit,angle,correlation\r\nobservation,"));
  EXPECT_TRUE(bytes.endsWith("0.5000\r\n"));
  const CsvContent csv = ParseCsvText(QString::fromUtf8(bytes));
  EXPECT_EQ(csv.separator, u',');
  ASSERT_EQ(csv.table.lines.size(), 6);
  EXPECT_EQ(csv.table.lines[1],
            QStringList({"observation", "Smith, J.", "12.50", "80.00", "0.2500", "", ""}));
  EXPECT_EQ(csv.table.lines[2][1], QStringLiteral("Zürich\nNord"));
  EXPECT_EQ(csv.table.lines[3][1], "say \"hi\"");
  EXPECT_EQ(csv.table.lines[5],
            QStringList({"variable", "Age", "-0.7014", "-0.7128", "", "225.46", "0.5000"}));
}

// The section comes after the report, whose lines stay as they were: the worst five, worst
// first, equal fits in table order.
TEST(WorstFitReport, FollowsTheUnchangedReport) {
  RunResult run = Fixture();
  run.output->PointX = {1, 2, 3, 4, 5, 6, 7};
  run.output->PointY = {1, 2, 3, 4, 5, 6, 7};
  run.output->PointCount = 7;
  run.input.observationNames = {"a", "bb", "c", "", "e", "f", "g"};
  auto fit = std::make_shared<MapFit>();
  fit->n = 7;
  fit->fit = {0.1, 0.3, 0.05, 0.3, 0.2, 0.01, 0.15};
  run.fit = fit;
  const QStringList report =
      TextReport(*run.output, run.input.observationNames, run.input.variableNames);
  const QStringList whole = RunTextReport(run);
  ASSERT_EQ(whole.mid(0, report.size()), report);
  const QStringList expected = {
      "",
      "Worst Fitting Observations",
      "--------------------------",
      "        Fit",
      "bb   0.3000",
      "4    0.3000",
      "e    0.2000",
      "g    0.1500",
      "a    0.1000",
  };
  EXPECT_EQ(whole.mid(report.size()), expected);
}

TEST(WorstFitReport, AbsentWithoutAFit) {
  const RunResult run = Fixture(false);
  EXPECT_TRUE(WorstFitReport(run).isEmpty());
  EXPECT_EQ(RunTextReport(run),
            TextReport(*run.output, run.input.observationNames, run.input.variableNames));
}

TEST(FitText, ShowsTheFitOfAPoint) {
  const std::vector<double> fit = Fixture().fit->fit;
  EXPECT_EQ(FitText(fit, 0), "Fit 0.2500");
  EXPECT_EQ(FitText(fit, 2), "Fit 0.1235");
  EXPECT_EQ(FitText(fit, 3), "");
  EXPECT_EQ(FitText({}, 0), "");
}

}  // namespace
