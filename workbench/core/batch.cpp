// The command line of the workbench and the batch mode that analyses a directory of tables.
#include "workbench/core/batch.h"

#include <QDir>
#include <algorithm>

#include "workbench/core/errors.h"
#include "workbench/core/reports.h"
#include "workbench/core/workbench.h"

namespace brixview::core {

const char* const kUnknownOptionMessage =
    "Visual Brixel was activated with an unknown command line option. Press Ok to start the "
    "program in interactive mode.";
const char* const kNoBatchDirectoryMessage =
    "Visual Brixel was activated in batch mode, but without providing a valid directory to "
    "analyze. The program will now exit.";

CommandLine ParseCommandLine(const QStringList& arguments) {
  // Only the first argument picks the mode. The directory is the second argument, empty when it is
  // missing, and any later argument is ignored; an empty list gives a default CommandLine.
  if (arguments.isEmpty()) return {};
  const QString directory = arguments.value(1);
  if (arguments[0] == u"-fullbatch") return {StartMode::FullBatch, directory};
  if (arguments[0] == u"-fastbatch") return {StartMode::FastBatch, directory};
  return {StartMode::UnknownOption, {}};
}

bool IsBatchDirectory(const QString& directory) {
  // The empty check comes first because QDir with an empty path is the current directory, which
  // exists.
  return !directory.isEmpty() && QDir(directory).exists();
}

namespace {

// The table files of the directory sorted by name, so that runs are reproducible.
QStringList TableFiles(const QDir& dir) {
  // Hidden and system files are listed too. The std::sort orders by UTF-16 code unit,
  // case-sensitive and the same in every locale.
  QStringList names = dir.entryList({QStringLiteral("*.tbl")},
                                    QDir::Files | QDir::Hidden | QDir::System, QDir::NoSort);
  std::sort(names.begin(), names.end());
  return names;
}

void AnalyseTable(const QString& path, Workbench& workbench, PipelineLauncher& launcher,
                  const ExtraExport& extraExport) {
  const auto table = workbench.CreateTableWindow(path);
  table->LoadFromFile();
  const Plot plot = workbench.Run(*table, launcher);
  // The optional extra export runs before the machine-readable files, so when it throws, those
  // files are not written for this table.
  if (extraExport) extraExport(plot, path);
  ExportMachineReadable(*plot.result.output, path);
}

}  // namespace

BatchOutcome RunBatch(const QString& directory, Workbench& workbench, PipelineLauncher& launcher,
                      QTextStream& errors, const ExtraExport& extraExport) {
  BatchOutcome outcome;
  // Without the directory, RunBatch returns with directoryFound false and no tables counted.
  if (!IsBatchDirectory(directory)) return outcome;
  const QDir dir(directory);
  outcome.directoryFound = true;
  for (const QString& name : TableFiles(dir)) {
    const QString path = dir.filePath(name);
    ++outcome.tables;
    try {
      AnalyseTable(path, workbench, launcher, extraExport);
    } catch (const EBrixError& error) {
      ++outcome.failed;
      // CR LF in a message becomes LF, so the message prints with plain line ends on standard
      // error.
      errors << path << ": "
             << QString(error.message()).replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
             << Qt::endl;
    }
  }
  return outcome;
}

}  // namespace brixview::core
