// The Run command's wait: a quick run gives its plot, Cancel ends the pipeline and counts no
// plot, a second Run during a run is refused, and failures come out as the run's errors.
#include <gtest/gtest.h>

#include <vector>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProgressDialog>
#include <QTimer>
#include <QWidget>

#include "tests/workbench/test_support.h"
#include "workbench/core/errors.h"
#include "workbench/ui/run_progress.h"

using namespace brixview;
using namespace brixview::core;

namespace {

class RunProgressTest : public testing::Test {
 protected:
  // The workbench's work folder is in the scratch folder, where the input and progress files are
  // looked for below.
  RunProgressTest() {
    workbench.SetWorkDir(dir.workDir());
    // Gives the captions ("Plot 1 - judges.tbl") and the dialog label their table name.
    table->SetFileName(QStringLiteral("judges.tbl"));
  }
  std::optional<Plot> Run() {
    return ui::RunWithProgress(&window, workbench, *table, launcher, clock);
  }

  ScratchDir dir;
  Workbench workbench;
  FakeLauncher launcher;
  FakeClock clock;
  QWidget window;
  std::unique_ptr<TTableForm> table = MakeTable({"1 2 3", "4 5 6", "7 8 1"});
};

TEST_F(RunProgressTest, AQuickRunGivesItsPlot) {
  const std::optional<Plot> plot = Run();
  ASSERT_TRUE(plot.has_value());
  EXPECT_EQ(plot->caption, "Plot 1 - judges.tbl");
  EXPECT_EQ(plot->result.output->PointCount, 5);
  // No run is marked as going once RunWithProgress has returned.
  EXPECT_FALSE(ui::RunInProgress());
}

TEST_F(RunProgressTest, CancelEndsThePipelineAndASecondRunIsRefusedMeanwhile) {
  launcher.behaviour = FakeLauncher::Behaviour::Hang;
  bool refused = false;
  // Fires 50 ms into the hanging run, inside the wait of the first Run; the second Run must return
  // no plot without starting the launcher, so starts stays 1.
  QTimer::singleShot(50, [&] {
    refused = ui::RunInProgress() && !Run().has_value();
    // Cancelling must kill the hanging pipeline.
    window.findChild<QProgressDialog*>()->cancel();
  });
  EXPECT_FALSE(Run().has_value());
  EXPECT_TRUE(refused);
  EXPECT_EQ(launcher.starts, 1);
  EXPECT_TRUE(launcher.killed);
  // A cancelled run adds no plot to the workbench.
  EXPECT_EQ(workbench.PlotCount(), 0);
  EXPECT_FALSE(ui::RunInProgress());
}

TEST_F(RunProgressTest, TheDialogShowsOnlyWhenTheRunTakesLonger) {
  launcher.behaviour = FakeLauncher::Behaviour::Hang;
  bool shownEarly = true;
  bool shownLater = false;
  // The dialog exists from the start but is hidden until kProgressDelayMs; it is looked at halfway
  // there and 300 ms past it.
  QTimer::singleShot(ui::kProgressDelayMs / 2,
                     [&] { shownEarly = window.findChild<QProgressDialog*>()->isVisible(); });
  QTimer::singleShot(ui::kProgressDelayMs + 300, [&] {
    auto* progress = window.findChild<QProgressDialog*>();
    shownLater = progress->isVisible();
    progress->cancel();
  });
  EXPECT_FALSE(Run().has_value());
  EXPECT_FALSE(shownEarly);
  EXPECT_TRUE(shownLater);
}

TEST_F(RunProgressTest, FailuresComeOutAsTheRunsErrors) {
  launcher.behaviour = FakeLauncher::Behaviour::EndWithoutOutput;
  // A pipeline that ends without output throws ERunFailed, and the run is no longer marked as
  // going afterwards.
  EXPECT_THROW(Run(), ERunFailed);
  EXPECT_FALSE(ui::RunInProgress());
  const std::unique_ptr<TTableForm> small = MakeTable({"1 2", "3 4"});
  // A 2 by 2 table is refused with an EBrixError and makes no plot either.
  EXPECT_THROW(ui::RunWithProgress(&window, workbench, *small, launcher, clock), EBrixError);
  EXPECT_EQ(workbench.PlotCount(), 0);
}

// The dialog follows the run's progress lines: each stage in its label, and while mapping the
// share done on a bar from 0 to 100; the mapping's end does not close it before the arrows.
TEST_F(RunProgressTest, TheDialogShowsTheStageAndTheMappingsShare) {
  launcher.behaviour = FakeLauncher::Behaviour::Hang;
  // Appends lines to __progress next to the run's brixview.in, found anywhere under the scratch
  // folder.
  const auto append = [&](const QByteArray& lines) {
    QDirIterator input(dir.path(), {QStringLiteral("brixview.in")}, QDir::Files,
                       QDirIterator::Subdirectories);
    ASSERT_TRUE(input.hasNext());
    QFile file(QFileInfo(input.next()).dir().filePath(QStringLiteral("__progress")));
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write(lines);
  };
  struct Seen {
    QString label;
    int maximum = -1, value = -1;
    bool visible = false;
  };
  std::vector<Seen> seen;
  const auto look = [&] {
    auto* progress = window.findChild<QProgressDialog*>();
    seen.push_back({progress->labelText(), progress->maximum(), progress->value(),
                    progress->isVisible()});
  };
  // 200 ms past the delay, so the dialog is visible at the first look.
  const int shown = ui::kProgressDelayMs + 200;
  // The first stage arrives before the dialog shows; its label must already be set when it
  // appears.
  QTimer::singleShot(50, [&] { append("stage distances\n"); });
  QTimer::singleShot(shown, [&] {
    look();
    append("stage mapping\npercent 40\n");
  });
  QTimer::singleShot(shown + 150, [&] {
    look();
    append("percent 100\nstage arrows\n");
  });
  QTimer::singleShot(shown + 300, [&] {
    look();
    window.findChild<QProgressDialog*>()->cancel();
  });
  EXPECT_FALSE(Run().has_value());
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0].label,
            "Analysing judges.tbl:\nstandardising the variables and computing the distances...");
  // Maximum 0 makes a QProgressDialog a busy indicator with no share.
  EXPECT_EQ(seen[0].maximum, 0);
  EXPECT_EQ(seen[1].label, "Analysing judges.tbl:\nmapping the observations... 40%");
  EXPECT_EQ(seen[1].maximum, 100);
  EXPECT_EQ(seen[1].value, 40);
  EXPECT_EQ(seen[2].label, "Analysing judges.tbl:\ndrawing the arrows of the variables...");
  // After percent 100 and the arrows stage the bar is busy again and the dialog still open.
  EXPECT_EQ(seen[2].maximum, 0);
  for (const Seen& s : seen) EXPECT_TRUE(s.visible) << s.label.toStdString();
}

}  // namespace
