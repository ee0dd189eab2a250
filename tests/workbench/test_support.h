// Helpers of the workbench tests: a private work directory, files, a table builder and a fake
// pipeline.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <ostream>

#include "workbench/core/clock.h"
#include "workbench/core/run/pipeline_process.h"
#include "workbench/core/settings_store.h"
#include "workbench/core/table/table_form.h"

namespace brixview::core {

// A temporary directory that is also the work directory ($BRIXVIEW_WORKDIR), the home of the
// settings and the state directory ($XDG_STATE_HOME, where recovery files go), so that no test
// touches the user's own.
class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  QString path() const { return dir_.path(); }
  QString file(const QString& name) const { return dir_.filePath(name); }
  QString workDir() const { return path() + u'/'; }

 private:
  QTemporaryDir dir_;
  QByteArray oldWorkDir_;
  QByteArray oldStateDir_;
};

// Readable failure messages for Qt strings.
inline void PrintTo(const QString& text, std::ostream* os) {
  *os << '"' << text.toStdString() << '"';
}

QByteArray ReadBytes(const QString& fileName);
void WriteBytes(const QString& fileName, const QByteArray& bytes);
QByteArray TestData(const QString& name);  // a file of tests/workbench/data

// A table whose cells are given row by row, columns separated by blanks ("_" for empty).
std::unique_ptr<TTableForm> MakeTable(const QStringList& rows);

// A clock that moves only when the test says so.
class FakeClock : public Clock {
 public:
  qint64 elapsedMs() const override { return now_; }
  void Advance(qint64 ms) { now_ += ms; }

 private:
  qint64 now_ = 0;
};

// Settings kept in memory; sync fails while `failSync` is set.
class MemorySettings : public SettingsStore {
 public:
  QVariant value(const QString& key) const override { return values.value(key); }
  void setValue(const QString& key, const QVariant& value) override { values[key] = value; }
  bool sync() override { return !failSync; }

  QHash<QString, QVariant> values;
  bool failSync = false;
};

// A pipeline that does what a test tells it, without starting anything.
class FakeLauncher : public PipelineLauncher {
 public:
  enum class Behaviour { WriteOutput, EndWithoutOutput, Hang };

  std::unique_ptr<PipelineProcess> Start(const QString& program, const QStringList& arguments,
                                         const QString& workDir) override;

  Behaviour behaviour = Behaviour::WriteOutput;
  QByteArray output = TestData(QStringLiteral("pipeline.out"));  // written to arguments[1] + ".out"
  QString errorOutput;
  int starts = 0;
  QString program;
  QStringList arguments;
  bool killed = false;
};

}  // namespace brixview::core
