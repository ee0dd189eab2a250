// Observation colours: the sixteen colour codes, the groups of a column of words, and the
// colour of each analysed observation.
#include "workbench/core/run/colors.h"

#include <QHash>
#include <cmath>

#include "workbench/core/errors.h"
#include "workbench/core/numbers.h"
#include "workbench/core/table/table_form.h"

namespace brixview::core {

namespace {

// Entry k holds code k + 1, in order from 1 to 16, so that ColorOfCode can look a code up by index
// without searching.
constexpr ColorEntry kColors[] = {
    {1, "Blue", 0x0000FF},      {2, "Red", 0xFF0000},    {3, "Green", 0x008000},
    {4, "Yellow", 0xFFFF00},    {5, "Maroon", 0x800000}, {6, "White", 0xFFFFFF},
    {7, "Dark Gray", 0x808080}, {8, "Purple", 0x800080}, {9, "Navy", 0x000080},
    {10, "Silver", 0xC0C0C0},   {11, "Olive", 0x808000}, {12, "Teal", 0x008080},
    {13, "Fuchsia", 0xFF00FF},  {14, "Aqua", 0x00FFFF},  {15, "Lime", 0x00FF00},
    {16, "Black", 0x000000},
};

[[noreturn]] void NoSuchColor(const QString& code) {
  throw EColorError(QStringLiteral("color ") + code);
}

// The cell is rounded first and the range is checked after that, so 0.6 becomes 1 and is accepted,
// while 0.4 becomes 0 and is reported as "color 0". Halves go to the even neighbour: 16.5 rounds
// to 16, but 0.5 rounds to 0.
int ColorCode(const QString& cell) {
  double value = 0;
  // A cell that is not a number is reported as a colour that does not exist; as a plain
  // conversion error it would be blamed on the variables of the analysis.
  if (!TryStrToFloat(cell, value)) NoSuchColor(TrimBlanks(cell));
  const double code = std::nearbyint(value);
  // For example, -0.3 rounds to -0, which would otherwise be written "-0".
  if (code < 1 || code > 16) NoSuchColor(QString::number(code + 0.0, 'f', 0));  // + 0.0: no "-0"
  return static_cast<int>(code);
}

// A word is a cell that is neither empty nor a number.
bool IsWord(const QString& cell) {
  double value = 0;
  return !TrimBlanks(cell).isEmpty() && !TryStrToFloat(cell, value);
}

// amongWords tells which kind of column the first analysed cell made, so the message names the
// kind the offending cell does not belong to.
[[noreturn]] void Mixed(int row, const QString& cell, bool amongWords) {
  const QString held = TrimBlanks(cell).isEmpty()
                           ? QStringLiteral("is empty")
                           : QStringLiteral("holds '%1'").arg(TrimBlanks(cell));
  throw EColorMixError(
      QStringLiteral("Row %1 of the 'Color' column %2 among %3. A 'Color' column holds either "
                     "colour codes from 1 to 16 or words that name groups of observations.")
          .arg(row)
          .arg(held, amongWords ? QStringLiteral("words") : QStringLiteral("colour codes")));
}

QList<int> CodesOf(const TTableForm& table, int col, const TIntegerList& rows) {
  QList<int> codes;
  for (int row : rows) {
    // The word check comes before ColorCode, so a word among codes is reported as a mix and not as
    // "color" plus the word. Empty cells are not words, so they still reach ColorCode.
    if (IsWord(table.Cell(col, row))) Mixed(row, table.Cell(col, row), false);
    codes.append(ColorCode(table.Cell(col, row)));
  }
  return codes;
}

ObservationGroups GroupsOf(const TTableForm& table, int col, const TIntegerList& rows) {
  ObservationGroups groups;
  QHash<QString, int> number;
  // Numbers come from every row of the table, not only the analysed ones. For example, a column
  // "b, a, b" analysed at row 3 alone gives the words [b, a] and the groups [0].
  for (int row = 1; row <= table.LastRow(); ++row) {
    const QString word = TrimBlanks(table.Cell(col, row));
    if (IsWord(word) && !number.contains(word)) {
      number.insert(word, static_cast<int>(groups.words.size()));
      groups.words.append(word);
    }
  }
  for (int row : rows) {
    if (!IsWord(table.Cell(col, row))) Mixed(row, table.Cell(col, row), true);
    groups.of.append(number.value(TrimBlanks(table.Cell(col, row))));
  }
  return groups;
}

}  // namespace

// There is no range check here: code must lie between 1 and 16, so kAutomaticColor must never
// reach this function.
const ColorEntry& ColorOfCode(int code) {
  return kColors[code - 1];
}

// Marks each group number found in 'of' and returns them in ascending order. For example, words
// [b, a, c] with of [2, 0, 2] give [0, 2]. Every entry of 'of' must be below words.size().
QList<int> ObservationGroups::Present() const {
  QList<bool> present(words.size(), false);
  for (int group : of) present[group] = true;
  QList<int> groups;
  for (int group = 0; group < present.size(); ++group)
    if (present[group]) groups.append(group);
  return groups;
}

ObservationColoring ObservationColors(const TTableForm& table, const TIntegerList& rows) {
  const int colorCol = table.FindColorCol();
  // With no analysed rows, the result has no codes and no groups.
  if (colorCol < 0 || rows.isEmpty())
    return {QList<int>(rows.size(), kAutomaticColor), {}};
  // Only the first analysed cell decides the column's kind; each later cell that differs raises
  // EColorMixError.
  if (!IsWord(table.Cell(colorCol, rows.first())))
    return {CodesOf(table, colorCol, rows), {}};
  return {QList<int>(rows.size(), kAutomaticColor), GroupsOf(table, colorCol, rows)};
}

}  // namespace brixview::core
