// Recognising the name line, the name column and the columns of words of a table.
#include "workbench/core/files/table_layout.h"

#include "workbench/core/numbers.h"

namespace brixview::core {

namespace {

bool IsNumber(const QString& text) {
  double value = 0;
  // The parsed value is discarded; only whether the text parses as a number matters.
  return TryStrToFloat(text, value);
}

// The non-empty cells of a column below the first `from` lines: how many are numbers and how
// many are words.
struct ColumnCounts {
  qsizetype numbers = 0;
  qsizetype words = 0;

  // A column with no non-empty cell has zero numbers, so it never counts as numbers only.
  bool NumbersOnly() const { return numbers > 0 && words == 0; }
};

ColumnCounts CountColumn(const TableFileContent& content, int col, qsizetype from) {
  ColumnCounts counts;
  for (qsizetype r = from; r < content.lines.size(); ++r) {
    // Indexing by col relies on every line holding exactly `datums` cells. Cells that are blank
    // after trimming count as neither numbers nor words.
    const QString& cell = content.lines[r][col];
    if (TrimBlanks(cell).isEmpty()) continue;
    ++(IsNumber(cell) ? counts.numbers : counts.words);
  }
  return counts;
}

// This is true when some column has a word on the first line and only numbers below it, such as
// "height" over 1.7 and 1.8.
bool FirstLineHoldsNames(const TableFileContent& content) {
  for (int c = 0; c < content.datums; ++c)
    if (IsWordCell(content.lines[0][c]) && CountColumn(content, c, 1).NumbersOnly()) return true;
  return false;
}

// The first column needs at least one word below the name line, and some other column must hold
// numbers only.
bool FirstColumnHoldsNames(const TableFileContent& content, bool nameRow) {
  const qsizetype from = nameRow ? 1 : 0;
  if (CountColumn(content, 0, from).words == 0) return false;
  for (int c = 1; c < content.datums; ++c)
    if (CountColumn(content, c, from).NumbersOnly()) return true;
  return false;
}

}  // namespace

bool IsWordCell(const QString& cell) {
  return !TrimBlanks(cell).isEmpty() && !IsNumber(cell);
}

QList<int> WordColumns(const TableFileContent& content, bool nameRow, int nameCol) {
  QList<int> columns;
  for (int c = 0; c < content.datums; ++c) {
    if (c == nameCol) continue;
    const ColumnCounts counts = CountColumn(content, c, nameRow ? 1 : 0);
    // A tie is not a word column: two words and two numbers leave column c out.
    if (counts.words > counts.numbers) columns.append(c);
  }
  return columns;
}

TableLayout RecogniseLayout(const TableFileContent& content) {
  TableLayout layout;
  // The name line is decided first because the later counts skip it. The name column is set before
  // WordColumns so that it is excluded there.
  if (content.lines.isEmpty() || content.datums == 0) return layout;
  layout.nameRow = FirstLineHoldsNames(content);
  if (FirstColumnHoldsNames(content, layout.nameRow)) layout.nameCol = 0;
  layout.wordCols = WordColumns(content, layout.nameRow, layout.nameCol);
  return layout;
}

}  // namespace brixview::core
