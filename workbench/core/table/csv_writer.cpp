// Writing tables as comma, semicolon or tab separated text that reads back cell for cell.
#include "workbench/core/table/csv_writer.h"

#include "workbench/core/files/csv_table.h"
#include "workbench/core/numbers.h"
#include "workbench/core/table/table_form.h"

namespace brixview::core {

namespace {

// A number with a decimal point, which a ';' file writes with a decimal comma.
bool IsPointNumber(const QString& cell) {
  double value = 0;
  return cell.count(u'.') == 1 && TryStrToFloat(cell, value);
}

// Every separator is quoted, not only the file's own, so that reading detects the same one; a
// leading byte-order mark would be dropped by reading as the file's mark.
bool NeedsQuotes(const QString& cell) {
  for (const QChar c : cell)
    if (c == u'"' || c == u'\r' || c == u'\n' || QStringView(kCsvSeparators).contains(c))
      return true;
  return cell.startsWith(QChar(0xFEFF));
}

QString Quoted(const QString& cell) {
  return u'"' + QString(cell).replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"';
}

}  // namespace

QString CsvField(const QString& cell) {
  return NeedsQuotes(cell) ? Quoted(cell) : cell;
}

QString CsvText(const TTableForm& table, QChar separator) {
  // With a single column no separator shows the decimal comma's meaning to the reader, so
  // numbers keep their point; for the same reason an empty cell there is written as "" (an
  // empty line would be skipped).
  const bool singleColumn = table.LastCol() == 1;
  const bool decimalComma = separator == u';' && !singleColumn;
  QString text;
  for (int r = 1; r <= table.LastRow(); ++r) {
    for (int c = 1; c <= table.LastCol(); ++c) {
      const QString& cell = table.Cell(c, r);
      if (c > 1) text += separator;
      if (NeedsQuotes(cell) || (singleColumn && cell.isEmpty()))
        text += Quoted(cell);
      else if (decimalComma && IsPointNumber(cell))
        text += QString(cell).replace(u'.', u',');
      else
        text += cell;
    }
    text += QStringLiteral("\r\n");
  }
  return text;
}

}  // namespace brixview::core
