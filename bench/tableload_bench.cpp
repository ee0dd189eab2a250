// Time to load a table file into the table model, for tall and for wide tables of the same
// number of cells, so that a cost that grows faster than the file's size shows at once; and to
// open the workbooks and the statistics file that make_spreadsheet_tables.py writes into the
// folder named by the first argument (bench_tables by default).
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

QString spreadsheetFolder = QStringLiteral("bench_tables");

// Opens one of the written tables as the table window does (a workbook's first sheet).
void BM_OpenSpreadsheet(benchmark::State& state, const char* file) {
  const QString name = spreadsheetFolder + u'/' + QString::fromLatin1(file);
  if (!QFile::exists(name)) {
    state.SkipWithError("missing: run bench/make_spreadsheet_tables.py first");
    return;
  }
  brixview::core::TTableForm table;
  table.SetFileName(name);
  int cells = 0;
  for (auto _ : state) {
    const brixview::core::TableLoadInfo info = table.LoadFromFile();
    cells = info.lines * info.datums;
  }
  state.SetLabel(std::to_string(cells) + " cells, " +
                 std::to_string(QFile(name).size() / 1024) + " KiB");
}

}  // namespace

BENCHMARK_CAPTURE(BM_OpenSpreadsheet, xlsx_2000x20, "table.xlsx")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenSpreadsheet, sav_2000x20, "table.sav")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenSpreadsheet, ods_100000_cells, "table.ods")
    ->Unit(benchmark::kMillisecond);

// One million cells, from tall to wide, and a 5,000 × 1,000 table.
BENCHMARK(BM_LoadTable)
    ->Args({10000, 100})
    ->Args({1000, 1000})
    ->Args({100, 10000})
    ->Args({10, 100000})
    ->Args({5000, 1000})
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (argc > 1) spreadsheetFolder = QString::fromLocal8Bit(argv[1]);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
