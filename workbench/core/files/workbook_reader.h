// Reading the sheets of workbooks (.xlsx and .ods): each cell's value as the workbook shows
// it, a formula's cached result included.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include "workbench/core/files/table_file.h"
#include "workbench/core/files/table_format.h"

namespace brixview::core {

// The largest workbook file read, and the most cells that a sheet may span (lines times
// columns from A1 to its last cell) or that a workbook may hold: beyond them the load fails
// with a message instead of exhausting memory.
inline constexpr qint64 kMaxWorkbookFileBytes = qint64{64} << 20;
inline constexpr qint64 kMaxWorkbookCells = qint64{4} << 20;
// The most bytes that a workbook's parts may unpack to, as its directory declares them.
inline constexpr qint64 kMaxWorkbookUnpackedBytes = qint64{512} << 20;
// The most characters that writing out the rows of an .ods sheet repeated with values (read
// only once by the filter library) may add to its content: a small file repeating rows
// millions of times is refused before it takes much memory.
inline constexpr qint64 kMaxWorkbookRepeatedChars = qint64{32} << 20;

// A sheet that holds cells, as a table from cell A1 to its last cell. Numbers are written at
// full precision, dates and times as their serial numbers (days since the workbook's origin),
// booleans as 1 and 0; empty cells are empty.
struct WorkbookSheet {
  QString name;
  TableFileContent table;
};

// The sheets that hold cells, in the workbook's order; raises EBrixError ("Cannot read the
// table: ..." with what is wrong) for a damaged, encrypted or mislabelled file, for a
// workbook without any cell, and beyond the limits.
QList<WorkbookSheet> ParseWorkbookBytes(const QByteArray& bytes, TableFileKind kind);

// Reads a workbook file (a regular file of at most kMaxWorkbookFileBytes) as
// ParseWorkbookBytes does; the messages name the file.
QList<WorkbookSheet> ReadWorkbookFile(const QString& fileName, TableFileKind kind);

// How the sheet choice lists a sheet: its name, lines and columns ("Data (20 lines, 5
// columns)").
QString SheetSummary(const WorkbookSheet& sheet);

}  // namespace brixview::core
