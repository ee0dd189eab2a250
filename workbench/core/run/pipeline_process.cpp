// Starting the pipeline script as a separate process, behind an interface that tests fake.
#include "workbench/core/run/pipeline_process.h"

#include <signal.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <atomic>
#include <cerrno>

#include "workbench/core/errors.h"

namespace brixview::core {

namespace {

// How long the pipeline's programs get to end after SIGTERM before SIGKILL follows.
constexpr int kTerminateGraceMs = 150;

// The process groups of the running pipelines. A pipeline in a group of its own no longer
// receives the terminal's Ctrl-C or a SIGTERM meant for the whole job, so a termination signal
// that ends this process is passed on to them first.
constexpr int kGroupSlots = 16;
std::atomic<pid_t> runningGroups[kGroupSlots];

void EndRunningGroupsAndDie(int signal) {
  for (std::atomic<pid_t>& group : runningGroups)
    if (const pid_t id = group.load(); id > 0) ::kill(-id, SIGTERM);
  ::signal(signal, SIG_DFL);
  ::raise(signal);
}

// Only signals whose action is still the default one (ending the process) are taken over.
void ForwardTerminationSignals() {
  static const bool installed = [] {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
      struct sigaction current {};
      if (sigaction(signal, nullptr, &current) != 0 || current.sa_handler != SIG_DFL) continue;
      struct sigaction forward {};
      forward.sa_handler = EndRunningGroupsAndDie;
      sigemptyset(&forward.sa_mask);
      sigaction(signal, &forward, nullptr);
    }
    return true;
  }();
  (void)installed;
}

void Register(pid_t group) {
  for (std::atomic<pid_t>& slot : runningGroups) {
    pid_t empty = 0;
    if (slot.compare_exchange_strong(empty, group)) return;
  }
}

void Unregister(pid_t group) {
  if (group <= 0) return;
  for (std::atomic<pid_t>& slot : runningGroups) {
    pid_t expected = group;
    if (slot.compare_exchange_strong(expected, 0)) return;
  }
}

// Whether a process of the group still runs. An ended process that nobody has reaped yet (its
// parent, the script, ended first) no longer runs, though it still counts as the group's.
bool GroupRuns(pid_t group) {
  if (::kill(-group, 0) != 0 && errno == ESRCH) return false;
  const QStringList processes = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
  for (const QString& name : processes) {
    bool number = false;
    name.toInt(&number);
    if (!number) continue;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(name));
    if (!stat.open(QIODevice::ReadOnly)) continue;
    // After the command's closing parenthesis: state, parent, group.
    const QByteArray text = stat.readAll();
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    if (fields.size() > 2 && fields[2].toLong() == group && fields[0] != "Z") return true;
  }
  return false;
}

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
    Unregister(group_);
  }

  void Start(const QString& program, const QStringList& arguments, const QString& workDir) {
    process_.setWorkingDirectory(workDir);
    process_.setProcessChannelMode(QProcess::SeparateChannels);
    process_.setStandardOutputFile(QProcess::nullDevice());
    process_.start(program, arguments);
    if (!process_.waitForStarted())
      throw EBrixError(QStringLiteral("Cannot start %1: %2").arg(program, process_.errorString()));
    group_ = static_cast<pid_t>(process_.processId());
    ForwardTerminationSignals();
    Register(group_);
  }

  bool WaitForFinished(int ms) override {
    return process_.state() == QProcess::NotRunning || process_.waitForFinished(ms);
  }

  // SIGTERM to the whole group (the script removes its partial output), then SIGKILL to
  // whatever of the group is left after the grace time.
  void Kill() override {
    if (group_ <= 0) return;
    ::kill(-group_, SIGTERM);
    if (!WaitForGroupEnd(kTerminateGraceMs)) {
      ::kill(-group_, SIGKILL);
      WaitForGroupEnd(kTerminateGraceMs);
    }
    process_.waitForFinished(1000);
    Unregister(group_);
    group_ = 0;
  }

  QString ErrorOutput() override {
    errors_ += QString::fromLocal8Bit(process_.readAllStandardError());
    return errors_;
  }

 private:
  // True once no process of the group runs (the shell is reaped while waiting).
  bool WaitForGroupEnd(int ms) {
    const QDeadlineTimer deadline(ms);
    for (;;) {
      if (process_.state() != QProcess::NotRunning) process_.waitForFinished(10);
      if (!GroupRuns(group_)) return true;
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
