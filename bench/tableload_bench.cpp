// Time to load a table file into the table model, for tall and for wide tables of the same
// number of cells, so that a cost that grows faster than the file's size shows at once.
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include "workbench/core/table/table_form.h"

namespace {

QByteArray TableBytes(int lines, int columns) {
  QByteArray text;
  for (int i = 0; i < lines; ++i) {
    for (int j = 0; j < columns; ++j) text += QByteArray::number((i * 7919 + j) % 100000) + ' ';
    text += '\n';
  }
  return text;
}

// Loads a table of lines × columns from a file; the label gives the file's size.
void BM_LoadTable(benchmark::State& state) {
  const int lines = static_cast<int>(state.range(0));
  const int columns = static_cast<int>(state.range(1));
  QTemporaryDir dir;
  const QString name = dir.filePath(QStringLiteral("t.tbl"));
  QFile file(name);
  const QByteArray bytes = TableBytes(lines, columns);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
    state.SkipWithError("cannot write the table file");
    return;
  }
  file.close();
  brixview::core::TTableForm table;
  table.SetFileName(name);
  for (auto _ : state) benchmark::DoNotOptimize(table.LoadFromFile());
  state.SetBytesProcessed(state.iterations() * bytes.size());
  state.SetLabel(std::to_string(bytes.size() / 1024) + " KiB");
}

}  // namespace

// One million cells, from tall to wide, and a 5,000 × 1,000 table.
BENCHMARK(BM_LoadTable)
    ->Args({10000, 100})
    ->Args({1000, 1000})
    ->Args({100, 10000})
    ->Args({10, 100000})
    ->Args({5000, 1000})
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
