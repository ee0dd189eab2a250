// Fuzz target: the workbook reader, on bytes read as an .xlsx and as an .ods file; every
// sheet it returns is a rectangle of lines of equal length within the cell limit.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "workbench/core/errors.h"
#include "workbench/core/files/workbook_reader.h"

using namespace brixview::core;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  for (const TableFileKind kind : {TableFileKind::Xlsx, TableFileKind::Ods}) {
    try {
      for (const WorkbookSheet& sheet : ParseWorkbookBytes(bytes, kind)) {
        if (sheet.table.lines.isEmpty() ||
            sheet.table.lines.size() * qint64(sheet.table.datums) > kMaxWorkbookCells)
          std::abort();
        for (const QStringList& line : sheet.table.lines)
          if (line.size() != sheet.table.datums) std::abort();
      }
    } catch (const EBrixError&) {
    }
  }
  return 0;
}
