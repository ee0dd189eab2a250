// Comma, semicolon or tab separated tables: reading with the separator detected and the name
// line and column found, and writing with quotes only where a cell needs them.
#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>

#include "workbench/core/files/table_file.h"
#include "workbench/core/files/table_layout.h"

namespace brixview::core {

// The largest file read (64 MiB), the longest record, quoted line breaks included (1 Mi
// characters), and the most cells, lines times fields (4 Mi, some 500 MB at the peak): beyond
// them the load fails with a message instead of exhausting memory.
inline constexpr qint64 kMaxCsvFileBytes = qint64{64} << 20;
inline constexpr qsizetype kMaxCsvRecordChars = qsizetype{1} << 20;
inline constexpr qsizetype kMaxCsvCells = qsizetype{4} << 20;

// The separators told apart, in the order preferred when several split the first lines
// evenly: a comma also appears in numbers with a decimal comma, a tab rarely appears in text.
inline constexpr char16_t kCsvSeparators[] = u"\t;,";

// What a separated file holds.
struct CsvContent {
  TableFileContent table;  // every line has table.datums cells
  QChar separator;         // ',', ';' or '\t'
  TableLayout layout;      // names and word columns, as RecogniseLayout finds them
};

// Decodes a file's bytes: UTF-16 or UTF-32 when a byte-order mark says so, else UTF-8 (its
// byte-order mark dropped) when valid, else Latin-1.
QString DecodeCsvBytes(const QByteArray& bytes);

// Parses separated text. Fields in double quotes may hold separators, line breaks and doubled
// quotes; records end at CR, LF or CR LF; empty lines are skipped. The separator is the one
// among tab, ';' and ',' that splits the first lines into equal numbers of fields. With ';',
// an unquoted number with a decimal comma ("1,5") becomes "1.5", the form the analysis reads.
// A line with fewer fields than the first, or with more that are not empty, is an error.
// Every error raises EBrixError with a message that names the line.
CsvContent ParseCsvText(const QString& text);

// Reads and parses a separated file of at most kMaxCsvFileBytes; raises EBrixError.
CsvContent ReadCsvFile(const QString& fileName);

}  // namespace brixview::core
