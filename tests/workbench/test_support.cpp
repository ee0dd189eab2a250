// Helpers of the workbench tests: a private work directory, files, a table builder and a fake
// pipeline.
#include "tests/workbench/test_support.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QFile>
#include <QSettings>

#include <cstdlib>

namespace brixview::core {

namespace {

// QProcess and QSettings want an application object; a test program with windows makes its
// own QApplication before the tests run.
class QtEnvironment : public testing::Environment {
 public:
  void SetUp() override {
    if (QCoreApplication::instance()) return;
    // QCoreApplication keeps references to argc and argv, so they are static and outlive the
    // application object.
    static int argc = 1;
    static char name[] = "workbench_tests";
    static char* argv[] = {name, nullptr};
    app_ = std::make_unique<QCoreApplication>(argc, argv);
  }
  // Only an application made here is destroyed; one made by the test program is left alone.
  void TearDown() override { app_.reset(); }

 private:
  std::unique_ptr<QCoreApplication> app_;
};

// Registering at namespace scope adds the environment before the tests start, with no change to
// main; Google Test takes ownership of it.
testing::Environment* const qtEnvironment = testing::AddGlobalTestEnvironment(new QtEnvironment);

}  // namespace

// dir_ is declared first, so the temporary directory exists before the body calls path(); the old
// values are kept for the destructor.
ScratchDir::ScratchDir()
    : oldWorkDir_(qgetenv("BRIXVIEW_WORKDIR")), oldStateDir_(qgetenv("XDG_STATE_HOME")) {
  qputenv("BRIXVIEW_WORKDIR", QFile::encodeName(path()));
  qputenv("XDG_STATE_HOME", QFile::encodeName(file(QStringLiteral("state"))));
  // User-scope settings in both formats are read and written under the scratch directory.
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, path());
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, path());
}

// An empty earlier value is treated as unset, so the variable is removed rather than set empty.
ScratchDir::~ScratchDir() {
  if (oldWorkDir_.isEmpty())
    qunsetenv("BRIXVIEW_WORKDIR");
  else
    qputenv("BRIXVIEW_WORKDIR", oldWorkDir_);
  if (oldStateDir_.isEmpty())
    qunsetenv("XDG_STATE_HOME");
  else
    qputenv("XDG_STATE_HOME", oldStateDir_);
}

QByteArray ReadBytes(const QString& fileName) {
  QFile file(fileName);
  // Records a failure and goes on; a file that cannot be opened reads as empty.
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << fileName.toStdString();
  return file.readAll();
}

void WriteBytes(const QString& fileName, const QByteArray& bytes) {
  QFile file(fileName);
  // ASSERT_TRUE returns from WriteBytes only, so the calling test goes on after a failure.
  ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << fileName.toStdString();
  file.write(bytes);
}

QByteArray TestData(const QString& name) {
  return ReadBytes(QStringLiteral(BRIX_SOURCE_DIR "/tests/workbench/data/") + name);
}

std::unique_ptr<TTableForm> MakeTable(const QStringList& rows) {
  auto table = std::make_unique<TTableForm>();
  for (int r = 0; r < rows.size(); ++r) {
    const QStringList cells = rows[r].split(u' ', Qt::SkipEmptyParts);
    for (int c = 0; c < cells.size(); ++c)
      table->SetCell(c + 1, r + 1, cells[c] == u"_" ? QString() : cells[c]);
  }
  // The extent is recomputed once all cells are set, so LastRow and LastCol cover them.
  table->RecalcExtent();
  return table;
}

namespace {

class FakeProcess : public PipelineProcess {
 public:
  // The process refers to its launcher, which must outlive it; behaviour is read when the wait
  // happens, so a test may change it after Start.
  explicit FakeProcess(FakeLauncher& launcher) : launcher_(launcher) {}

  bool WaitForFinished(int) override {
    switch (launcher_.behaviour) {
      case FakeLauncher::Behaviour::WriteOutput:
        WriteBytes(launcher_.arguments.value(1) + QStringLiteral(".out"), launcher_.output);
        return true;
      case FakeLauncher::Behaviour::EndWithoutOutput:
        return true;
      case FakeLauncher::Behaviour::Hang:
        return false;
    }
    return true;
  }
  void Kill() override { launcher_.killed = true; }
  QString ErrorOutput() override { return launcher_.errorOutput; }

 private:
  FakeLauncher& launcher_;
};

}  // namespace

// Counts the starts and records the program and arguments; the working directory is ignored.
std::unique_ptr<PipelineProcess> FakeLauncher::Start(const QString& startedProgram,
                                                     const QStringList& startedArguments,
                                                     const QString&) {
  ++starts;
  program = startedProgram;
  arguments = startedArguments;
  return std::make_unique<FakeProcess>(*this);
}

}  // namespace brixview::core
