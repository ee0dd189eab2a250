// The progress lines of a run: what they say, the dialog's text, and the time left as the file
// grows under a watch.
#include <gtest/gtest.h>

#include <QFile>

#include "tests/workbench/test_support.h"
#include "workbench/core/run/progress_lines.h"

using namespace brixview::core;

namespace {

TEST(ProgressLines, TheLastStageAndItsLastPercentageCount) {
  struct Case {
    const char* text;
    RunStage stage;
    int percent;
  };
  const Case cases[] = {
      {"", RunStage::Starting, -1},
      {"stage distances\n", RunStage::Distances, -1},
      {"stage distances\nstage mapping\n", RunStage::Mapping, -1},
      {"stage distances\nstage mapping\npercent 10\npercent 37\n", RunStage::Mapping, 37},
      // A line still being written counts only once it is complete.
      {"stage mapping\npercent 37\npercent 4", RunStage::Mapping, 37},
      {"stage mapping\nstage arr", RunStage::Mapping, -1},
      {"stage mapping\npercent 100\nstage arrows\n", RunStage::Arrows, -1},
      // Percentages belong to the mapping; nonsense and unknown stages count for nothing.
      {"percent 50\nstage distances\npercent 50\n", RunStage::Distances, -1},
      {"stage mapping\npercent 140\npercent -1\npercent x\npercent\n", RunStage::Mapping, -1},
      {"stage mapping\npercent 20\nstage bogus\nhello there\n\n", RunStage::Mapping, 20},
      {"stage mapping\r\npercent 20\r\n", RunStage::Mapping, 20},
  };
  for (const Case& c : cases) {
    const RunProgress progress = ParseProgressLines(c.text);
    EXPECT_EQ(progress.stage, c.stage) << c.text;
    EXPECT_EQ(progress.percent, c.percent) << c.text;
  }
}

TEST(ProgressLines, LabelNamesTheStageAndWhileMappingTheShareAndTimeLeft) {
  struct Case {
    RunProgress progress;
    QString label;
  };
  const Case cases[] = {
      {{RunStage::Starting, -1, -1}, "Analysing t.tbl..."},
      {{RunStage::Distances, -1, -1},
       "Analysing t.tbl:\nstandardising the variables and computing the distances..."},
      {{RunStage::Mapping, -1, -1}, "Analysing t.tbl:\nmapping the observations..."},
      {{RunStage::Mapping, 10, -1}, "Analysing t.tbl:\nmapping the observations... 10%"},
      {{RunStage::Mapping, 40, 12001},
       "Analysing t.tbl:\nmapping the observations... 40%, about 13 s left"},
      {{RunStage::Mapping, 20, 95000},
       "Analysing t.tbl:\nmapping the observations... 20%, about 1 min 35 s left"},
      {{RunStage::Arrows, -1, -1}, "Analysing t.tbl:\ndrawing the arrows of the variables..."},
  };
  for (const Case& c : cases) EXPECT_EQ(ProgressLabel("t.tbl", c.progress), c.label);
}

// The time left follows the mapping's pace since its stage was first seen; it is told once a
// telling share is done, and not before the file exists.
TEST(ProgressLines, WatchReckonsTheTimeLeftFromTheMappingsPace) {
  ScratchDir dir;
  FakeClock clock;
  const QString path = dir.file("__progress");
  ProgressWatch watch(path, clock);
  EXPECT_EQ(watch.Look().stage, RunStage::Starting);
  const auto append = [&](const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write(bytes);
  };
  append("stage distances\n");
  clock.Advance(5000);
  EXPECT_EQ(watch.Look().stage, RunStage::Distances);
  append("stage mapping\npercent 10\n");
  RunProgress progress = watch.Look();
  EXPECT_EQ(progress.percent, 10);
  EXPECT_EQ(progress.msLeft, -1);
  clock.Advance(4000);
  append("percent 25\nperc");
  progress = watch.Look();
  EXPECT_EQ(progress.percent, 25);
  EXPECT_EQ(progress.msLeft, 12000);  // a quarter in 4 s: three quarters in 12 s
  clock.Advance(4000);
  append("ent 50\n");
  progress = watch.Look();
  EXPECT_EQ(progress.percent, 50);
  EXPECT_EQ(progress.msLeft, 8000);
  append("percent 100\nstage arrows\n");
  progress = watch.Look();
  EXPECT_EQ(progress.stage, RunStage::Arrows);
  EXPECT_EQ(progress.msLeft, -1);
}

}  // namespace
