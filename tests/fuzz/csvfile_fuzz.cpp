// Fuzz target: the separated-table reader, and the promise that a table written as separated
// text reads back cell for cell with the same separator.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "workbench/core/errors.h"
#include "workbench/core/files/csv_table.h"
#include "workbench/core/table/csv_writer.h"
#include "workbench/core/table/table_form.h"

using namespace brixview::core;

namespace {

TTableForm TableOf(const TableFileContent& content) {
  TTableForm table;
  table.SetColCount(content.datums + 2);
  table.SetRowCount(static_cast<int>(content.lines.size()) + 3);
  for (int r = 1; r <= content.lines.size(); ++r)
    for (int c = 1; c <= content.datums; ++c) table.SetCell(c, r, content.lines[r - 1][c - 1]);
  table.RecalcExtent();
  return table;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  CsvContent csv;
  try {
    csv = ParseCsvText(DecodeCsvBytes(bytes));
  } catch (const EBrixError&) {
    return 0;
  }
  const TTableForm table = TableOf(csv.table);
  const CsvContent reread = ParseCsvText(DecodeCsvBytes(CsvText(table, csv.separator).toUtf8()));
  // A single column holds no separator to detect.
  if (table.LastCol() > 1 && reread.separator != csv.separator) std::abort();
  if (reread.table.lines.size() != table.LastRow() || reread.table.datums != table.LastCol())
    std::abort();
  for (int r = 1; r <= table.LastRow(); ++r)
    for (int c = 1; c <= table.LastCol(); ++c)
      if (reread.table.lines[r - 1][c - 1] != table.Cell(c, r)) std::abort();
  return 0;
}
