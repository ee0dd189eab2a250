// The brixview program itself: the workbench under a virtual display opens a table named on
// its command line, runs it, exports the plot and closes cleanly; without any display the fast
// batch still runs and --help and --version answer; and the main job of ./run.sh with a display
// and without one.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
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

const char* const kNoVirtualDisplay =
    "xvfb-run is not installed (Debian package xvfb): brixview not started";

// The command under xvfb-run, with the start-up hook: brixview lists its windows' captions once
// it has started, then closes. With a prefix it first runs the table and exports its plot there.
Finished RunUnderVirtualDisplay(const QString& xvfbRun, const QStringList& command,
                                const QString& exportPrefix = {}) {
  QTemporaryDir scratch;
  QProcessEnvironment environment = PrivateEnvironment(scratch);
  environment.insert("BRIXVIEW_EXIT_AFTER_START", "1");
  if (!exportPrefix.isEmpty()) environment.insert("BRIXVIEW_RUN_AFTER_START", exportPrefix);
  return RunProgram(xvfbRun, QStringList{"-a", "-s", "-screen 0 1280x1024x24"} + command,
                    environment);
}

TEST(BrixviewProgram, OpensATableUnderAVirtualDisplayAndClosesCleanly) {
  const QString xvfbRun = QStandardPaths::findExecutable(QStringLiteral("xvfb-run"));
  if (xvfbRun.isEmpty()) GTEST_SKIP() << kNoVirtualDisplay;
  const QString table = QStringLiteral(BRIX_SOURCE_DIR "/examples/trees.tbl");
  const Finished finished = RunUnderVirtualDisplay(xvfbRun, {kBrixview, table});
  EXPECT_EQ(finished.exitCode, 0) << finished.err.toStdString();
  EXPECT_EQ(finished.out, "Data - " + table + "\n");
  EXPECT_LT(finished.ms, 15000);
}

TEST(BrixviewProgram, RunsAndExportsUnderAVirtualDisplay) {
  const QString xvfbRun = QStandardPaths::findExecutable(QStringLiteral("xvfb-run"));
  if (xvfbRun.isEmpty()) GTEST_SKIP() << kNoVirtualDisplay;
  QTemporaryDir exports;
  const QString prefix = exports.filePath("trees.tbl");
  const QString table = QStringLiteral(BRIX_SOURCE_DIR "/examples/trees.tbl");
  const Finished finished = RunUnderVirtualDisplay(xvfbRun, {kBrixview, table}, prefix);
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
  const Finished batch =
      RunProgram(kBrixview, {"-fastbatch", scratch.filePath("tables")}, environment);
  EXPECT_EQ(batch.exitCode, 0) << batch.err.toStdString();
  EXPECT_TRUE(batch.out.startsWith("Analysed 0 of 0 tables")) << batch.out.toStdString();
}

// --help and --version answer on standard output without a display, and nothing else starts.
TEST(BrixviewProgram, HelpAndVersionWithoutADisplay) {
  QTemporaryDir scratch;
  const QProcessEnvironment environment = PrivateEnvironment(scratch);
  struct Case {
    QStringList arguments;
    QStringList expectedLines;  // each a whole line of the output
  };
  const Case cases[] = {
      {{"--version"}, {"brixview " BRIX_VERSION}},
      {{"--help"},
       {"Usage: brixview [FILE...]", "       brixview -fastbatch DIR",
        "       brixview -fullbatch DIR [-image FORMATS]", "       brixview --help | --version"}},
      {{"--help", "-fastbatch", scratch.path()}, {"Usage: brixview [FILE...]"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    const Finished finished = RunProgram(kBrixview, c.arguments, environment);
    EXPECT_EQ(finished.exitCode, 0);
    EXPECT_EQ(finished.err, "");
    const QStringList lines = finished.out.split(u'\n');
    for (const QString& line : c.expectedLines)
      EXPECT_TRUE(lines.contains(line)) << line.toStdString();
    EXPECT_TRUE(finished.out.endsWith(u'\n'));
  }
  // The help names every option and environment variable the program reads.
  const QString help = RunProgram(kBrixview, {"--help"}, environment).out;
  for (const char* word :
       {"-fastbatch DIR", "-fullbatch DIR", "-image FORMATS", "--help", "--version",
        "BRIXVIEW_WORKDIR", "BRIXVIEW_PALETTE", "SearchHarder", "PipelineTimeLimit"})
    EXPECT_TRUE(help.contains(word)) << word;
  EXPECT_FALSE(QFileInfo::exists(scratch.filePath("work"))) << "the help started a run";
  // An unknown option still goes to the workbench, which says it needs a display.
  const Finished unknown = RunProgram(kBrixview, {"--verbose"}, environment);
  EXPECT_EQ(unknown.exitCode, 1);
  EXPECT_EQ(unknown.out, "");
}

// The main job of ./run.sh, as a new user (or a CI runner) starts it.
const QString kMainJob = QStringLiteral(BRIX_SOURCE_DIR "/tools/main-job.sh");

TEST(MainJob, WithADisplayOpensTheWorkbenchOnAnExampleWithNames) {
  const QString xvfbRun = QStandardPaths::findExecutable(QStringLiteral("xvfb-run"));
  if (xvfbRun.isEmpty()) GTEST_SKIP() << kNoVirtualDisplay;
  const Finished job = RunUnderVirtualDisplay(xvfbRun, {"sh", kMainJob, BRIX_BIN_DIR});
  EXPECT_EQ(job.exitCode, 0) << job.err.toStdString();
  EXPECT_TRUE(job.out.endsWith("Data - " BRIX_SOURCE_DIR "/examples/named/va_deaths.csv\n"))
      << job.out.toStdString();
}

TEST(MainJob, WithoutADisplayRunsTheFullBatchAndSaysWhereTheMapsAre) {
  QTemporaryDir scratch;
  const QString batch = scratch.filePath("batch");
  const Finished job =
      RunProgram("sh", {kMainJob, BRIX_BIN_DIR, batch}, PrivateEnvironment(scratch));
  EXPECT_EQ(job.exitCode, 0) << job.err.toStdString();
  for (const QString name : {"stackloss.tbl", "trees.tbl"}) {
    const QString map = batch + "/" + name + ".bmp";
    const QString report = batch + "/" + name + ".txt";
    EXPECT_TRUE(job.out.contains("map:    " + map + "\n")) << job.out.toStdString();
    EXPECT_TRUE(job.out.contains("report: " + report + "\n"));
    QFile bitmap(map);
    ASSERT_TRUE(bitmap.open(QIODevice::ReadOnly)) << map.toStdString();
    EXPECT_EQ(bitmap.read(2), "BM");
    EXPECT_GT(QFileInfo(report).size(), 0);
  }
}

}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
