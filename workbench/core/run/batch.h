// The command line of the workbench and the batch mode that analyses a directory of tables.
#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>
#include <functional>

namespace brixview::core {

class PipelineLauncher;
class Workbench;
struct Plot;

enum class StartMode { Interactive, UnknownOption, FullBatch, FastBatch };

struct CommandLine {
  StartMode mode = StartMode::Interactive;
  QString directory;
};

// Only the first argument counts, compared exactly; the second is the batch directory.
CommandLine ParseCommandLine(const QStringList& arguments);

// Whether a batch can run on the directory (it is named and exists).
bool IsBatchDirectory(const QString& directory);

extern const char* const kUnknownOptionMessage;
extern const char* const kNoBatchDirectoryMessage;

// Called for each analysed table before its machine-readable files are written (the full
// batch adds the plot bitmap and the text report there).
using ExtraExport = std::function<void(const Plot& plot, const QString& prefix)>;

struct BatchOutcome {
  bool directoryFound = false;
  int tables = 0;
  int failed = 0;
};

// Analyses every table of the directory (*.tbl, *.csv, *.tsv, *.xlsx, *.ods, *.sav, *.dta; the
// name's case and bytes as they are) in name order, its name line, name column and word
// columns recognised (a workbook's first sheet with cells), and writes name.tbl.obs, .var, .coa
// and .map.csv (name.sav.obs ...) beside each; a failing table's message goes to
// errors, prefixed with its path, and the next table follows. An entry so named that is not a
// regular file (a FIFO, a device) fails with its reason without being opened; a directory so
// named is passed over. With PROGRESS each table ends with a line there: "[k/N] path: analysed
// in t s" or "...: failed after t s".
BatchOutcome RunBatch(const QString& directory, Workbench& workbench, PipelineLauncher& launcher,
                      QTextStream& errors, const ExtraExport& extraExport = {},
                      QTextStream* progress = nullptr);

}  // namespace brixview::core
