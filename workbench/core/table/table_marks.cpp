// The analysis marks of a data table: toggles, the Name and Color settings and their lookup.
#include "workbench/core/table/table_form.h"

namespace brixview::core {

namespace {

QString Toggled(const QString& mark) {
  // Any mark other than "In" toggles to "In", including "Out", "Name", "Color" and an empty cell.
  return mark == kMarkIn ? kMarkOut : kMarkIn;
}

}  // namespace

void TTableForm::ToggleRowMark(int row) {
  SetCell(0, row, Toggled(Cell(0, row)));
}

void TTableForm::ToggleColMark(int col) {
  SetCell(col, 0, Toggled(Cell(col, 0)));
}

void TTableForm::SetNameRow(int row) {
  const int old = FindNameRow();
  // The earlier Name row becomes "Out", so only one row keeps "Name". If several rows hold it,
  // only the last one found is replaced.
  if (old >= 0) SetCell(0, old, kMarkOut);
  SetCell(0, row, kMarkName);
}

void TTableForm::SetNameCol(int col) {
  ReplaceColMark(kMarkName, col);
}

void TTableForm::SetColorCol(int col) {
  ReplaceColMark(kMarkColor, col);
}

void TTableForm::ReplaceColMark(const QString& mark, int col) {
  const int old = FindLastColMark(mark);
  // If `col` already holds the mark, it is set to "Out" and then back to the mark.
  if (old >= 0) SetCell(old, 0, kMarkOut);
  SetCell(col, 0, mark);
}

int TTableForm::FindNameRow() const {
  int found = -1;
  // The scan starts at row 0 and keeps the last match; it returns -1 when no row holds the mark.
  for (int r = 0; r < RowCount(); ++r)
    if (Cell(0, r) == kMarkName) found = r;
  return found;
}

int TTableForm::FindLastColMark(const QString& mark) const {
  int found = -1;
  for (int c = 0; c < ColCount(); ++c)
    if (Cell(c, 0) == mark) found = c;
  return found;
}

int TTableForm::FindNameCol() const {
  return FindLastColMark(kMarkName);
}

int TTableForm::FindColorCol() const {
  return FindLastColMark(kMarkColor);
}

}  // namespace brixview::core
