// Export files and the text report, character by character.
#include <gtest/gtest.h>

#include "workbench/core/run/reports.h"
#include "tests/workbench/test_support.h"
#include "workbench/core/run/output_file.h"
#include "workbench/core/run/run_driver.h"

using namespace brixview::core;

namespace {

// Two points and two variables whose values sit on rounding edges. The angles 270.5 and 45.5 print
// as 270 and 46, so halves go to the even neighbour. The alienation 0.08317 prints as 0.0832 in
// the export.
TBrixelOutputFile TwoPoints() {
  TBrixelOutputFile output("o.out");
  output.PointCount = 2;
  output.PointX = {12.5f, 3.25f};
  output.PointY = {80.0f, -7.125f};
  output.GravityX = 50;
  output.GravityY = 50;
  output.VariableCount = 2;
  output.Angles = {270.5f, 45.5f};
  output.Correlations = {0.81234f, 0.8f};
  output.Alienation = 0.08317f;
  output.AverageCorrelation = 0.80617f;
  return output;
}

// The observations export adds the centre of gravity as a last row after the points, each number
// right-aligned in ten characters with four decimals. The variables export gives each angle as a
// whole number and each correlation with three decimals.
TEST(Reports, ExportLayouts) {
  const TBrixelOutputFile output = TwoPoints();
  EXPECT_EQ(
      ObservationsReport(output),
      QStringList({"   12.5000    80.0000", "    3.2500    -7.1250", "   50.0000    50.0000"}));
  EXPECT_EQ(VariablesReport(output), QStringList({" 270       0.812", "  46       0.800"}));
  EXPECT_EQ(AlienationReport(output), QStringList({"0.0832"}));
}

// Each suffix is appended to the whole prefix, its .tbl extension included, and every line ends in
// CR LF.
TEST(Reports, ExportWritesCrLfFilesWithThePrefix) {
  ScratchDir dir;
  const QString prefix = dir.file("plot.tbl");
  RunResult run;
  run.output = std::make_unique<TBrixelOutputFile>(TwoPoints());
  ExportMachineReadable(run, prefix);
  EXPECT_EQ(ReadBytes(prefix + ".obs"),
            "   12.5000    80.0000\r\n    3.2500    -7.1250\r\n   50.0000    50.0000\r\n");
  EXPECT_EQ(ReadBytes(prefix + ".var"), " 270       0.812\r\n  46       0.800\r\n");
  EXPECT_EQ(ReadBytes(prefix + ".coa"), "0.0832\r\n");
  EXPECT_TRUE(ReadBytes(prefix + ".map.csv").startsWith("kind,name,x,y,fit,angle,correlation\r\n"));
}

TEST(Reports, TextReportLayout) {
  TBrixelOutputFile output = TwoPoints();
  output.PointX = {12.5f, -3.0f};
  output.PointY = {6.75f, 100.0f};
  output.Angles = {45.5f, 300.0f};
  output.Correlations = {0.8f, 0.123f};
  const QStringList lines = TextReport(output, {"A", "Bb"}, {"Income", "Age"});
  const QStringList expected = {
      "Observations Map",
      "------------------",
      "Coefficient of Alienation: 0.083",
      "Center of Gravity: (50.00,50.00)",
      "        X      Y",
      "A     12.50   6.75",
      "Bb    -3.00  100.00",
      "",
      "Variables Map",
      "-------------",
      "Average of Correlations: 0.806",
      "         Degree  Correlation",
      "Income      46      0.80",
      "Age        300      0.12",
  };
  EXPECT_EQ(lines, expected);
}

// A single name for two points leaves the second row's name blank, and "%1" is printed as it
// stands. With no variable names, the header loses the name column's width. Here -7.125 prints as
// -7.13, where the export showed -7.1250.
TEST(Reports, TextReportSurvivesMissingAndPercentNames) {
  const QStringList lines = TextReport(TwoPoints(), {"%1"}, {});
  EXPECT_EQ(lines[5], "%1    12.50  80.00");
  EXPECT_EQ(lines[6], "       3.25  -7.13");
  EXPECT_EQ(lines[11], "    Degree  Correlation");
  EXPECT_EQ(lines[12], "      270      0.81");
}

}  // namespace
