// The run driver: engine script, colours, work directory and programs, the wait for the
// pipeline and the message of every failure.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include "workbench/core/run/run_driver.h"
#include "tests/workbench/test_support.h"
#include "workbench/core/errors.h"
#include "workbench/core/run/colors.h"
#include "workbench/core/run/engine_script.h"
#include "workbench/core/run/input_file.h"
#include "workbench/core/run/work_dir.h"
#include "workbench/core/run/workbench.h"

using namespace brixview::core;

namespace {

// Twelve observations give X12. With at most 200 observations and no harder search, the classic
// script has one $FOR line, four lines of matrix head, three of body and three of tail: eleven
// lines in all, each ending in CR LF.
TEST(RunDriver, EngineScriptHasElevenCrLfLines) {
  ScratchDir dir;
  WriteScript(dir.file("brixview"), 12);
  const QByteArray script = ReadBytes(dir.file("brixview.dsk"));
  EXPECT_TRUE(script.startsWith("$FOR XN = X12\r\n$MATRINP NAMES= X1 TO XN ;\r\n"));
  EXPECT_TRUE(script.endsWith("         OUTPUT COORD / FILE = '__trel3' ;\r\n$ENDFOR\r\n$END\r\n"));
  EXPECT_EQ(script.count("\r\n"), 11);
}

// Beyond 200 observations both sections lift the engine's limits to the table; searching
// harder adds twenty starts fitted to convergence. Up to 200 without it the script is the
// classic one.
TEST(RunDriver, EngineScriptLiftsLimitsAndSearchesHarderOnlyWhenAsked) {
  // Nine spaces indent every line that continues a section.
  const QString in = QStringLiteral("         ");
  struct Case {
    int n;
    bool searchHarder;
    QStringList lines;
  };
  const QStringList tail = {in + "OUTPUT COORD / FILE = '__trel3' ;", "$ENDFOR", "$END"};
  const QStringList body = {in + "DATA = DISSIM ;", in + "MINDIM = 2 ;", in + "MAXDIM = 2 ;"};
  const QStringList search = {in + "RANDOM = 19 ;", in + "CONVERGE ;"};
  const QStringList progress = {in + "PROGRESS = '__progress' ;"};
  const QStringList classicHead = {"$MATRINP NAMES= X1 TO XN ;", in + "FILE= '__trel2';",
                                   in + "FORMAT = '(10F8.4)';", "$KORVA NAMES = X1 TO XN ;"};
  // Above 999 observations the lifted head switches the matrix file to the binary format; both
  // sections name n as their limit.
  const auto liftedHead = [&](int n) {
    return QStringList{QStringLiteral("$MATRINP MAXVARS = %1 ;").arg(n),
                       in + "NAMES= X1 TO XN ;",
                       in + "FILE= '__trel2';",
                       in + (n > 999 ? "FORMAT = 'BINARY';" : "FORMAT = '(10F8.4)';"),
                       QStringLiteral("$KORVA MAXVARS = %1 ;").arg(n),
                       in + "NAMES = X1 TO XN ;"};
  };
  // 200 is the last classic size and 201 the first lifted one. The progress line appears whenever
  // limits are lifted or the search is harder, and it comes after the search lines. The sizes 999
  // and 1000 straddle the switch to the binary format.
  const Case cases[] = {
      {200, false, QStringList{"$FOR XN = X200"} + classicHead + body + tail},
      {200, true, QStringList{"$FOR XN = X200"} + classicHead + body + search + progress + tail},
      {201, false, QStringList{"$FOR XN = X201"} + liftedHead(201) + body + progress + tail},
      {999, false, QStringList{"$FOR XN = X999"} + liftedHead(999) + body + progress + tail},
      {1000, false, QStringList{"$FOR XN = X1000"} + liftedHead(1000) + body + progress + tail},
      {10000, true,
       QStringList{"$FOR XN = X10000"} + liftedHead(10000) + body + search + progress + tail},
  };
  for (const Case& c : cases)
    EXPECT_EQ(EngineScriptLines(c.n, c.searchHarder), c.lines) << c.n << " " << c.searchHarder;
}

// Each cell is the colour of the one analysed row, row 2. 2.5 rounds to 2 and 3.5 to 4, and the
// blanks around 16 are trimmed. Values that round outside 1 to 16 fail with their rounded code, so
// 0.4 and -0.4 both give "color 0", while an empty cell gives "color " with nothing after it.
TEST(RunDriver, ObservationColorsRoundHalvesToEven) {
  struct Case {
    const char* cell;
    int code;             // 0: an error
    const char* message;  // of the error
  };
  const Case cases[] = {
      {"2.5", 2, nullptr},    {"3.5", 4, nullptr},     {" 16 ", 16, nullptr},
      {"1", 1, nullptr},      {"17", 0, "color 17"},   {"0.4", 0, "color 0"},
      {"-0.4", 0, "color 0"}, {"", 0, "color "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cell);
    auto table = MakeTable({"1 1", "2 2"});
    table->SetColorCol(2);
    table->SetCell(2, 2, QString::fromLatin1(c.cell));
    // Cases that expect a code must not throw; cases with a message reach the handler, where only
    // the message is compared.
    try {
      const ObservationColoring coloring = ObservationColors(*table, {2});
      EXPECT_EQ(coloring.codes, QList<int>({c.code}));
      EXPECT_TRUE(coloring.groups.IsEmpty());
    } catch (const EBrixError& error) {
      EXPECT_EQ(error.message(), c.message);
    }
  }
  // Code 2 is pure red and code 4 is named Yellow, fixing two entries of the code-to-colour table.
  EXPECT_EQ(ColorOfCode(2).rgb, 0xFF0000u);
  EXPECT_STREQ(ColorOfCode(4).name, "Yellow");
  // Without a colour column, every requested row gets kAutomaticColor.
  EXPECT_EQ(ObservationColors(*MakeTable({"1"}), {1, 2}).codes,
            QList<int>({kAutomaticColor, kAutomaticColor}));
}

// Words in the "Color" column make groups numbered by first appearance in the whole column;
// codes and words do not mix.
TEST(RunDriver, ObservationGroupsFromWords) {
  struct Case {
    const char* name;
    QStringList column;  // rows 1..n
    TIntegerList rows;   // analysed
    QStringList words;
    QList<int> of;
    QList<int> codes;     // with no groups
    const char* message;  // of an error
  };
  // Words are matched after trimming, so " Venetian " joins group 0. Numbering runs over the whole
  // column, but mixing is checked only on analysed rows: with rows 1 and 3, the word on row 2 is
  // ignored and the codes 2 and 16 stand.
  const Case cases[] = {
      {"words", {"Venetian", "Roman", " Venetian ", "Flemish"}, {1, 2, 3, 4},
       {"Venetian", "Roman", "Flemish"}, {0, 1, 0, 2}, {}, nullptr},
      // A word keeps its number when the lines before it are left out of the run.
      {"words of some lines", {"Venetian", "Roman", "Venetian", "Flemish"}, {2, 4},
       {"Venetian", "Roman", "Flemish"}, {1, 2}, {}, nullptr},
      {"words with a code", {"Venetian", "3", "Roman"}, {1, 2, 3}, {}, {}, {},
       "Row 2 of the 'Color' column holds '3' among words."},
      {"words with an empty cell", {"Venetian", "Roman", ""}, {1, 3}, {}, {}, {},
       "Row 3 of the 'Color' column is empty among words."},
      {"codes with a word", {"2", "2.5", "Roman"}, {1, 2, 3}, {}, {}, {},
       "Row 3 of the 'Color' column holds 'Roman' among colour codes."},
      {"a word on a line left out", {"2", "Roman", "16"}, {1, 3}, {}, {}, {2, 16}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every line starts as "1 x"; column 2 is then overwritten with the case's cell.
    auto table = MakeTable(QStringList(c.column.size(), "1 x"));
    for (int row = 1; row <= c.column.size(); ++row) table->SetCell(2, row, c.column[row - 1]);
    table->SetColorCol(2);
    try {
      const ObservationColoring coloring = ObservationColors(*table, c.rows);
      // A coloring that is returned is only right for a case that expects no message.
      EXPECT_EQ(c.message, nullptr);
      EXPECT_EQ(coloring.groups.words, c.words);
      EXPECT_EQ(coloring.groups.of, c.of);
      // When word groups form, every analysed row keeps kAutomaticColor, one per row; explicit
      // codes are expected only when no groups form.
      EXPECT_EQ(coloring.codes,
                c.codes.isEmpty() ? QList<int>(c.rows.size(), kAutomaticColor) : c.codes);
    } catch (const EColorMixError& error) {
      ASSERT_NE(c.message, nullptr) << error.message().toStdString();
      EXPECT_TRUE(error.message().startsWith(QString::fromLatin1(c.message)))
          << error.message().toStdString();
      EXPECT_EQ(RunFailureMessage(error, 3), error.message());
    }
  }
}

// The observation count chooses between the two advices for EConvertError. Above 10000 it blames
// the count; at 10000 or at 201 it points to a variable that holds the same value for every
// observation.
TEST(RunDriver, FailureMessages) {
  const QString same =
      "An error has occured during the analysis. Most likely one or more of the variables you use "
      "has the same value for all the observations. Such variables contain no new information "
      "about the observations and should be excluded from the analysis - Remove them and retry.";
  struct Case {
    std::function<void()> raise;
    int n;
    QString message;
  };
  const Case cases[] = {
      {[] { throw EGridConvertError(1, 2, "x"); }, 5,
       "An Error Occured in analyzed row 1, analyzed column 2: The value 'x' is not a valid "
       "number.\r\nMake sure that a number appears in every square whose row and column are "
       "marked as being 'In' the analysis. Mark rows and columns that contain words as 'Out', or "
       "as 'Name' if you would like to use them as titles."},
      {[] { throw EGridConvertError(2, 3, ""); }, 5,
       "An Error Occured in analyzed row 2, analyzed column 3: A missing value.\r\nThe analysis "
       "cannot start because one or more data values are missing in the table. Make sure that a "
       "number appears in every square whose row and columns are marked as being 'In' the "
       "analysis."},
      // The message on too many observations names the limit that the engine script lifts to.
      {[] { throw EConvertError("bad"); }, 10001,
       "An error has occured during the analysis, most likely because the data includes more than "
       "10000 observations, which is the maximal supported number of observations."},
      {[] { throw EConvertError("bad"); }, 10000, same},
      {[] { throw EConvertError("bad"); }, 201, same},
      {[] { throw EColorError("color 17"); }, 3,
       "The color 17 does not exist. Make sure that all values in your 'Color' column are integer "
       "numbers between 1 and 16."},
      // The kind of an error decides its advice, not the wording of its message.
      {[] { throw EBrixError("colorless disk"); }, 3,
       "An error has occured during the calculation: colorless disk."},
      {[] { throw EBrixError("Disk full"); }, 3,
       "An error has occured during the calculation: Disk full."},
  };
  // RunFailureMessage takes any std::exception, so each kind is caught here through that base.
  for (const Case& c : cases) {
    try {
      c.raise();
    } catch (const std::exception& error) {
      EXPECT_EQ(RunFailureMessage(error, c.n), c.message);
    }
  }
}

// Each test gets a fresh scratch directory with the run files in its run/ folder, which the
// constructor creates. Settings give a time limit of 300 ms polled every 10 ms, and the table is
// five lines by three columns of numbers.
class RunTest : public testing::Test {
 protected:
  RunTest() { QDir().mkdir(run("")); }
  // A file of the run folder.
  QString run(const QString& name) const { return dir.file("run/") + name; }
  RunSettings Settings() const {
    RunSettings settings;
    settings.workDir = dir.workDir();
    settings.runDir = run("");
    settings.timeLimitMs = 300;
    settings.pollMs = 10;
    return settings;
  }
  // Only EBrixError is turned into its message; an empty string means the run succeeded.
  QString Run(const TTableForm& table) {
    try {
      RunAnalysis(table, Settings(), launcher, clock);
    } catch (const EBrixError& error) {
      return error.message();
    }
    return {};
  }

  ScratchDir dir;
  FakeLauncher launcher;
  FakeClock clock;
  std::unique_ptr<TTableForm> table = MakeTable({"1 2 3", "4 5 6", "7 8 1", "2 2 2", "9 1 5"});
};

// A stale output from before must be replaced by the run's own. The script gets, in order, the
// stem of the run files, the run folder and an empty argument. The input file starts with 5 and 3,
// the table's lines and columns.
TEST_F(RunTest, SuccessfulRunStartsTheScriptAndReadsItsOutput) {
  WriteBytes(run("brixview.out"), "stale");
  const RunResult result = RunAnalysis(*table, Settings(), launcher, clock);
  EXPECT_EQ(launcher.program, "/bin/sh");
  EXPECT_EQ(launcher.arguments, QStringList({dir.file("brixel.sh"), run("brixview"), run(""), ""}));
  EXPECT_EQ(result.output->PointCount, 5);
  EXPECT_EQ(result.input.n, 5);
  EXPECT_EQ(result.colors.size(), 5);
  EXPECT_TRUE(ReadBytes(run("brixview.in")).startsWith("  5  3  1        "));
  EXPECT_TRUE(ReadBytes(run("brixview.dsk")).startsWith("$FOR XN = X5\r\n"));
}

// Each refusal comes before the launcher starts. The cases are a table that is too small, a blank
// cell reported as analysed row 4 and column 2 (row first), and colour code 17 once the blank is
// filled again.
TEST_F(RunTest, FailuresBeforeThePipelineStartNothing) {
  EXPECT_EQ(Run(*MakeTable({"1 2 3", "4 5 6"})),
            "An analysis must be based on at least three observations and three variables.");
  EXPECT_FALSE(QFile::exists(run("brixview.in")));
  table->SetCell(2, 4, "");
  EXPECT_TRUE(
      Run(*table).startsWith("An Error Occured in analyzed row 4, analyzed column 2: A "
                             "missing value.\r\nThe analysis cannot start"));
  table->SetCell(2, 4, "2");
  table->SetColorCol(3);
  table->SetCell(3, 2, "17");
  EXPECT_TRUE(Run(*table).startsWith("The color 17 does not exist."));
  EXPECT_EQ(launcher.starts, 0);
}

// A table of lines × columns whose cells are all numbers.
std::unique_ptr<TTableForm> NumberTable(int lines, int columns) {
  QString text;
  for (int i = 0; i < lines; ++i) {
    // Each cell is (7i + 3j) mod 11 for zero-based i and j. For example, i = 1 and j = 2 give 13
    // mod 11 = 2, and every value lies between 0 and 10.
    for (int j = 0; j < columns; ++j) text += QString::number((i * 7 + j * 3) % 11) + u' ';
    text += u'\n';
  }
  auto table = std::make_unique<TTableForm>();
  table->LoadFromText(text);
  return table;
}

// The preprocessor takes at most 10000 observations and 255 variables: a larger table is refused
// before anything is written.
TEST_F(RunTest, TablesBeyondThePreprocessorsLimitsAreRefusedBeforeAnythingIsWritten) {
  struct Case {
    int lines, columns;
    QString message;  // empty: the run starts
  };
  const QString refused =
      "An error has occured during the calculation: the table has %1 analysed "
      "%2, but the analysis programs accept at most %3.";
  const Case cases[] = {
      {3, 255, ""},
      {10000, 3, ""},
      {3, 256, refused.arg(256).arg("variables").arg(255)},
      {3, 1000, refused.arg(1000).arg("variables").arg(255)},
      {10001, 3, refused.arg(10001).arg("observations").arg(10000)},
      {1000, 1000, refused.arg(1000).arg("variables").arg(255)},
  };
  // The input file is removed before each case, so its presence shows only this case's writing.
  // The launcher's start count is compared as a difference because the fixture's launcher is
  // shared across cases.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.lines << " x " << c.columns);
    QFile::remove(run("brixview.in"));
    const int starts = launcher.starts;
    EXPECT_EQ(Run(*NumberTable(c.lines, c.columns)), c.message);
    EXPECT_EQ(launcher.starts - starts, c.message.isEmpty() ? 1 : 0);
    EXPECT_EQ(QFile::exists(run("brixview.in")), c.message.isEmpty());
  }
}

TEST_F(RunTest, PipelineThatEndsWithoutOutputIsReportedWithWhatItSaid) {
  // An earlier run's output lies in the run folder, and the session must not take it as this run's
  // result.
  WriteBytes(run("brixview.out"), TestData("pipeline.out"));  // an old run's output
  launcher.behaviour = FakeLauncher::Behaviour::EndWithoutOutput;
  launcher.errorOutput = "trel: started\nkorva: not built yet\n";
  RunSession session(*table, Settings(), launcher, clock);
  try {
    session.Poll();
    ADD_FAILURE() << "no failure";
  } catch (const ERunFailed& error) {
    // The message quotes the last line the pipeline printed on its error output, and the detail
    // keeps all of that output without the final newline.
    EXPECT_EQ(error.message(),
              "An error has occured during the calculation: the analysis programs ended without "
              "writing their results (korva: not built yet).");
    EXPECT_EQ(error.detail(), "trel: started\nkorva: not built yet");
  }
}

// When Poll returns true the pipeline has ended, and Finish then parses its output. The detail
// starts at the failing stage's line, drops the line before it, and turns CR LF endings into LF.
TEST_F(RunTest, FailedStageIsOfferedAsTheDetail) {
  launcher.output =
      "Number of variables 5\r\nbrixel.sh: trel failed (exit status 1):\r\n"
      "trel: brixview.in:3: a field is not a number\r\n";
  RunSession session(*table, Settings(), launcher, clock);
  ASSERT_TRUE(session.Poll());
  try {
    session.Finish();
    ADD_FAILURE() << "no failure";
  } catch (const ERunFailed& error) {
    EXPECT_TRUE(error.message().startsWith("An error has occured during the analysis. Most"));
    EXPECT_EQ(error.detail(),
              "brixel.sh: trel failed (exit status 1):\ntrel: brixview.in:3: a field is not a "
              "number");
  }
}

TEST_F(RunTest, PipelineThatHangsIsStoppedAtTheTimeLimit) {
  launcher.behaviour = FakeLauncher::Behaviour::Hang;
  RunSession session(*table, Settings(), launcher, clock);
  // At 299 ms of the 300 ms limit the pipeline still runs and nothing is killed; one more
  // millisecond makes Poll throw and kill it.
  EXPECT_FALSE(session.Poll());
  clock.Advance(299);
  EXPECT_FALSE(session.Poll());
  EXPECT_FALSE(launcher.killed);
  clock.Advance(1);
  try {
    session.Poll();
    ADD_FAILURE() << "no failure";
  } catch (const ERunFailed& error) {
    EXPECT_EQ(error.message(),
              "An error has occured during the calculation: the analysis programs did not "
              "finish within 0.3 seconds.");
  }
  EXPECT_TRUE(launcher.killed);
}

// Cancel kills the pipeline at once, without waiting for the time limit.
TEST_F(RunTest, CancelStopsThePipeline) {
  launcher.behaviour = FakeLauncher::Behaviour::Hang;
  RunSession session(*table, Settings(), launcher, clock);
  EXPECT_FALSE(session.Poll());
  session.Cancel();
  EXPECT_TRUE(launcher.killed);
}

// Only the point count is present, so parsing fails with EConvertError. With five observations,
// the advice is the one about a constant variable.
TEST_F(RunTest, MalformedOutputGivesTheConversionMessage) {
  launcher.output = "Number of variables 5 and nothing else";
  EXPECT_TRUE(Run(*table).startsWith("An error has occured during the analysis. Most likely"));
}

// A failed run does not use up a plot number, so the first successful run is Plot 1 and the next
// is Plot 2.
TEST_F(RunTest, PlotsAreCountedOnlyForSuccessfulRuns) {
  Workbench workbench;
  workbench.SetWorkDir(dir.workDir());
  table->SetFileName("/t/x.tbl");
  launcher.behaviour = FakeLauncher::Behaviour::EndWithoutOutput;
  EXPECT_THROW(workbench.Run(*table, launcher), EBrixError);
  launcher.behaviour = FakeLauncher::Behaviour::WriteOutput;
  EXPECT_EQ(workbench.Run(*table, launcher).caption, "Plot 1 - /t/x.tbl");
  EXPECT_EQ(workbench.Run(*table, launcher).caption, "Plot 2 - /t/x.tbl");
}

// The setting travels with the workbench's runs (the batch modes' among them) into the script.
TEST_F(RunTest, WorkbenchRunsSearchHarderWhenSetTo) {
  Workbench workbench;
  workbench.SetWorkDir(dir.workDir());
  // The sequence off, on, off checks that each run writes its script from the setting as it
  // stands, not only that the setting can be turned on.
  for (bool on : {false, true, false}) {
    workbench.SetSearchHarder(on);
    workbench.Run(*table, launcher);
    const QString script = QString::fromLatin1(ReadBytes(workbench.RunDir() + "brixview.dsk"));
    EXPECT_EQ(script.contains("RANDOM = 19 ;\r\n         CONVERGE ;"), on) << on;
  }
}

// Without a stored value the limit is 120 s; text, zero and negative values fall back to 120 as
// well.
TEST(RunDriver, TimeLimitComesFromTheSettings) {
  MemorySettings settings;
  EXPECT_EQ(PipelineTimeLimitSeconds(settings), 120);
  struct Case {
    QVariant stored;
    int seconds;
  };
  const Case cases[] = {{30, 30}, {"abc", 120}, {0, 120}, {-5, 120}};
  for (const Case& c : cases) {
    settings.setValue("PipelineTimeLimit", c.stored);
    EXPECT_EQ(PipelineTimeLimitSeconds(settings), c.seconds) << c.stored.toString().toStdString();
  }
}

// The path comes from BRIXVIEW_WORKDIR and is returned with a trailing slash; the directory
// created must not be readable by group or others.
TEST(WorkDir, IsPrivateToTheUser) {
  ScratchDir dir;
  const QString work = dir.file("w");
  qputenv("BRIXVIEW_WORKDIR", QFile::encodeName(work));
  EXPECT_EQ(InitWorkDir(), work + "/");
  EXPECT_EQ(QFileInfo(work).permissions() & (QFile::ReadGroup | QFile::ReadOther), 0);

  struct Case {
    const char* name;
    std::function<void(const QString&)> make;
    const char* why;
  };
  // Each case must be refused: a link to the valid directory just made, a plain file, and a
  // directory that others may read and enter.
  const Case cases[] = {
      {"link", [&](const QString& p) { QFile::link(work, p); }, "it is a symbolic link"},
      {"file", [](const QString& p) { WriteBytes(p, "x"); }, "it is not a directory"},
      {"open",
       [](const QString& p) {
         QDir().mkdir(p);
         QFile::setPermissions(p, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                      QFile::ReadOther | QFile::ExeOther);
       },
       "it is open to other users"},
  };
  for (const Case& c : cases) {
    const QString path = dir.file(c.name);
    c.make(path);
    qputenv("BRIXVIEW_WORKDIR", QFile::encodeName(path));
    try {
      InitWorkDir();
      ADD_FAILURE() << c.name;
    } catch (const EBrixError& error) {
      EXPECT_EQ(error.message(), QStringLiteral("The work directory %1 cannot be used: %2.")
                                     .arg(path, QString::fromLatin1(c.why)));
    }
  }
}

// A relative name is taken against the current directory at start, so that a run that enters
// another directory still finds the work directory.
TEST(WorkDir, RelativeNamesAreMadeAbsolute) {
  // The current directory is moved to the scratch folder for the cases and restored at the end.
  ScratchDir dir;
  const QString previous = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(dir.path()));
  struct Case {
    const char* variable;
    QString workDir;
  };
  // Names are cleaned up as well: "./x/../x" becomes x/ and a doubled slash collapses to one.
  const Case cases[] = {
      {"w", dir.file("w/")},
      {"./x/../x", dir.file("x/")},
      {"y//", dir.file("y/")},
  };
  for (const Case& c : cases) {
    qputenv("BRIXVIEW_WORKDIR", c.variable);
    EXPECT_EQ(InitWorkDir(), c.workDir) << c.variable;
  }
  QDir::setCurrent(previous);
}

// A missing copy is installed as an executable copy of the source.
TEST(WorkDir, InstallsProgramsOnlyWhenMissingOrChanged) {
  ScratchDir dir;
  QDir().mkdir(dir.file("bin"));
  QDir().mkdir(dir.file("work"));
  const QString program = dir.file("bin/fendex");
  WriteBytes(program, "#!/bin/sh\necho one\n");
  QFile::setPermissions(program, QFile::permissions(program) | QFile::ExeOwner);
  const QString installed = dir.file("work/fendex");

  InstallProgram("fendex", dir.file("bin"), dir.file("work/"));
  EXPECT_EQ(ReadBytes(installed), ReadBytes(program));
  EXPECT_TRUE(QFileInfo(installed).isExecutable());

  WriteBytes(installed, "#!/bin/sh\necho old\n");  // same size, other time: replaced
  QFile copy(installed);
  ASSERT_TRUE(copy.open(QIODevice::ReadWrite));
  // Moving the modification time back a day leaves time as the only difference, since "one" and
  // "old" have the same length.
  copy.setFileTime(QDateTime::currentDateTime().addDays(-1), QFileDevice::FileModificationTime);
  copy.close();
  InstallProgram("fendex", dir.file("bin"), dir.file("work/"));
  EXPECT_EQ(ReadBytes(installed), "#!/bin/sh\necho one\n");

  try {
    // A missing source fails, and the message gives only the bare program name.
    InstallProgram("no-such-program", dir.file("bin"), dir.file("work/"));
    ADD_FAILURE() << "installed";
  } catch (const EBrixError& error) {
    EXPECT_EQ(error.message(), "Cannot open file no-such-program");
  }
}

// An installed brixview takes its own helper programs before any of the same name beside it
// (in /usr/bin, say); the build tree has only the ones beside it.
TEST(WorkDir, InstalledProgramsComeBeforeThoseBesideTheWorkbench) {
  ScratchDir dir;
  for (const char* folder : {"usr/bin", "usr/libexec/brixview", "build/bin", "work"})
    QDir().mkpath(dir.file(folder));
  WriteBytes(dir.file("usr/bin/korva"), "unrelated\n");
  WriteBytes(dir.file("usr/libexec/brixview/korva"), "installed\n");
  WriteBytes(dir.file("build/bin/korva"), "built\n");
  struct Case {
    const char* programDir;
    QByteArray expected;
  };
  // From usr/bin, the copy in the sibling usr/libexec/brixview wins over the unrelated one.
  // build/bin has no such sibling, so there the copy beside the workbench is taken.
  const Case cases[] = {{"usr/bin", "installed\n"}, {"build/bin", "built\n"}};
  for (const Case& c : cases) {
    InstallProgram("korva", dir.file(c.programDir), dir.file("work/"));
    EXPECT_EQ(ReadBytes(dir.file("work/korva")), c.expected) << c.programDir;
  }
}

// A directory as the destination keeps the source's name, and the size check confirms that all
// 20000 bytes arrive.
TEST(WorkDir, CopyFileToADirectoryKeepsTheName) {
  ScratchDir dir;
  QDir().mkdir(dir.file("d"));
  WriteBytes(dir.file("a.txt"), QByteArray(20000, 'x'));
  CopyFileTo(dir.file("a.txt"), dir.file("d"));
  EXPECT_EQ(ReadBytes(dir.file("d/a.txt")).size(), 20000);
  try {
    // A destination inside a folder that does not exist fails with "Cannot create file" and the
    // full path.
    CopyFileTo(dir.file("a.txt"), dir.file("none/b.txt"));
    ADD_FAILURE() << "copied";
  } catch (const EBrixError& error) {
    EXPECT_EQ(error.message(), "Cannot create file " + dir.file("none/b.txt"));
  }
}

}  // namespace
