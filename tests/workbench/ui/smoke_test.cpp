// The brixview program itself: the workbench under a virtual display opens a table named on
// its command line, runs it, exports the plot and closes cleanly; without any display the fast
// batch still runs.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

const QString kBrixview = QStringLiteral(BRIX_BIN_DIR "/brixview");

// An environment with no display and a private work directory and settings location.
QProcessEnvironment PrivateEnvironment(const QTemporaryDir& scratch) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
    environment.remove(QString::fromLatin1(name));
  environment.insert("BRIXVIEW_WORKDIR", scratch.filePath("work"));
  environment.insert("XDG_CONFIG_HOME", scratch.filePath("config"));
  return environment;
}

struct Finished {
  int exitCode = -1;
  QString out, err;
  qint64 ms = 0;
};

Finished RunProgram(const QString& program, const QStringList& arguments,
             const QProcessEnvironment& environment) {
  QProcess process;
  process.setProcessEnvironment(environment);
  QElapsedTimer clock;
  clock.start();
  process.start(program, arguments);
  Finished finished;
  if (!process.waitForFinished(60000)) {
    process.kill();
    process.waitForFinished();
    ADD_FAILURE() << "did not end within a minute";
  }
  finished.ms = clock.elapsed();
  finished.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  finished.out = QString::fromLocal8Bit(process.readAllStandardOutput());
  finished.err = QString::fromLocal8Bit(process.readAllStandardError());
  return finished;
}

// brixview with the table under a virtual display, in the environment.
Finished RunUnderVirtualDisplay(const QString& table, const QProcessEnvironment& environment) {
  const QString xvfbRun = QStandardPaths::findExecutable(QStringLiteral("xvfb-run"));
  return RunProgram(xvfbRun, {"-a", "-s", "-screen 0 1280x1024x24", kBrixview, table},
                    environment);
}

bool HasVirtualDisplay() {
  return !QStandardPaths::findExecutable(QStringLiteral("xvfb-run")).isEmpty();
}

const char* const kNoVirtualDisplay =
    "xvfb-run is not installed (Debian package xvfb): brixview not started";

TEST(BrixviewProgram, OpensATableUnderAVirtualDisplayAndClosesCleanly) {
  if (!HasVirtualDisplay()) GTEST_SKIP() << kNoVirtualDisplay;
  QTemporaryDir scratch;
  QProcessEnvironment environment = PrivateEnvironment(scratch);
  environment.insert("BRIXVIEW_EXIT_AFTER_START", "1");
  const QString table = QStringLiteral(BRIX_SOURCE_DIR "/examples/trees.tbl");
  const Finished finished = RunUnderVirtualDisplay(table, environment);
  EXPECT_EQ(finished.exitCode, 0) << finished.err.toStdString();
  EXPECT_EQ(finished.out, "Data - " + table + "\n");
  EXPECT_LT(finished.ms, 15000);
}

TEST(BrixviewProgram, RunsAndExportsUnderAVirtualDisplay) {
  if (!HasVirtualDisplay()) GTEST_SKIP() << kNoVirtualDisplay;
  QTemporaryDir scratch;
  QProcessEnvironment environment = PrivateEnvironment(scratch);
  environment.insert("BRIXVIEW_EXIT_AFTER_START", "1");
  const QString prefix = scratch.filePath("trees.tbl");
  environment.insert("BRIXVIEW_RUN_AFTER_START", prefix);
  const QString table = QStringLiteral(BRIX_SOURCE_DIR "/examples/trees.tbl");
  const Finished finished = RunUnderVirtualDisplay(table, environment);
  EXPECT_EQ(finished.exitCode, 0) << finished.err.toStdString();
  EXPECT_EQ(finished.out, "Data - " + table + "\nPlot 1 - " + table + "\nText 1 - " + table + "\n");
  const struct {
    const char* extension;
    QByteArray start;
  } files[] = {{".bmp", "BM"},
               {".txt", "Observations Map\r\n"},
               {".obs", " "},
               {".var", " "},
               {".coa", "0."}};
  for (const auto& file : files) {
    QFile exported(prefix + file.extension);
    ASSERT_TRUE(exported.open(QIODevice::ReadOnly)) << file.extension;
    EXPECT_TRUE(exported.readAll().startsWith(file.start)) << file.extension;
  }
}

TEST(BrixviewProgram, FastBatchRunsWithoutADisplay) {
  QTemporaryDir scratch;
  const QProcessEnvironment environment = PrivateEnvironment(scratch);
  QDir().mkdir(scratch.filePath("tables"));
  const Finished batch = RunProgram(kBrixview, {"-fastbatch", scratch.filePath("tables")}, environment);
  EXPECT_EQ(batch.exitCode, 0) << batch.err.toStdString();
  EXPECT_TRUE(batch.out.startsWith("Analysed 0 of 0 tables")) << batch.out.toStdString();
}

}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
