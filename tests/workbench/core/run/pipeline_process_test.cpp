// The real pipeline process: ending a run at its time limit, by a cancel or by dropping the
// session ends every program the pipeline started, not only its shell.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <functional>

#include "workbench/core/run/pipeline_process.h"
#include "tests/workbench/test_support.h"
#include "workbench/core/errors.h"
#include "workbench/core/run/run_driver.h"

using namespace brixview::core;

namespace {

// A process that has ended but was not reaped yet (a zombie) counts as ended.
bool IsRunning(qint64 pid) {
  QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
  if (!stat.open(QIODevice::ReadOnly)) return false;
  const QByteArray text = stat.readAll();
  const qsizetype state = text.lastIndexOf(") ") + 2;
  return state >= 2 && state < text.size() && text[state] != 'Z';
}

bool EndsWithin(qint64 pid, int ms) {
  const QDeadlineTimer deadline(ms);
  while (IsRunning(pid)) {
    if (deadline.hasExpired()) return false;
    QThread::msleep(10);
  }
  return true;
}

struct Script {
  const char* what;
  const char* text;  // writes the pid of a long-running child to $2/child.pid
};

const Script kScripts[] = {
    {"a child in the background",
     "sleep 300 &\necho $! > \"$2/child.pid.tmp\"\n"
     "mv \"$2/child.pid.tmp\" \"$2/child.pid\"\nwait\n"},
    {"a child that ignores SIGTERM",
     "(trap '' TERM; exec sleep 300) &\necho $! > \"$2/child.pid.tmp\"\n"
     "mv \"$2/child.pid.tmp\" \"$2/child.pid\"\nwait\n"},
};

struct Ending {
  const char* what;
  std::function<void(std::unique_ptr<RunSession>& session, FakeClock& clock)> end;
};

const Ending kEndings[] = {
    {"time limit",
     [](std::unique_ptr<RunSession>& session, FakeClock& clock) {
       clock.Advance(1000000);
       EXPECT_THROW(session->Poll(), ERunFailed);
     }},
    {"cancel", [](std::unique_ptr<RunSession>& session, FakeClock&) { session->Cancel(); }},
    {"session dropped", [](std::unique_ptr<RunSession>& session, FakeClock&) { session.reset(); }},
};

// Starts the script as a run's pipeline in dir and waits until it has written the pid of its
// long-running child.
std::unique_ptr<RunSession> StartRun(const ScratchDir& dir, const char* script,
                                     PipelineLauncher& launcher, const Clock& clock) {
  WriteBytes(dir.file("brixel.sh"), script);
  RunSettings settings;
  settings.workDir = dir.workDir();
  settings.runDir = dir.workDir();
  auto session = std::make_unique<RunSession>(*MakeTable({"1 2 3", "4 5 6", "7 8 1"}), settings,
                                              launcher, clock);
  const QDeadlineTimer deadline(10000);
  while (!QFile::exists(dir.file("child.pid")) && !deadline.hasExpired())
    EXPECT_FALSE(session->Poll(10));
  return session;
}

qint64 ChildOf(const ScratchDir& dir) {
  return ReadBytes(dir.file("child.pid")).trimmed().toLongLong();
}

void ExpectEnded(qint64 child) {
  EXPECT_TRUE(EndsWithin(child, 5000)) << "the pipeline's child " << child << " still runs";
  if (IsRunning(child)) kill(static_cast<pid_t>(child), SIGKILL);
}

TEST(PipelineProcess, EndingARunEndsEveryProgramThePipelineStarted) {
  for (const Script& script : kScripts) {
    for (const Ending& ending : kEndings) {
      SCOPED_TRACE(std::string(script.what) + ", " + ending.what);
      ScratchDir dir;
      QProcessLauncher launcher;
      FakeClock clock;
      auto session = StartRun(dir, script.text, launcher, clock);
      const qint64 child = ChildOf(dir);
      ASSERT_TRUE(IsRunning(child));
      ending.end(session, clock);
      ExpectEnded(child);
    }
  }
}

// The pipeline's process group does not get the terminal's Ctrl-C or a SIGTERM for the job, so
// a termination signal that ends the workbench is passed on to the running pipeline. The
// workbench is a child of the test that starts a run and receives the signal.
TEST(PipelineProcess, ASignalThatEndsTheWorkbenchEndsThePipeline) {
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    SCOPED_TRACE(signal);
    ScratchDir dir;
    const pid_t workbench = fork();
    ASSERT_GE(workbench, 0);
    if (workbench == 0) {
      QProcessLauncher launcher;
      FakeClock clock;
      auto session = StartRun(dir, kScripts[0].text, launcher, clock);
      raise(signal);
      _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(workbench, &status, 0), workbench);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << status;
    ExpectEnded(ChildOf(dir));
  }
}

// Cancel ends the run within 0.2 s at every stage the progress lines name, even when a program
// of the pipeline ignores SIGTERM, and leaves no program running and no output behind.
TEST(PipelineProcess, CancelEndsTheRunQuicklyAtEveryStage) {
  struct Stage {
    const char* lines;
    RunStage stage;
  };
  const Stage stages[] = {
      {"stage distances\\n", RunStage::Distances},
      {"stage distances\\nstage mapping\\npercent 30\\n", RunStage::Mapping},
      {"stage distances\\nstage mapping\\npercent 100\\nstage arrows\\n", RunStage::Arrows},
  };
  for (const Script& script : kScripts) {
    for (const Stage& stage : stages) {
      SCOPED_TRACE(std::string(script.what) + ", " + stage.lines);
      ScratchDir dir;
      QProcessLauncher launcher;
      FakeClock clock;
      const std::string text =
          std::string("printf '") + stage.lines + "' >>\"$2/__progress\"\n" + script.text;
      auto session = StartRun(dir, text.c_str(), launcher, clock);
      const qint64 child = ChildOf(dir);
      ASSERT_EQ(session->Progress().stage, stage.stage);
      QElapsedTimer cancel;
      cancel.start();
      session->Cancel();
      EXPECT_LT(cancel.elapsed(), 200);
      EXPECT_FALSE(IsRunning(child));
      for (const char* output : {"brixview.out", "brixview.out.tmp"})
        EXPECT_FALSE(QFile::exists(dir.file(output))) << output;
      if (IsRunning(child)) kill(static_cast<pid_t>(child), SIGKILL);
    }
  }
}

}  // namespace
