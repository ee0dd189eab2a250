// Reading the data files of statistics packages (.sav and .dta) into a table of text cells.
#pragma once

#include <QByteArray>
#include <QString>

#include "workbench/core/files/table_file.h"
#include "workbench/core/files/table_format.h"
#include "workbench/core/files/table_layout.h"

namespace brixview::core {

// The largest statistics file read, and the most cells (cases times variables) of its table.
inline constexpr qint64 kMaxStatisticsFileBytes = qint64{256} << 20;
inline constexpr qint64 kMaxStatisticsCells = qint64{4} << 20;

// A statistics file as a table: the first line holds the variable names, every further line
// one case. A value with a label is the label's text, a missing value (system or user
// defined) an empty cell, any other number written at full precision. The layout names the
// first line and, as the name column, the first string variable whose values are all present
// and different (it identifies the cases), else the first string variable.
struct StatisticsTable {
  TableFileContent table;
  TableLayout layout;
};

// Parses the bytes of a .sav or .dta file; raises EBrixError ("Cannot read the table: ...")
// for a damaged, encrypted, mislabelled or empty file and beyond the limits.
StatisticsTable ParseStatisticsBytes(const QByteArray& bytes, TableFileKind kind);

// Reads a statistics file as ParseStatisticsBytes does; the messages name the file.
StatisticsTable ReadStatisticsFile(const QString& fileName, TableFileKind kind);

}  // namespace brixview::core
