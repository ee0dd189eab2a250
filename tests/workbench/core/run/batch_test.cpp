// The command line and the fast batch mode, with a fake pipeline, a fake pipeline script run
// as a real process, and the brixview program itself.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include "workbench/core/run/batch.h"
#include "tests/workbench/test_support.h"
#include "workbench/core/run/workbench.h"

using namespace brixview::core;

namespace {

TEST(Batch, OnlyTheFirstArgumentCountsAndExactly) {
  struct Case {
    QStringList arguments;
    StartMode mode;
    QString directory;
  };
  const Case cases[] = {
      {{}, StartMode::Interactive, ""},
      {{"-fastbatch", "/d"}, StartMode::FastBatch, "/d"},
      {{"-fullbatch", "/d", "-x"}, StartMode::FullBatch, "/d"},
      {{"-fastbatch"}, StartMode::FastBatch, ""},
      {{"-FULLBATCH", "/d"}, StartMode::UnknownOption, ""},
      {{"/d", "-fastbatch"}, StartMode::UnknownOption, ""},
  };
  for (const Case& c : cases) {
    const CommandLine command = ParseCommandLine(c.arguments);
    EXPECT_EQ(command.mode, c.mode) << c.arguments.join(' ').toStdString();
    EXPECT_EQ(command.directory, c.directory);
  }
}

class BatchTest : public testing::Test {
 protected:
  BatchTest() {
    QDir().mkdir(tables());
    workbench.SetWorkDir(dir.workDir());
  }
  QString tables() const { return dir.file("tables"); }
  void AddTable(const QString& name, const QByteArray& text) {
    WriteBytes(tables() + "/" + name, text);
  }

  ScratchDir dir;
  Workbench workbench;
  QString errors;
  QTextStream errorStream{&errors};
};

TEST_F(BatchTest, AnalysesEveryTableAndGoesOnAfterAFailure) {
  AddTable("b.tbl", "1 2 3\n4 5 6\n7 8 9\n");
  AddTable("a.tbl", "1 2 3\n4 x 6\n7 8 9\n");
  AddTable("c.TBL", "1 2 3\n4 5 6\n7 8 1\n");
  AddTable("notes.txt", "not a table");
  FakeLauncher launcher;
  const BatchOutcome outcome = RunBatch(tables(), workbench, launcher, errorStream);
  EXPECT_TRUE(outcome.directoryFound);
  EXPECT_EQ(outcome.tables, 3);
  EXPECT_EQ(outcome.failed, 1);
  EXPECT_EQ(launcher.starts, 2);
  EXPECT_EQ(errors,
            tables() +
                "/a.tbl: An Error Occured in analyzed row 2, analyzed column 2: The value 'x' "
                "is not a valid number.\nMake sure that a number appears in every square "
                "whose row and column are marked as being 'In' the analysis. Mark rows and "
                "columns that contain words as 'Out', or as 'Name' if you would like to "
                "use them as titles.\n");
  for (const char* file : {"b.tbl", "c.TBL"}) {
    const QString prefix = tables() + "/" + file;
    EXPECT_TRUE(ReadBytes(prefix + ".obs").startsWith("  100.0000    62.5000\r\n"));
    EXPECT_EQ(ReadBytes(prefix + ".var"),
              "  47       0.931\r\n 182       0.812\r\n 301       0.600\r\n");
    EXPECT_EQ(ReadBytes(prefix + ".coa"), "0.0832\r\n");
  }
  EXPECT_FALSE(QFile::exists(tables() + "/a.tbl.obs"));
  EXPECT_EQ(workbench.PlotCount(), 2);
}

// A directory of every kind: each is analysed with its names and without its word columns,
// a bad file fails alone with its reason, and other files are left alone.
TEST_F(BatchTest, AnalysesEveryKindOfTableWithItsNames) {
  const QStringList twins = {"survey.csv", "survey.xlsx", "survey.ods", "survey.sav",
                             "survey.dta"};
  for (const QString& twin : twins) AddTable(twin, TestData("tables/" + twin));
  AddTable("named.TBL", "Name x y z kind\nA 1 2 3 big\nB 4 5 6 small\nC 7 8 1 big\n");
  AddTable("plain.tbl", "1 2 3\n4 5 6\n7 8 9\n");
  AddTable("broken.sav", "name,x\nA,1\n");
  AddTable("notes.txt", "not a table");
  QHash<QString, QStringList> names;
  const ExtraExport recordNames = [&names](const Plot& plot, const QString& prefix) {
    names[QFileInfo(prefix).fileName()] =
        plot.result.input.observationNames + plot.result.input.variableNames;
  };
  FakeLauncher launcher;
  const BatchOutcome outcome = RunBatch(tables(), workbench, launcher, errorStream, recordNames);
  EXPECT_EQ(outcome.tables, 8);
  EXPECT_EQ(outcome.failed, 1);
  EXPECT_EQ(errors, tables() + "/broken.sav: Cannot read the table " + tables() +
                        "/broken.sav: the file is not a .sav data file.\n");
  const QStringList survey = {"ann",    "bob",    "cy",     "dee",    "height",
                              "weight", "joined", "member", "height_plus"};
  for (const QString& twin : twins) {
    EXPECT_EQ(names.value(twin), survey) << twin.toStdString();
    for (const char* extension : {".obs", ".var", ".coa"})
      EXPECT_TRUE(QFile::exists(tables() + "/" + twin + extension)) << twin.toStdString();
  }
  EXPECT_EQ(names.value("named.TBL"), QStringList({"A", "B", "C", "x", "y", "z"}));
  // A table of numbers only is analysed as it always was: every line and column, no names.
  EXPECT_EQ(names.value("plain.tbl"), QStringList({"1", "2", "3", "1", "2", "3"}));
  EXPECT_FALSE(QFile::exists(tables() + "/broken.sav.obs"));
}

// With a progress stream each table, analysed or failed, ends with one line there, in order.
TEST_F(BatchTest, ProgressSaysEachTablesEndInItsOwnLine) {
  AddTable("b.tbl", "1 2 3\n4 5 6\n7 8 9\n");
  AddTable("a.tbl", "1 2 3\n4 x 6\n7 8 9\n");
  FakeLauncher launcher;
  QString progress;
  QTextStream progressStream(&progress);
  RunBatch(tables(), workbench, launcher, errorStream, {}, &progressStream);
  const QStringList lines = progress.split(u'\n', Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 2) << progress.toStdString();
  const QRegularExpression failed("^\\[1/2\\] " + QRegularExpression::escape(tables()) +
                                  "/a\\.tbl: failed after \\d+\\.\\d s$");
  const QRegularExpression analysed("^\\[2/2\\] " + QRegularExpression::escape(tables()) +
                                    "/b\\.tbl: analysed in \\d+\\.\\d s$");
  EXPECT_TRUE(failed.match(lines[0]).hasMatch()) << lines[0].toStdString();
  EXPECT_TRUE(analysed.match(lines[1]).hasMatch()) << lines[1].toStdString();
}

// Opens the FIFO's writing end after a while, so that a reader that blocked on it goes on
// (and the test fails instead of hanging); tells whether it had to.
class FifoWatchdog {
 public:
  explicit FifoWatchdog(const QString& fifo)
      : thread_([this, name = QFile::encodeName(fifo)] {
          std::unique_lock lock(mutex_);
          if (done_.wait_for(lock, std::chrono::seconds(10), [this] { return finished_; })) return;
          unblocked_ = true;
          close(open(name.constData(), O_WRONLY | O_NONBLOCK));
        }) {}
  // True when the reader had to be unblocked.
  bool Finish() {
    {
      std::lock_guard lock(mutex_);
      finished_ = true;
    }
    done_.notify_one();
    thread_.join();
    return unblocked_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable done_;
  bool finished_ = false;
  bool unblocked_ = false;
  std::thread thread_;
};

TEST_F(BatchTest, FilesThatAreNotRegularAreSkippedWithAMessage) {
  const QString fifo = tables() + "/a-fifo.tbl";
  ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  ASSERT_TRUE(QFile::link("/dev/zero", tables() + "/b-device.tbl"));
  ASSERT_TRUE(QFile::link(dir.file("missing"), tables() + "/c-dangling.tbl"));
  QDir().mkdir(tables() + "/d-folder.tbl");  // a folder is not a table and not mentioned
  AddTable("e.tbl", "1 2 3\n4 5 6\n7 8 9\n");
  FakeLauncher launcher;
  FifoWatchdog watchdog(fifo);
  const BatchOutcome outcome = RunBatch(tables(), workbench, launcher, errorStream);
  EXPECT_FALSE(watchdog.Finish()) << "the batch blocked on opening the FIFO";
  EXPECT_EQ(outcome.tables, 4);
  EXPECT_EQ(outcome.failed, 3);
  EXPECT_EQ(launcher.starts, 1);
  const QStringList lines = errors.split(u'\n', Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 3) << errors.toStdString();
  EXPECT_EQ(lines[0], fifo + ": not a regular file (a FIFO, device or socket)");
  EXPECT_EQ(lines[1], tables() + "/b-device.tbl: not a regular file (a FIFO, device or socket)");
  EXPECT_TRUE(lines[2].startsWith(tables() + "/c-dangling.tbl: cannot open the file: "))
      << lines[2].toStdString();
  EXPECT_TRUE(QFile::exists(tables() + "/e.tbl.coa"));
}

// File names are bytes: one that is not valid UTF-8 is analysed like any other, and its export
// files carry the same bytes.
TEST_F(BatchTest, NamesThatAreNotUtf8AreAnalysed) {
  const QByteArray folder = QFile::encodeName(tables()) + '/';
  const QByteArray name = folder + "caf\xe9-\xff.tbl";
  const QByteArray table = "1 2 3\n4 5 6\n7 8 9\n";
  {
    std::FILE* file = std::fopen(name.constData(), "wb");
    ASSERT_NE(file, nullptr);
    std::fwrite(table.constData(), 1, static_cast<size_t>(table.size()), file);
    std::fclose(file);
  }
  FakeLauncher launcher;
  const BatchOutcome outcome = RunBatch(tables(), workbench, launcher, errorStream);
  EXPECT_EQ(outcome.tables, 1);
  EXPECT_EQ(outcome.failed, 0) << errors.toStdString();
  for (const char* extension : {"", ".obs", ".var", ".coa"}) {
    EXPECT_EQ(access((name + extension).constData(), F_OK), 0) << extension;
    unlink((name + extension).constData());  // the scratch folder's removal cannot name it
  }
}

TEST_F(BatchTest, MissingDirectoryAnalysesNothing) {
  FakeLauncher launcher;
  EXPECT_FALSE(RunBatch(dir.file("none"), workbench, launcher, errorStream).directoryFound);
  EXPECT_FALSE(RunBatch("", workbench, launcher, errorStream).directoryFound);
  EXPECT_EQ(launcher.starts, 0);
}

// A pipeline script that copies a prepared output into place, run through the real launcher:
// checks the command line (the run's files and working directory in the run folder, the
// script in the work directory) and the wait for the renamed output.
TEST_F(BatchTest, RealProcessWithAStandInScript) {
  WriteBytes(dir.file("prepared.out"), TestData("pipeline.out"));
  WriteBytes(
      dir.file("brixel.sh"),
      "test \"$(pwd)/\" = \"$2\" || { echo wrong directory >&2; exit 1; }\n"
      "test \"$1\" = \"$2brixview\" && test \"${2%/run-*/}/\" = \"${0%brixel.sh}\" || exit 1\n"
      "test -f \"$1.in\" && test -f \"$1.dsk\" && test -z \"$3\" || exit 1\n"
      "cp \"${0%brixel.sh}prepared.out\" \"$1.out.tmp\" && mv \"$1.out.tmp\" \"$1.out\"\n");
  AddTable("t.tbl", "1 2 3\n4 5 6\n7 8 1\n");
  QProcessLauncher launcher;
  const BatchOutcome outcome = RunBatch(tables(), workbench, launcher, errorStream);
  EXPECT_EQ(outcome.failed, 0) << errors.toStdString();
  EXPECT_EQ(ReadBytes(tables() + "/t.tbl.coa"), "0.0832\r\n");

  WriteBytes(dir.file("brixel.sh"), "echo 'korva: not built yet' >&2\nexit 1\n");
  EXPECT_EQ(RunBatch(tables(), workbench, launcher, errorStream).failed, 1);
  EXPECT_TRUE(errors.endsWith("ended without writing their results (korva: not built yet).\n"))
      << errors.toStdString();
}

struct ProgramRun {
  int exitCode;
  QString out;
  QString err;
};

// Runs brixview with the arguments; with a memory limit (in KiB) through the shell's ulimit.
ProgramRun RunBrixview(const QStringList& arguments, const ScratchDir& dir, int memoryKiB = 0) {
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* display : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
    environment.remove(QString::fromLatin1(display));
  environment.insert("BRIXVIEW_WORKDIR", dir.file("work"));
  environment.insert("XDG_CONFIG_HOME", dir.path());
  environment.insert("HOME", dir.path());
  process.setProcessEnvironment(environment);
  if (memoryKiB > 0)
    process.start(
        "/bin/sh",
        QStringList{"-c", QStringLiteral("ulimit -v %1 && exec \"$0\" \"$@\"").arg(memoryKiB),
                    BRIX_BIN_DIR "/brixview"} +
            arguments);
  else
    process.start(BRIX_BIN_DIR "/brixview", arguments);
  EXPECT_TRUE(process.waitForFinished(60000));
  return {process.exitCode(), QString::fromLocal8Bit(process.readAllStandardOutput()),
          QString::fromLocal8Bit(process.readAllStandardError())};
}

TEST(BrixviewProgram, CommandLineMessagesAndExitStatus) {
  ScratchDir dir;
  const QString noDirectory = QString::fromLatin1(kNoBatchDirectoryMessage) + "\n";
  struct Case {
    QStringList arguments;
    QString err;  // the start of standard error
  };
  const Case cases[] = {
      {{"-fastbatch", dir.file("none")}, noDirectory},
      {{"-fullbatch", dir.file("none")}, noDirectory},
      {{"-fastbatch"}, noDirectory},
      {{"-FASTBATCH", dir.path()}, "brixview: the workbench needs a graphical display"},
      {{}, "brixview: the workbench needs a graphical display"},
  };
  for (const Case& c : cases) {
    const ProgramRun run = RunBrixview(c.arguments, dir);
    EXPECT_NE(run.exitCode, 0) << c.arguments.join(' ').toStdString();
    EXPECT_TRUE(run.err.startsWith(c.err)) << run.err.toStdString();
  }
}

// A table too large for the memory left fails to load like any other bad table, and the batch
// goes on with the next.
TEST(BrixviewProgram, ATableThatExhaustsTheMemoryIsAFailedLoad) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "AddressSanitizer reserves more address space than the memory limit allows";
#endif
  ScratchDir dir;
  QDir().mkdir(dir.file("tables"));
  const QByteArray line = QByteArray("1 ").repeated(1000) + '\n';
  WriteBytes(dir.file("tables/big.tbl"), line.repeated(3000));  // 3 million cells
  WriteBytes(dir.file("tables/small.tbl"), "1 2 3\n4 5 6\n");
  const ProgramRun run = RunBrixview({"-fastbatch", dir.file("tables")}, dir, 150000);
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.err, dir.file("tables/big.tbl") +
                         ": there is not enough memory to load the table\n" +
                         dir.file("tables/small.tbl") +
                         ": An analysis must be based on at least three observations and three "
                         "variables.\n");
  EXPECT_TRUE(run.out.startsWith("Analysed 0 of 2 tables")) << run.out.toStdString();
}

}  // namespace
