// Fuzz target: the statistics file reader, on bytes read as a .sav and as a .dta file; a table
// it returns has its name line and lines of equal length, and its layout points into them.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "workbench/core/errors.h"
#include "workbench/core/files/statistics_reader.h"

using namespace brixview::core;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  for (const TableFileKind kind : {TableFileKind::Sav, TableFileKind::Dta}) {
    try {
      const StatisticsTable read = ParseStatisticsBytes(bytes, kind);
      if (read.table.lines.size() < 2 || read.layout.nameCol >= read.table.datums) std::abort();
      for (const QStringList& line : read.table.lines)
        if (line.size() != read.table.datums) std::abort();
    } catch (const EBrixError&) {
    }
  }
  return 0;
}
