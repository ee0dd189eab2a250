// brixview -fastbatch with the real pipeline: the export files agree with the pipeline output,
// batches side by side, and work directories with unusual names.
#include <gtest/gtest.h>

#include <QDir>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>

#include "tests/workbench/test_support.h"
#include "workbench/core/run/engine_script.h"
#include "workbench/core/run/output_file.h"
#include "workbench/core/run/prepare_analysis.h"
#include "workbench/core/run/workbench.h"
#include "workbench/core/table/table_form.h"

using namespace brixview::core;

namespace {

// Why the real pipeline cannot run yet, or empty when it can: a program that is missing or
// still a placeholder that says it is not built. The script is read, not run; the programs run
// without arguments in an empty directory, where they can only complain.
QString PipelineNotReady() {
  const QString bin = QStringLiteral(BRIX_BIN_DIR "/");
  for (const char* name : {"trel", "korva", "fendex", "brixel.sh"})
    if (!QFile::exists(bin + name)) return bin + name + " is missing";
  if (ReadBytes(bin + "brixel.sh").contains("not built yet")) return "brixel.sh is not built yet";
  QTemporaryDir empty;
  for (const char* name : {"trel", "korva", "fendex"}) {
    QProcess probe;
    probe.setStandardInputFile(QProcess::nullDevice());
    probe.setWorkingDirectory(empty.path());
    probe.start(bin + name, {});
    if (!probe.waitForFinished(10000)) continue;
    const QByteArray said = probe.readAllStandardError() + probe.readAllStandardOutput();
    if (said.contains("not built yet")) return QString(name) + " is not built yet";
  }
  return {};
}

QList<double> NumbersOf(const QString& line) {
  QList<double> numbers;
  for (const QString& field : line.split(u' ', Qt::SkipEmptyParts))
    numbers.append(field.toDouble());
  return numbers;
}

// The point lines of the engine's coordinates table, read independently of the workbench's
// reader: serial number, distance from the centroid, x, y.
QList<QList<double>> PointLines(const QString& out) {
  static const QRegularExpression point(
      QStringLiteral(R"(^\s+\d+\s+[\d.]+\s+-?[\d.]+\s+-?[\d.]+\s*$)"));
  QList<QList<double>> points;
  const QString table = out.mid(out.indexOf(QStringLiteral("Plotted Coordinates")));
  for (const QString& line :
       table.left(table.indexOf(QStringLiteral("VARIABLES"))).split(QRegularExpression("\r?\n")))
    if (point.match(line).hasMatch()) points.append(NumbersOf(line));
  return points;
}

QStringList CrLfLines(const QByteArray& bytes) {
  QStringList lines = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
  EXPECT_TRUE(lines.last().isEmpty());
  lines.removeLast();
  return lines;
}

struct BatchRun {
  int exitCode = -1;
  QString errors;
};

// Starts brixview -fastbatch on the tables folder with the given work directory (the value of
// $BRIXVIEW_WORKDIR) in the current directory `cwd`.
void StartFastBatch(QProcess& brixview, const QString& tables, const QString& workDir,
                    const QString& cwd) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("BRIXVIEW_WORKDIR", workDir);
  environment.insert("XDG_CONFIG_HOME", cwd);
  brixview.setProcessEnvironment(environment);
  brixview.setWorkingDirectory(cwd);
  brixview.start(BRIX_BIN_DIR "/brixview", {"-fastbatch", tables});
}

BatchRun Finished(QProcess& brixview) {
  EXPECT_TRUE(brixview.waitForFinished(120000));
  return {brixview.exitCode(), QString::fromLocal8Bit(brixview.readAllStandardError())};
}

BatchRun FastBatch(const QString& tables, const QString& workDir, const QString& cwd) {
  QProcess brixview;
  StartFastBatch(brixview, tables, workDir, cwd);
  return Finished(brixview);
}

// The table files of the test data, and shorter tables cut from them, so that every table of
// a folder has results of its own.
void WriteTables(const QString& folder, const char* source, const QList<int>& lineCounts) {
  QDir().mkpath(folder);
  const QList<QByteArray> lines = TestData(source).split('\n');
  for (int count : lineCounts)
    WriteBytes(QStringLiteral("%1/%2-%3.tbl").arg(folder, source).arg(count, 2, 10, QChar(u'0')),
               lines.mid(0, count + 1).join('\n'));  // the first line is a comment
}

using ExportFiles = QMap<QString, QByteArray>;

// Takes the export files of a folder away, keyed by name.
ExportFiles TakeExports(const QString& folder) {
  ExportFiles files;
  for (const QString& name : QDir(folder).entryList({"*.obs", "*.var", "*.coa"}, QDir::Files)) {
    files[name] = ReadBytes(folder + "/" + name);
    QFile::remove(folder + "/" + name);
  }
  return files;
}

// The pipeline's own output for a table, run by hand with the programs installed in workDir.
QString PipelineOutput(const QString& table, const QString& workDir) {
  QTemporaryDir run;
  TTableForm form;
  form.SetFileName(table);
  form.LoadFromFile();
  const QString base = run.filePath("brixview");
  WriteScript(base, PrepareAnalysis(form, base).n);
  QProcess script;
  script.start("/bin/sh", {workDir + "/brixel.sh", base, run.path(), ""});
  EXPECT_TRUE(script.waitForFinished(60000));
  EXPECT_EQ(script.exitCode(), 0) << script.readAllStandardError().constData();
  return QString::fromLatin1(ReadBytes(base + ".out"));
}

// Nothing of a batch's runs stays in the work directory: only the installed programs.
void ExpectOnlyProgramsIn(const QString& workDir) {
  QStringList names =
      QDir(workDir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
  names.sort();
  EXPECT_EQ(names, QStringList({"brixel.sh", "fendex", "korva", "trel"})) << workDir.toStdString();
}

class EndToEnd : public testing::Test {
 protected:
  void SetUp() override {
    const QString notReady = PipelineNotReady();
    if (!notReady.isEmpty())
      GTEST_SKIP() << "the real pipeline cannot run yet: " << notReady.toStdString();
  }
  ScratchDir dir;
};

TEST_F(EndToEnd, FastBatchExportsAgreeWithThePipelineOutput) {
  QDir().mkdir(dir.file("tables"));
  for (const char* name : {"stackloss.tbl", "trees.tbl"})
    WriteBytes(dir.file("tables/") + name, TestData(name));
  const BatchRun batch = FastBatch(dir.file("tables"), dir.file("work"), dir.path());
  ASSERT_EQ(batch.exitCode, 0) << batch.errors.toStdString();
  ExpectOnlyProgramsIn(dir.file("work"));

  for (const char* name : {"stackloss.tbl", "trees.tbl"})
    for (const char* extension : {".obs", ".var", ".coa"})
      EXPECT_TRUE(QFile::exists(dir.file("tables/") + name + extension)) << name << extension;

  // trees.tbl: 31 trees, 3 variables.
  const QString prefix = dir.file("tables/trees.tbl");
  const QString out = PipelineOutput(prefix, dir.file("work"));
  const QList<QList<double>> points = PointLines(out);
  const QStringList obs = CrLfLines(ReadBytes(prefix + ".obs"));
  ASSERT_EQ(points.size(), 31);
  ASSERT_EQ(obs.size(), 32);
  // The exports hold more decimals than the output, read through single precision: each
  // agrees to half a unit of the output's last decimal, plus rounding.
  for (int i = 0; i < 31; ++i) {
    const QList<double> xy = NumbersOf(obs[i]);
    EXPECT_NEAR(xy[0], points[i][2], 0.0051) << i;
    EXPECT_NEAR(xy[1], points[i][3], 0.0051) << i;
  }

  const QStringList correlations = out.mid(out.indexOf(QStringLiteral("CORRELATIONS")))
                                       .split(QRegularExpression("\r?\n"), Qt::SkipEmptyParts);
  const QStringList var = CrLfLines(ReadBytes(prefix + ".var"));
  ASSERT_EQ(var.size(), 3);
  for (int j = 0; j < 3; ++j) {
    const QList<double> arrow = NumbersOf(correlations[j + 1]);
    const QList<double> exported = NumbersOf(var[j]);
    EXPECT_NEAR(exported[0], arrow[2], 0.51) << j;
    EXPECT_NEAR(exported[1], arrow[1], 0.00051) << j;
  }
  const QRegularExpression alienation(QStringLiteral(R"(Alienation \.+\s*(-?[\d.]+))"));
  const double coefficient = alienation.match(out).captured(1).toDouble();
  EXPECT_NEAR(CrLfLines(ReadBytes(prefix + ".coa"))[0].toDouble(), coefficient, 0.000051);

  // The map as CSV: a header, the 31 trees with their fit, the 3 variables.
  const QStringList map = CrLfLines(ReadBytes(prefix + ".map.csv"));
  ASSERT_EQ(map.size(), 1 + 31 + 3);
  for (int i = 0; i < 31; ++i) {
    const QStringList fields = map[i + 1].split(u',');
    ASSERT_EQ(fields.size(), 7) << i;
    EXPECT_EQ(fields[0], "observation");
    EXPECT_EQ(fields[1], QString::number(i + 1));
    EXPECT_NEAR(fields[2].toDouble(), points[i][2], 0.0051) << i;
    EXPECT_NEAR(fields[3].toDouble(), points[i][3], 0.0051) << i;
    EXPECT_TRUE(fields[4].toDouble() >= 0 && fields[4].toDouble() <= 1) << i;
    EXPECT_EQ(fields[4].size(), 6) << i;
  }
  EXPECT_TRUE(map[32].startsWith("variable,")) << map[32].toStdString();
}

// The fit worked out from the run's map and dissimilarities is the engine's own coefficient of
// alienation, to the five decimals it is printed with.
TEST_F(EndToEnd, FitOfTheMapIsTheEnginesCoefficient) {
  Workbench workbench;
  workbench.InitWorkDir(BRIX_BIN_DIR);
  QProcessLauncher launcher;
  for (const char* name : {"stackloss.tbl", "trees.tbl"}) {
    SCOPED_TRACE(name);
    WriteBytes(dir.file(name), TestData(name));
    const auto table = workbench.CreateTableWindow(dir.file(name));
    table->LoadFromFile();
    const Plot plot = workbench.Run(*table, launcher);
    ASSERT_TRUE(plot.result.fit);
    const MapFit& fit = *plot.result.fit;
    EXPECT_EQ(fit.n, plot.result.output->PointCount);
    EXPECT_NEAR(fit.alienation, plot.result.output->Alienation, 0.00002);
    const double worst = *std::max_element(fit.fit.begin(), fit.fit.end());
    EXPECT_GT(worst, fit.alienation);
  }
}

// A spreadsheet's export in a locale with decimal commas, opened and run with no mark edited:
// the names are found and every number is read.
TEST_F(EndToEnd, SpreadsheetExportRunsAsOpened) {
  WriteBytes(dir.file("deaths.csv"), TestData("spreadsheet_export.csv"));
  Workbench workbench;
  workbench.InitWorkDir(BRIX_BIN_DIR);
  const auto table = workbench.CreateTableWindow(dir.file("deaths.csv"));
  table->LoadFromFile();
  QProcessLauncher launcher;
  const Plot plot = workbench.Run(*table, launcher);
  EXPECT_EQ(plot.result.input.observationNames,
            QStringList({"50-54", "55-59", "60-64", "65-69", "70-74"}));
  EXPECT_EQ(plot.result.input.variableNames,
            QStringList({"Rural Male", "Rural Female", "Urban Male", "Urban Female"}));
  EXPECT_EQ(plot.result.output->PointCount, 5);
  EXPECT_EQ(plot.result.output->VariableCount, 4);
}

// A thousand observations, five times the engine's classic limit and more than the
// preprocessor input's three-digit count field holds, analysed by the core with the real
// pipeline. They lie on a 40 x 25 grid that four variables describe (the two coordinates, their
// sum and their difference): the map of so regular a table fits it closely.
TEST_F(EndToEnd, ThousandObservationsAreMappedThroughTheCore) {
  QString text;
  for (int i = 0; i < 1000; ++i) {
    const int x = i % 40;
    const int y = i / 40;
    text += QStringLiteral("%1 %2 %3 %4\n").arg(x).arg(y).arg(x + y).arg(x - y);
  }
  Workbench workbench;
  workbench.InitWorkDir(BRIX_BIN_DIR);
  TTableForm table;
  table.LoadFromText(text);
  QProcessLauncher launcher;
  const Plot plot = workbench.Run(table, launcher);
  EXPECT_TRUE(ReadBytes(workbench.RunDir() + "brixview.in").startsWith("***  4  1    1000"));
  EXPECT_TRUE(ReadBytes(workbench.RunDir() + "brixview.dsk").contains("$KORVA MAXVARS = 1000 ;"));
  const TBrixelOutputFile& out = *plot.result.output;
  ASSERT_EQ(out.PointCount, 1000);
  EXPECT_EQ(out.VariableCount, 4);
  EXPECT_LT(out.Alienation, 0.1);
  for (int i = 0; i < out.PointCount; ++i) {
    EXPECT_TRUE(out.PointX[i] >= 0 && out.PointX[i] <= 100) << i;
    EXPECT_TRUE(out.PointY[i] >= 0 && out.PointY[i] <= 100) << i;
  }
}

// The batch follows the setting "SearchHarder": stackloss's map from twenty starts fitted to
// convergence fits clearly better than the single start's.
TEST_F(EndToEnd, BatchSearchesHarderWhenTheSettingSaysSo) {
  QDir().mkdir(dir.file("tables"));
  WriteBytes(dir.file("tables/stackloss.tbl"), TestData("stackloss.tbl"));
  const auto alienation = [&] {
    const BatchRun batch = FastBatch(dir.file("tables"), dir.file("work"), dir.path());
    EXPECT_EQ(batch.exitCode, 0) << batch.errors.toStdString();
    return CrLfLines(ReadBytes(dir.file("tables/stackloss.tbl.coa"))).value(0).toDouble();
  };
  const double single = alienation();
  QDir().mkpath(dir.file("Kestrane"));
  WriteBytes(dir.file("Kestrane/Brixel.conf"), "[General]\nSearchHarder=true\n");
  const double harder = alienation();
  EXPECT_GT(single, 0.08);
  EXPECT_LT(harder, single - 0.02);
}

// Any number of processes share the work directory: two batches at once give what each gives
// alone, table for table.
TEST_F(EndToEnd, TwoBatchesAtOnceGiveTheResultsOfSoloRuns) {
  const QString first = dir.file("first");
  const QString second = dir.file("second");
  WriteTables(first, "stackloss.tbl", {21, 18, 15, 12, 9, 6});
  WriteTables(second, "trees.tbl", {31, 26, 21, 16, 11, 6});
  QMap<QString, ExportFiles> solo;
  for (const QString& folder : {first, second}) {
    const BatchRun batch = FastBatch(folder, dir.file("work"), dir.path());
    ASSERT_EQ(batch.exitCode, 0) << batch.errors.toStdString();
    solo[folder] = TakeExports(folder);
    ASSERT_EQ(solo[folder].size(), 18);
  }
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    QProcess one;
    QProcess two;
    StartFastBatch(one, first, dir.file("work"), dir.path());
    StartFastBatch(two, second, dir.file("work"), dir.path());
    for (QProcess* brixview : {&one, &two}) {
      const BatchRun batch = Finished(*brixview);
      EXPECT_EQ(batch.exitCode, 0) << batch.errors.toStdString();
    }
    for (const QString& folder : {first, second}) EXPECT_EQ(TakeExports(folder), solo[folder]);
  }
  ExpectOnlyProgramsIn(dir.file("work"));
}

// A relative work directory and one whose name holds control characters work like any other.
// The line break is put near the start of the path, where the preprocessor input's title
// line takes its 20 characters from.
TEST_F(EndToEnd, WorkDirectoryNamesThatOnceBrokeEveryRun) {
  WriteTables(dir.file("tables"), "trees.tbl", {31});
  QTemporaryDir lineBreak(QDir::tempPath() + "/\nb-XXXXXX");
  QTemporaryDir controls(QDir::tempPath() + "/\t\x1b-XXXXXX");
  ASSERT_TRUE(lineBreak.isValid() && controls.isValid());
  struct Case {
    const char* what;
    QString workDir;  // as $BRIXVIEW_WORKDIR gives it, relative to dir
  };
  const Case cases[] = {
      {"relative", "work-relative"},
      {"line break", lineBreak.path()},
      {"tab and escape", controls.path()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const BatchRun batch = FastBatch(dir.file("tables"), c.workDir, dir.path());
    EXPECT_EQ(batch.exitCode, 0) << batch.errors.toStdString();
    EXPECT_EQ(TakeExports(dir.file("tables")).size(), 3);
    ExpectOnlyProgramsIn(QDir(dir.path()).filePath(c.workDir));
  }
}

}  // namespace
