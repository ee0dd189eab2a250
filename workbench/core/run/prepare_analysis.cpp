// Picks the analysed lines and columns of a table and writes them as the preprocessor input.
#include "workbench/core/run/prepare_analysis.h"

#include "workbench/core/errors.h"
#include "workbench/core/numbers.h"
#include "workbench/core/run/input_file.h"
#include "workbench/core/table/table_form.h"

namespace brixview::core {

namespace {

// Lines (columns) marked "In" are analysed; a default name is the ordinal among the lines
// (columns) marked "In" or "Out".
struct Selection {
  // Grid numbers of the lines or columns marked "In", in grid order; names holds the name of each
  // at the same index.
  TIntegerList indices;
  QStringList names;
};

// Walks positions 1 to last (position 0 holds the marks) and keeps each "In" one with its name.
// Marks In, Out, blank, In at 1 to 4 give indices 1 and 4 with ordinals 1 and 3, since the blank
// line does not advance the ordinal.
template <typename MarkOf, typename NameOf>
Selection Select(int last, MarkOf markOf, NameOf nameOf) {
  Selection selection;
  int ordinal = 1;
  for (int k = 1; k <= last; ++k) {
    const QString mark = markOf(k);
    if (mark == kMarkIn) {
      selection.indices.append(k);
      selection.names.append(nameOf(k, ordinal));
    }
    // The ordinal grows after the name is taken, so the first marked line is 1; lines with any
    // other mark, blank included, do not count.
    if (mark == kMarkIn || mark == kMarkOut) ++ordinal;
  }
  return selection;
}

}  // namespace

// Line marks come from column 0 and column marks from row 0; a name comes from the name column or
// row when FindNameCol or FindNameRow returns 0 or more, else it is the ordinal.
AnalysisInput SelectAnalysis(const TTableForm& table) {
  const int nameCol = table.FindNameCol();
  const int nameRow = table.FindNameRow();
  const Selection rows = Select(
      table.LastRow(), [&](int r) { return table.Cell(0, r); },
      [&](int r, int k) { return nameCol >= 0 ? table.Cell(nameCol, r) : QString::number(k); });
  const Selection cols = Select(
      table.LastCol(), [&](int c) { return table.Cell(c, 0); },
      [&](int c, int k) { return nameRow >= 0 ? table.Cell(c, nameRow) : QString::number(k); });
  if (rows.indices.isEmpty() || cols.indices.isEmpty())
    throw EBrixError(
        QStringLiteral("No line or no column of the table is marked 'In' for the analysis"));
  // The braces follow the field order of AnalysisInput (rows, observationNames, variableNames,
  // columns, n); n is the count of analysed rows.
  return {rows.indices, rows.names, cols.names, cols.indices,
          static_cast<int>(rows.indices.size())};
}

namespace {

void CheckLimit(qsizetype count, int maximum, const char* what) {
  // A count equal to the maximum passes.
  if (count > maximum)
    throw EBrixError(
        QStringLiteral("the table has %1 analysed %2, but the analysis programs accept at most %3")
            .arg(count)
            .arg(QLatin1StringView(what))
            .arg(maximum));
}

}  // namespace

void CheckPreprocessorLimits(const AnalysisInput& input) {
  CheckLimit(input.rows.size(), kMaxInputObservations, "observations");
  CheckLimit(input.columns.size(), kMaxInputVariables, "variables");
}

void WriteAnalysisInput(const TTableForm& table, const AnalysisInput& input,
                        const QString& basePath) {
  TBrixelInputFile file(basePath + QStringLiteral(".in"));
  // Column-major: one list per analysed column holding its analysed rows' trimmed cells, the
  // transpose of AnalysedCells.
  for (int c : input.columns) {
    QStringList cells;
    for (int r : input.rows) cells.append(TrimBlanks(table.Cell(c, r)));
    file.Columns.append(cells);
  }
  file.WriteFile();
}

QList<QStringList> AnalysedCells(const TTableForm& table, const AnalysisInput& input) {
  QList<QStringList> cells;
  cells.reserve(input.rows.size());
  for (int row : input.rows) {
    QStringList line;
    for (int col : input.columns) line.append(TrimBlanks(table.Cell(col, row)));
    cells.append(line);
  }
  return cells;
}

// No limit check runs here; RunSession calls CheckPreprocessorLimits between these two steps.
AnalysisInput PrepareAnalysis(const TTableForm& table, const QString& basePath) {
  AnalysisInput input = SelectAnalysis(table);
  WriteAnalysisInput(table, input, basePath);
  return input;
}

}  // namespace brixview::core
