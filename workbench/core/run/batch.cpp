// The command line of the workbench and the batch mode that analyses a directory of tables.
#include "workbench/core/run/batch.h"

#include <dirent.h>

#include <QDir>
#include <QElapsedTimer>
#include <algorithm>

#include "workbench/core/errors.h"
#include "workbench/core/files/file_names.h"
#include "workbench/core/files/table_file.h"
#include "workbench/core/files/table_format.h"
#include "workbench/core/run/fit_reports.h"
#include "workbench/core/run/reports.h"
#include "workbench/core/run/workbench.h"

namespace brixview::core {

const char* const kUnknownOptionMessage =
    "Visual Brixel was activated with an unknown command line option. Press Ok to start the "
    "program in interactive mode.";
const char* const kNoBatchDirectoryMessage =
    "Visual Brixel was activated in batch mode, but without providing a valid directory to "
    "analyze. The program will now exit.";

CommandLine ParseCommandLine(const QStringList& arguments) {
  if (arguments.isEmpty()) return {};
  const QString directory = arguments.value(1);
  if (arguments[0] == u"-fullbatch") return {StartMode::FullBatch, directory};
  if (arguments[0] == u"-fastbatch") return {StartMode::FastBatch, directory};
  return {StartMode::UnknownOption, {}};
}

bool IsBatchDirectory(const QString& directory) {
  return !directory.isEmpty() && QDir(directory).exists();
}

namespace {

bool IsTableName(const QByteArray& name) {
  return HasTableExtension(QString::fromLatin1(name));
}

// The entries of the directory named like tables (*.tbl, *.csv, *.tsv, *.xlsx, *.ods, *.sav,
// *.dta, in any case), except directories,
// sorted by name so that runs are reproducible. The names are read as bytes, so that a name
// that is not valid UTF-8 is found too (and kept byte for byte); FIFOs, devices and sockets
// are listed, so that the batch says why it skips them. The map's CSV file that an earlier
// batch wrote beside a table (name.tbl.map.csv) is an output, not a table, and is left out.
QStringList TableFiles(const QString& directory) {
  QList<QByteArray> names;
  if (DIR* dir = opendir(NativePath(directory).constData())) {
    while (const dirent* entry = readdir(dir)) {
      const QByteArray name(entry->d_name);
      if (IsTableName(name) && entry->d_type != DT_DIR) names.append(name);
    }
    closedir(dir);
  }
  std::sort(names.begin(), names.end());
  const QByteArray mapCsv(kMapCsvSuffix);
  const auto isMapOfTable = [&](const QByteArray& name) {
    return name.endsWith(mapCsv) &&
           std::binary_search(names.begin(), names.end(), name.chopped(mapCsv.size()));
  };
  QStringList files;
  for (const QByteArray& name : names)
    if (!isMapOfTable(name)) files.append(PathFromNative(name));
  return files;
}

// What the batch says about a failed table: a table file's precise reason when there is one.
QString BatchMessage(const EBrixError& error) {
  const auto* unreadable = dynamic_cast<const ETableReadError*>(&error);
  if (unreadable && !unreadable->detail().isEmpty()) return unreadable->detail();
  return QString(error.message()).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

void AnalyseTable(const QString& path, Workbench& workbench, PipelineLauncher& launcher,
                  const ExtraExport& extraExport) {
  const auto table = workbench.CreateTableWindow(path);
  // Recognised as when a window opens it, and a table file too: its names reach the outputs
  // and its columns of words stay out of the analysis.
  table->LoadFromFile(LoadChoices{{}, true});
  const Plot plot = workbench.Run(*table, launcher);
  if (extraExport) extraExport(plot, path);
  ExportMachineReadable(plot.result, path);
}

}  // namespace

BatchOutcome RunBatch(const QString& directory, Workbench& workbench, PipelineLauncher& launcher,
                      QTextStream& errors, const ExtraExport& extraExport, QTextStream* progress) {
  BatchOutcome outcome;
  if (!IsBatchDirectory(directory)) return outcome;
  const QDir dir(directory);
  outcome.directoryFound = true;
  const QStringList names = TableFiles(directory);
  for (const QString& name : names) {
    const QString path = dir.filePath(name);
    ++outcome.tables;
    QElapsedTimer took;
    took.start();
    bool analysed = true;
    try {
      AnalyseTable(path, workbench, launcher, extraExport);
    } catch (const EBrixError& error) {
      ++outcome.failed;
      analysed = false;
      errors << path << ": " << BatchMessage(error) << Qt::endl;
    }
    if (progress)
      *progress << QStringLiteral("[%1/%2] %3: %4 %5 s")
                       .arg(outcome.tables)
                       .arg(names.size())
                       .arg(path, analysed ? QStringLiteral("analysed in")
                                           : QStringLiteral("failed after"))
                       .arg(took.elapsed() / 1000.0, 0, 'f', 1)
                << Qt::endl;
  }
  return outcome;
}

}  // namespace brixview::core
