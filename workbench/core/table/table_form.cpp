// The data table model: contents, extent, marks, table text and table files.
#include "workbench/core/table/table_form.h"

#include "workbench/core/errors.h"
#include "workbench/core/files/csv_table.h"
#include "workbench/core/files/table_file.h"
#include "workbench/core/files/text_files.h"
#include "workbench/core/numbers.h"
#include "workbench/core/table/csv_writer.h"

namespace brixview::core {

QString OpenedTableMessage(const TableLoadInfo& info) {
  return QStringLiteral("Opened input file with %1 lines and %2 variables.")
      .arg(info.lines)
      .arg(info.datums);
}

// The new table is 20 by 20 cells: 19 table lines and 19 table columns, each marked "In", with the
// corner cell (0, 0) left empty.
TTableForm::TTableForm() {
  SetColCount(20);
  SetRowCount(20);
  for (int c = 1; c < ColCount(); ++c) SetCell(c, 0, kMarkIn);
  for (int r = 1; r < RowCount(); ++r) SetCell(0, r, kMarkIn);
}

void TTableForm::SetRowCount(int rows) {
  const qsizetype old = grid_.size();
  grid_.resize(rows);
  // Each added row gets colCount_ cells, so all rows keep one length; rows that are cut off are
  // dropped. Call SetColCount before growing rows when both change.
  for (qsizetype r = old; r < rows; ++r) grid_[r] = QStringList(colCount_);
}

void TTableForm::SetColCount(int cols) {
  // Only the rows that exist now are resized; rows that SetRowCount adds later take their length
  // from colCount_.
  colCount_ = cols;
  for (QStringList& row : grid_) row.resize(cols);
}

void TTableForm::SetGrid(QList<QStringList> grid) {
  // The column count is read from the first row alone, and an empty grid has 0 columns.
  colCount_ = grid.isEmpty() ? 0 : static_cast<int>(grid.first().size());
  grid_ = std::move(grid);
  RecalcExtent();
}

namespace {

// A table too large for the memory left fails to load like any other bad file, instead of
// ending the program.
template <typename Step>
auto WithinMemory(Step step) {
  try {
    return step();
  } catch (const std::bad_alloc&) {
    throw ETableReadError(QStringLiteral("there is not enough memory to load the table"));
  }
}

}  // namespace

std::optional<TableLoadInfo> TTableForm::LoadFromFile(const LoadChoices& choices) {
  try {
    // The whole read runs inside WithinMemory, so running out of memory becomes an
    // ETableReadError, and the catch below adds the file name to it.
    return WithinMemory([&]() -> std::optional<TableLoadInfo> {
      switch (KindOfFileName(fileName_)) {
        case TableFileKind::Xlsx:
        case TableFileKind::Ods:
          return LoadWorkbook(choices);
        case TableFileKind::Sav:
        case TableFileKind::Dta:
          return LoadStatistics();
        case TableFileKind::Separated:
          return LoadCsvFile();
        case TableFileKind::TableFile:
          break;
      }
      // Any kind that no case returns from ends up here and is read as a table file.
      return LoadTableFile(choices.recogniseTableFile);
    });
  } catch (ETableReadError& error) {
    // The same exception object is rethrown with the file name added; other errors pass through
    // unchanged.
    error.setFileName(fileName_);
    throw;
  }
}

TableLoadInfo TTableForm::LoadFromFile() {
  // An empty LoadChoices has no chooseSheet, and LoadWorkbook returns nothing only when a chooser
  // is set, so this dereference always has a value.
  return *LoadFromFile(LoadChoices{});
}

TableLoadInfo TTableForm::LoadFromText(const QString& text) {
  return WithinMemory([&] { return Load(ParseTableText(text)); });
}

TableLoadInfo TTableForm::LoadCsvFile() {
  CsvContent csv = ReadCsvFile(fileName_);
  const TableLoadInfo info = Load(std::move(csv.table));
  // The marks are set after Load, because Load replaces row 0 and column 0 with "In" marks.
  MarkLayout(csv.layout);
  // FileBytes writes with this separator, so a save keeps the file's own separator.
  format_.separator = csv.separator;
  return info;
}

// The grid is built aside and takes the table's place only when complete, so a failure leaves
// the table as it was.
TableLoadInfo TTableForm::Load(TableFileContent content) {
  const int lines = static_cast<int>(content.lines.size());
  // The mark column plus an empty column after the data. For example, 3 datums give columns 0 to
  // 4, and column 4 is empty. The rows have equal length only if every line holds exactly `datums`
  // cells.
  const int cols = content.datums + 2;
  QList<QStringList> grid;
  // One mark row at the top and two empty lines at the bottom, added below.
  grid.reserve(lines + 3);
  QStringList marks(cols, kMarkIn);
  marks[0].clear();
  grid.append(marks);
  for (QStringList& datums : content.lines) {
    datums.prepend(kMarkIn);
    datums.append(QString());
    grid.append(std::move(datums));
  }
  grid.append(QStringList(cols));
  grid.append(QStringList(cols));
  grid_ = std::move(grid);
  colCount_ = cols;
  comments_ = std::move(content.comments);
  RecalcExtent();
  // A freshly loaded table counts as unmodified. For example, 10 lines of 3 datums give a 13 by 5
  // grid and return {10, 3}.
  modified_ = false;
  return {lines, content.datums};
}

void TTableForm::CheckStorable() const {
  for (int r = 1; r <= lastRow_; ++r) {
    for (int c = 1; c <= lastCol_; ++c) {
      const QString reason = UnstorableCellReason(Cell(c, r), c == 1);
      if (!reason.isEmpty())
        throw EBrixError(
            QStringLiteral("The cell in line %1, column %2 (\"%3\") cannot be saved: %4.")
                .arg(r)
                .arg(c)
                .arg(Cell(c, r), reason));
    }
  }
}

void TTableForm::SaveToFile() {
  // If the write throws, modified_ stays set.
  WriteWholeFile(fileName_, FileBytes());
  modified_ = false;
}

QByteArray TTableForm::FileBytes() const {
  if (ReadOnlyFile())
    throw EBrixError(QStringLiteral("A table cannot be saved as %1: workbooks and statistics "
                                    "files are read but never written. Save it as a table file "
                                    "(.tbl) or a comma or tab separated file (.csv, .tsv).")
                         .arg(fileName_));
  // A separated file skips CheckStorable and writes no comment lines.
  if (format_.IsSeparated()) return CsvText(*this, format_.separator).toUtf8();
  CheckStorable();
  QString text;
  for (const QString& comment : comments_) text += comment + u'\r';
  return (text + TableText(u'\r')).toUtf8();
}

QString TTableForm::TableText(QChar lineEnd) const {
  QString text;
  for (int r = 1; r <= lastRow_; ++r) {
    for (int c = 1; c <= lastCol_; ++c) {
      const QString& cell = Cell(c, r);
      // A blank cell is written as "_" so that the columns after it keep their place. Every cell
      // is followed by a space; for example, "1", "" and "x" give "1 _ x ".
      text += TrimBlanks(cell).isEmpty() ? QStringLiteral("_ ") : cell + u' ';
    }
    // Trimming the whole line removes the space after its last cell before the line end is added.
    text = TrimBlanks(text) + lineEnd;
  }
  return text;
}

void TTableForm::RecalcExtent() {
  lastRow_ = lastCol_ = 1;
  for (int r = 1; r < RowCount(); ++r) {
    for (int c = 1; c < ColCount(); ++c) {
      if (Cell(c, r).isEmpty()) continue;
      lastCol_ = std::max(lastCol_, c);
      // Rows are scanned in increasing order, so the last non-empty row seen is the largest.
      lastRow_ = r;
    }
  }
}

void TTableForm::CellEdited(int col, int row) {
  modified_ = true;
  // Emptying a cell may shrink the extent, which needs a full rescan. Filling a cell can only grow
  // the extent, so a max is enough.
  if (Cell(col, row).isEmpty()) {
    RecalcExtent();
  } else {
    lastCol_ = std::max(lastCol_, col);
    lastRow_ = std::max(lastRow_, row);
  }
}

}  // namespace brixview::core
