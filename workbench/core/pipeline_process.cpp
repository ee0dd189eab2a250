// Starting the pipeline script as a separate process, behind an interface that tests fake.
#include "workbench/core/pipeline_process.h"

#include <signal.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QProcess>
#include <cerrno>

#include "workbench/core/errors.h"

namespace brixview::core {

namespace {

// How long the pipeline's programs get to end after SIGTERM before SIGKILL follows.
constexpr int kTerminateGraceMs = 300;

class QtPipelineProcess : public PipelineProcess {
 public:
  QtPipelineProcess() {
    process_.setStandardInputFile(QProcess::nullDevice());
    // The pipeline gets a process group of its own (its id is the shell's pid), so that ending
    // a run reaches every program the script started, not only the shell.
    process_.setChildProcessModifier([] { setpgid(0, 0); });
  }
  ~QtPipelineProcess() override {
    if (process_.state() != QProcess::NotRunning) Kill();
  }

  void Start(const QString& program, const QStringList& arguments, const QString& workDir) {
    process_.setWorkingDirectory(workDir);
    process_.setProcessChannelMode(QProcess::SeparateChannels);
    process_.setStandardOutputFile(QProcess::nullDevice());
    process_.start(program, arguments);
    if (!process_.waitForStarted())
      throw EBrixError(QStringLiteral("Cannot start %1: %2").arg(program, process_.errorString()));
    group_ = static_cast<pid_t>(process_.processId());
  }

  bool WaitForFinished(int ms) override {
    return process_.state() == QProcess::NotRunning || process_.waitForFinished(ms);
  }

  // SIGTERM to the whole group (the script removes its partial output), then SIGKILL to
  // whatever of the group is left after the grace time.
  void Kill() override {
    if (group_ <= 0) return;
    ::kill(-group_, SIGTERM);
    if (!WaitForGroupEnd(kTerminateGraceMs)) ::kill(-group_, SIGKILL);
    process_.waitForFinished(1000);
    group_ = 0;
  }

  QString ErrorOutput() override {
    errors_ += QString::fromLocal8Bit(process_.readAllStandardError());
    return errors_;
  }

 private:
  // True once no process of the group is left (the shell is reaped while waiting).
  bool WaitForGroupEnd(int ms) {
    const QDeadlineTimer deadline(ms);
    for (;;) {
      if (process_.state() != QProcess::NotRunning) process_.waitForFinished(10);
      if (::kill(-group_, 0) != 0 && errno == ESRCH) return true;
      if (deadline.hasExpired()) return false;
      if (process_.state() == QProcess::NotRunning) usleep(10000);
    }
  }

  QProcess process_;
  pid_t group_ = 0;
  QString errors_;
};

}  // namespace

std::unique_ptr<PipelineProcess> QProcessLauncher::Start(const QString& program,
                                                         const QStringList& arguments,
                                                         const QString& workDir) {
  auto process = std::make_unique<QtPipelineProcess>();
  process->Start(program, arguments, workDir);
  return process;
}

}  // namespace brixview::core
