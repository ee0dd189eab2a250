// The real pipeline process: ending a run at its time limit, by a cancel or by dropping the
// session ends every program the pipeline started, not only its shell.
#include <gtest/gtest.h>
#include <signal.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>
#include <functional>

#include "tests/workbench/test_support.h"
#include "workbench/core/errors.h"
#include "workbench/core/pipeline_process.h"
#include "workbench/core/run_driver.h"

using namespace brixview::core;

namespace {

// A process that has ended but was not reaped yet (a zombie) counts as ended.
bool IsRunning(qint64 pid) {
  // A process whose stat file cannot be opened has gone entirely and counts as not running.
  QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
  if (!stat.open(QIODevice::ReadOnly)) return false;
  const QByteArray text = stat.readAll();
  // The state letter follows the last ") ", which closes the command name; searching from the end
  // copes with a name that itself contains ") ". When it is absent, lastIndexOf gives -1, so state
  // is 1 and the check below rejects it.
  const qsizetype state = text.lastIndexOf(") ") + 2;
  return state >= 2 && state < text.size() && text[state] != 'Z';
}

// Checks every 10 ms until the process ends, or returns false once ms milliseconds have passed.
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

// Each script writes the pid to a .tmp file and renames it, so the test never reads a half-written
// pid. The second child ignores SIGTERM, so it only ends in time if the pipeline goes on to a
// signal it cannot ignore.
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

// Advancing the fake clock by 1000000 puts the run past its time limit, so the next Poll throws
// ERunFailed.
const Ending kEndings[] = {
    {"time limit",
     [](std::unique_ptr<RunSession>& session, FakeClock& clock) {
       clock.Advance(1000000);
       EXPECT_THROW(session->Poll(), ERunFailed);
     }},
    {"cancel", [](std::unique_ptr<RunSession>& session, FakeClock&) { session->Cancel(); }},
    {"session dropped", [](std::unique_ptr<RunSession>& session, FakeClock&) { session.reset(); }},
};

TEST(PipelineProcess, EndingARunEndsEveryProgramThePipelineStarted) {
  for (const Script& script : kScripts) {
    for (const Ending& ending : kEndings) {
      SCOPED_TRACE(std::string(script.what) + ", " + ending.what);
      ScratchDir dir;
      WriteBytes(dir.file("brixel.sh"), script.text);
      RunSettings settings;
      settings.workDir = dir.workDir();
      settings.runDir = dir.workDir();
      QProcessLauncher launcher;
      FakeClock clock;
      auto session = std::make_unique<RunSession>(*MakeTable({"1 2 3", "4 5 6", "7 8 1"}), settings,
                                                  launcher, clock);
      const QString pidFile = dir.file("child.pid");
      const QDeadlineTimer deadline(10000);
      while (!QFile::exists(pidFile) && !deadline.hasExpired()) ASSERT_FALSE(session->Poll(10));
      const qint64 child = ReadBytes(pidFile).trimmed().toLongLong();
      ASSERT_TRUE(IsRunning(child));

      ending.end(session, clock);
      EXPECT_TRUE(EndsWithin(child, 5000)) << "the pipeline's child " << child << " still runs";
      // Kills a survivor, so a failed case does not leave a sleep 300 running into the next one.
      if (IsRunning(child)) kill(static_cast<pid_t>(child), SIGKILL);
    }
  }
}

}  // namespace
