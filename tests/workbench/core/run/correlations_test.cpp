// Series statistics with missing values, and the correlations matrix of a table.
#include <gtest/gtest.h>

#include "tests/workbench/test_support.h"
#include "workbench/core/errors.h"
#include "workbench/core/run/input_file.h"
#include "workbench/core/run/time_series.h"
#include "workbench/core/run/workbench.h"

using namespace brixview::core;

namespace {

// Values are appended in order, missing ones included.
TTimeSeries Series(const QList<float>& values) {
  TTimeSeries series;
  for (float v : values) series.Append(v);
  return series;
}

constexpr float M = TTimeSeries::kMissing;

// For {2, M, 4, 6} the mean of the three present values is 4. The squared deviations are 4, 0 and
// 4, which sum to 8, and 8 divided by 3 − 1 gives a variance of 4 and a standard deviation of 2.
// SumOfProducts pairs the values by position and skips any pair with a missing side: 2·1 + 6·10 =
// 62.
TEST(Correlations, SeriesStatisticsSkipMissingValues) {
  const TTimeSeries x = Series({2, M, 4, 6});
  EXPECT_EQ(x.Count(), 3);
  EXPECT_EQ(x.Values().size(), 4);
  EXPECT_DOUBLE_EQ(static_cast<double>(x.Variance()), 4.0);
  EXPECT_DOUBLE_EQ(static_cast<double>(x.StandardDeviation()), 2.0);
  EXPECT_DOUBLE_EQ(static_cast<double>(x.SumOfProducts(Series({1, 1, M, 10}))), 62.0);
  // An empty series, or one holding only a missing value, yields M. A single value yields a
  // variance of 0.
  EXPECT_EQ(Series({}).Variance(), M);
  EXPECT_EQ(Series({M}).StandardDeviation(), M);
  EXPECT_EQ(Series({5}).Variance(), 0);
}

TEST(Correlations, EdgeCasesAndOrdinaryValues) {
  struct Case {
    const char* name;
    QList<float> x, y;
    float expected;
  };
  // For the "ordinary" case both means are 2.5. The products of deviations sum to 3 and each sum
  // of squares is 5, so 3 / 5 = 0.6. Two constant series give 1, and one constant series gives 0.
  const Case cases[] = {
      {"identical", {1, 2, 4}, {1, 2, 4}, 1},
      {"negated", {1, 2, 4}, {-1, -2, -4}, -1},
      {"both constant", {3, 3, 3}, {0.1f, 0.1f, 0.1f}, 1},
      {"one constant", {0.1f, 0.1f, 0.1f}, {1, 5, 2}, 0},
      {"empty", {}, {}, 999},
      {"ordinary", {1, 2, 3, 4}, {2, 1, 4, 3}, 0.6f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(Series(c.x).Correlation(Series(c.y)), c.expected, 1e-6);
  }
}

TEST(Correlations, MatrixWindowOfAnalysedVariables) {
  ScratchDir dir;
  Workbench workbench;
  workbench.SetWorkDir(dir.workDir());
  auto table = MakeTable({"n a b c d", "p 1 -1 5 2", "q 2 -2 5 1", "r 4 -4 5 3"});
  table->SetNameCol(1);
  table->SetNameRow(1);
  table->SetFileName("t.tbl");
  const auto matrix = workbench.CorrelationsMatrix(*table);
  // Each matrix is numbered in turn: the second call at the end gives NONAME2.
  EXPECT_EQ(matrix->FileName(), "NONAME1 - Correlations Matrix of Data - t.tbl");
  EXPECT_EQ(matrix->Tag(), TTableForm::kCorrelationsTag);
  EXPECT_EQ(matrix->ColCount(), 5);
  EXPECT_EQ(matrix->RowCount(), 7);
  EXPECT_EQ(matrix->Cell(0, 5), "");
  EXPECT_EQ(matrix->Cell(0, 6), "");
  EXPECT_EQ(matrix->Cell(3, 0), "c");
  EXPECT_EQ(matrix->Cell(0, 3), "c");
  // Columns a and b are exact negatives of each other. Column c is constant, so it gives 0 against
  // the others and 1 against itself. Column a {1,2,4} against d {2,1,3} gives 2/√(42/9·2) ≈ 0.65.
  const QStringList expected[] = {{"1.00", "-1.00", "0.00", "0.65"},
                                  {"-1.00", "1.00", "0.00", "-0.65"},
                                  {"0.00", "0.00", "1.00", "0.00"},
                                  {"0.65", "-0.65", "0.00", "1.00"}};
  // The matrix is symmetric, so indexing it as [q−1][p−1] checks the same values as [p−1][q−1].
  for (int p = 1; p <= 4; ++p)
    for (int q = 1; q <= 4; ++q) EXPECT_EQ(matrix->Cell(p, q), expected[q - 1][p - 1]) << p << q;
  EXPECT_EQ(matrix->LastRow(), 4);
  EXPECT_EQ(matrix->LastCol(), 4);
  EXPECT_TRUE(QFile::exists(workbench.RunDir() + "brixview.in"));
  EXPECT_EQ(workbench.CorrelationsMatrix(*table)->FileName().left(8), "NONAME2 ");
}

// The matrix runs no preprocessor, so the preprocessor's limit of 255 variables does not
// apply to it.
TEST(Correlations, MatrixOfMoreVariablesThanThePreprocessorTakes) {
  ScratchDir dir;
  Workbench workbench;
  workbench.SetWorkDir(dir.workDir());
  QString text;
  // In each row, the even columns hold −(i+1) and the odd ones hold +(i+1). So any two columns
  // correlate at 1 when their parity matches and at −1 otherwise. Columns 256 and 255 differ,
  // while 256 and 254 match.
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 256; ++j) text += QString::number((i + 1) * (j % 2 ? 1 : -1)) + u' ';
    text += u'\n';
  }
  TTableForm table;
  table.LoadFromText(text);
  const auto matrix = workbench.CorrelationsMatrix(table);
  EXPECT_EQ(matrix->LastCol(), 256);
  EXPECT_EQ(matrix->Cell(256, 255), "-1.00");
  EXPECT_EQ(matrix->Cell(256, 254), "1.00");
}

TEST(Correlations, MatrixNeedsValidCells) {
  ScratchDir dir;
  Workbench workbench;
  workbench.SetWorkDir(dir.workDir());
  // A table of two rows is refused, and a non-number cell raises EGridConvertError. Neither
  // failure leaves a window open.
  EXPECT_THROW(workbench.CorrelationsMatrix(*MakeTable({"1 2 3", "4 5 6"})), EBrixError);
  EXPECT_THROW(workbench.CorrelationsMatrix(*MakeTable({"1 2 3", "4 x 6", "7 8 9"})),
               EGridConvertError);
  EXPECT_EQ(workbench.WindowCount(), 0);
}

}  // namespace
