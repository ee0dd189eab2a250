// Ten thousand observations, the most the workbench analyses, mapped through the core with the
// real pipeline: the binary matrix between the programs, the progress lines and a whole map.
// A long test (label "long").
#include <gtest/gtest.h>

#include <QFile>
#include <cmath>

#include "tests/workbench/test_support.h"
#include "workbench/core/run/input_file.h"
#include "workbench/core/run/output_file.h"
#include "workbench/core/run/pipeline_process.h"
#include "workbench/core/run/progress_lines.h"
#include "workbench/core/run/workbench.h"
#include "workbench/core/table/table_form.h"

using namespace brixview::core;

namespace {

// Points of a plane, a 100 x 100 grid shaken a little, described by four variables: the two
// coordinates, their sum and their difference.
QString PlaneTable(int n) {
  QString text;
  for (int i = 0; i < n; ++i) {
    const double x = i % 100 + 0.3 * std::sin(i * 1.7);
    const double y = i / 100 + 0.3 * std::cos(i * 2.3);
    text += QStringLiteral("%1 %2 %3 %4\n").arg(x).arg(y).arg(x + y).arg(x - y);
  }
  return text;
}

TEST(LargeRun, TenThousandObservationsAreMappedThroughTheCore) {
  ScratchDir dir;
  Workbench workbench;
  workbench.InitWorkDir(BRIX_BIN_DIR);
  // A machine busy with other tests may need far longer than the run alone.
  workbench.SetTimeLimitMs(15 * 60 * 1000);
  TTableForm table;
  table.LoadFromText(PlaneTable(kMaxInputObservations));
  QProcessLauncher launcher;
  const Plot plot = workbench.Run(table, launcher);
  EXPECT_TRUE(ReadBytes(workbench.RunDir() + "brixview.dsk").contains("FORMAT = 'BINARY';"));
  EXPECT_TRUE(ReadBytes(workbench.RunDir() + "__trel2").startsWith("BRXMAT1\n"));
  const RunProgress progress =
      ParseProgressLines(ReadBytes(workbench.RunDir() + kProgressFileName));
  EXPECT_EQ(progress.stage, RunStage::Arrows);
  EXPECT_TRUE(ReadBytes(workbench.RunDir() + kProgressFileName).contains("percent 100\n"));

  const TBrixelOutputFile& out = *plot.result.output;
  ASSERT_EQ(out.PointCount, kMaxInputObservations);
  EXPECT_EQ(out.VariableCount, 4);
  // A plane that four variables describe: its map fits it closely.
  EXPECT_LT(out.Alienation, 0.1);
  for (int i = 0; i < out.PointCount; ++i)
    ASSERT_TRUE(out.PointX[i] >= 0 && out.PointX[i] <= 100 && out.PointY[i] >= 0 &&
                out.PointY[i] <= 100)
        << i;
}

}  // namespace
