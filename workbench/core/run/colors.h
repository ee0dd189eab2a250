// Observation colours: the sixteen colour codes, the groups of a column of words, and the
// colour of each analysed observation.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "workbench/core/lists.h"

namespace brixview::core {

class TTableForm;

struct ColorEntry {
  int code;
  const char* name;
  std::uint32_t rgb;  // 0xRRGGBB
};

// The colour of code 1 to 16.
const ColorEntry& ColorOfCode(int code);

// The code that lets the plot choose a point's colour by itself.
constexpr int kAutomaticColor = 0;

// The groups of a "Color" column that holds words: each distinct word (trimmed) is a group,
// numbered in the order the words first appear in the column, so that a word keeps its number
// whichever lines a run analyses.
struct ObservationGroups {
  QStringList words;  // every group of the column, by number
  QList<int> of;      // the group of each analysed observation

  bool IsEmpty() const { return words.isEmpty(); }
  // The groups that analysed observations belong to, by number.
  QList<int> Present() const;
  friend bool operator==(const ObservationGroups&, const ObservationGroups&) = default;
};

struct ObservationColoring {
  QList<int> codes;  // one per analysed row; kAutomaticColor for observations in groups
  ObservationGroups groups;
};

// The colours of the analysed rows. Without a "Color" column every code is kAutomaticColor.
// A column whose first analysed cell is a word makes groups; otherwise each cell is rounded to
// the nearest integer (halves to even), and a code outside 1..16 or an empty cell raises
// EColorError "color " + the cell. A word among codes, or a number or empty cell among words,
// raises EColorMixError naming the first such row.
ObservationColoring ObservationColors(const TTableForm& table, const TIntegerList& rows);

}  // namespace brixview::core
