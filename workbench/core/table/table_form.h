// The data table model: a grid of text cells with analysis marks in row 0 and column 0.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "workbench/core/files/table_format.h"

namespace brixview::core {

struct TableFileContent;
struct TableLayout;

inline const QString kMarkIn = QStringLiteral("In");
inline const QString kMarkOut = QStringLiteral("Out");
inline const QString kMarkName = QStringLiteral("Name");
inline const QString kMarkColor = QStringLiteral("Color");

// What a successful load read: table lines and datums per line (for the status bar).
struct TableLoadInfo {
  int lines = 0;
  int datums = 0;
};

// What a load decides with its caller.
struct LoadChoices {
  // Picks one of the summaries of a workbook's sheets that hold cells (SheetSummary), asked
  // only when there are several: its index, or nothing to cancel the load. Unset: the first.
  std::function<std::optional<int>(const QStringList& sheets)> chooseSheet;
  // Whether a table file's name line, name column and word columns are marked as for the other
  // kinds (the batch does so); otherwise every mark of a table file is "In".
  bool recogniseTableFile = false;
};

// The status bar text after opening a table file.
QString OpenedTableMessage(const TableLoadInfo& info);

// A data table (kind 1) or correlations matrix (kind 4). Cells are addressed (column, row)
// as on screen; row 0 and column 0 hold the marks.
class TTableForm {
 public:
  static constexpr int kDataTableTag = 1;
  static constexpr int kCorrelationsTag = 4;

  TTableForm();

  int RowCount() const { return static_cast<int>(grid_.size()); }
  int ColCount() const { return colCount_; }
  void SetRowCount(int rows);
  void SetColCount(int cols);
  const QString& Cell(int col, int row) const { return grid_[row][col]; }
  void SetCell(int col, int row, const QString& text) { grid_[row][col] = text; }

  // The whole grid, row 0 and column 0 included, for the undo history: a copy shares the
  // lines until either side writes them. SetGrid takes a grid of equal-length rows and
  // recalculates the extent.
  const QList<QStringList>& Grid() const { return grid_; }
  void SetGrid(QList<QStringList> grid);

  const QString& FileName() const { return fileName_; }
  QString Caption() const { return QStringLiteral("Data - ") + fileName_; }
  bool Modified() const { return modified_; }
  void SetModified(bool modified) { modified_ = modified; }
  int LastRow() const { return lastRow_; }
  int LastCol() const { return lastCol_; }
  int Tag() const { return tag_; }
  void SetTag(int tag) { tag_ = tag; }

  // Names the table's file; its extension sets the format (FormatForFileName).
  void SetFileName(const QString& name) {
    fileName_ = name;
    format_ = FormatForFileName(name, format_);
  }
  // The format LoadFromFile reads and SaveToFile writes; loading a separated file sets the
  // separator it found, so that Save keeps the file's dialect.
  TableFormat Format() const { return format_; }
  void SetFormat(TableFormat format) { format_ = format; }
  // Replaces the grid with the table of the file FileName, read as its kind; on a failure
  // (EBrixError, also when the memory runs out) the grid stays as it was. Every kind but a
  // table file gets its layout marked (RecogniseLayout): the name line and column "Name",
  // the columns of words "Out". Nothing when the sheet choice was cancelled.
  std::optional<TableLoadInfo> LoadFromFile(const LoadChoices& choices);
  // The same with the first sheet of a workbook.
  TableLoadInfo LoadFromFile();
  // Whether the table's file is of a kind that is read but never written (a workbook or a
  // statistics file): saving needs another name.
  bool ReadOnlyFile() const { return IsReadOnlyKind(KindOfFileName(fileName_)); }
  // Replaces the grid with the table of a file's text, as LoadFromFile does.
  TableLoadInfo LoadFromText(const QString& text);
  // The comment lines of the table file the table came from, in their order; a table file
  // saved from the table holds them at its top, before the data.
  const QStringList& Comments() const { return comments_; }
  void SetComments(const QStringList& comments) { comments_ = comments; }
  // A table file refuses (EBrixError) a cell that would read back differently and ends lines
  // by CR; a separated file stores every cell (CsvText).
  void SaveToFile();
  QString TableText(QChar lineEnd) const;
  void RecalcExtent();
  // The reaction to a finished edit of cell (col, row).
  void CellEdited(int col, int row);

  // Clipboard text of the cells from (left, top) to (right, bottom): cells separated by tabs,
  // rows ended by LF. The whole grid, marks included, is CellsText(0, 0, ColCount() - 1,
  // RowCount() - 1).
  QString CellsText(int left, int top, int right, int bottom) const;
  // Empties the cells of the range (the second half of a cut), then RecalcExtent.
  void ClearCells(int left, int top, int right, int bottom);
  // Pastes clipboard text with its first cell at (col, row), growing the grid to fit; then
  // RecalcExtent and "In" on every empty mark.
  void PasteText(const QString& text, int col, int row);

  void ToggleRowMark(int row);
  void ToggleColMark(int col);
  void SetNameRow(int row);
  void SetNameCol(int col);
  void SetColorCol(int col);
  int FindNameRow() const;
  int FindNameCol() const;
  int FindColorCol() const;

  // Line and column insertion and deletion at the current row (column), n times; a refusal
  // keeps the steps done and raises EBrixError with its message.
  void AddLines(int currentRow, int count);
  void DeleteLines(int currentRow, int count);
  void AddColumns(int currentCol, int count);
  void DeleteColumns(int currentCol, int count);

 private:
  TableLoadInfo Load(TableFileContent content);
  // Raises EBrixError naming the first cell of the extent that a table file cannot hold.
  void CheckStorable() const;
  QByteArray FileBytes() const;
  TableLoadInfo LoadCsvFile();
  std::optional<TableLoadInfo> LoadWorkbook(const LoadChoices& choices);
  TableLoadInfo LoadStatistics();
  TableLoadInfo LoadTableFile(bool recognise);
  void MarkLayout(const TableLayout& layout);
  int FindLastColMark(const QString& mark) const;
  void ReplaceColMark(const QString& mark, int col);

  QList<QStringList> grid_;  // grid_[row][col]
  int colCount_ = 0;
  QString fileName_;
  QStringList comments_;
  TableFormat format_;
  bool modified_ = false;
  int lastRow_ = 1;
  int lastCol_ = 1;
  int tag_ = kDataTableTag;
};

}  // namespace brixview::core
