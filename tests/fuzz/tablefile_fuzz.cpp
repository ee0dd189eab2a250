// Fuzz target: the table file reader. The bytes read as the reader of files reads them and as
// decoded text give the same table, and a saved table reads back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>

#include "workbench/core/errors.h"
#include "workbench/core/files/table_file.h"
#include "workbench/core/numbers.h"
#include "workbench/core/table/table_form.h"

using namespace brixview::core;

namespace {

// False as soon as any cell up to LastRow and LastCol has a reason it cannot be stored; the first
// column is checked with its own rule, flagged by c == 1.
bool Storable(const TTableForm& table) {
  for (int r = 1; r <= table.LastRow(); ++r)
    for (int c = 1; c <= table.LastCol(); ++c)
      if (!UnstorableCellReason(table.Cell(c, r), c == 1).isEmpty()) return false;
  return true;
}

// A reader error becomes an empty optional, so the caller can compare it with the second reading.
std::optional<TableFileContent> ParsedBytes(const QByteArray& bytes) {
  try {
    return ParseTableBytes(bytes);
  } catch (const EBrixError&) {
    return std::nullopt;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const std::optional<TableFileContent> content = ParsedBytes(bytes);
  TTableForm table;
  try {
    // The two readings must agree: if the decoded text fails to load while the bytes parsed, that
    // is a failure.
    table.LoadFromText(DecodeTableBytes(bytes));
  } catch (const EBrixError&) {
    if (content) std::abort();
    return 0;
  }
  // The form holds three rows and two columns more than the content, so 4 lines of 5 datums load
  // as 7 rows by 7 columns; a form that loaded where the bytes did not parse also aborts here.
  const int lines = content ? static_cast<int>(content->lines.size()) : 0;
  if (!content || table.RowCount() != lines + 3 || table.ColCount() != content->datums + 2)
    std::abort();
  for (int r = 1; r <= lines; ++r)
    for (int c = 1; c <= content->datums; ++c)
      if (content->lines[r - 1][c - 1] != table.Cell(c, r)) std::abort();
  // Only tables that every cell can be stored in go through the save and reload.
  if (!Storable(table)) return 0;
  TTableForm reloaded;
  // Cells are compared after TrimBlanks, so blanks at a cell's ends may differ between the saved
  // and the loaded table.
  reloaded.LoadFromText(table.TableText(u'\r'));
  for (int r = 1; r <= table.LastRow(); ++r)
    for (int c = 1; c <= table.LastCol(); ++c)
      if (TrimBlanks(reloaded.Cell(c, r)) != TrimBlanks(table.Cell(c, r))) std::abort();
  return 0;
}
