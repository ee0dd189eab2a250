// Scattered table selections: one rectangle or several, the lines they touch, runs of lines.
#include <gtest/gtest.h>

#include "workbench/core/table/cell_selection.h"

using namespace brixview::core;

namespace {

QRect Cells(int left, int top, int right, int bottom) {
  return QRect(QPoint(left, top), QPoint(right, bottom));
}

TEST(CellSelection, OneRangeOrSeveral) {
  struct Case {
    const char* name;
    QList<QRect> ranges;
    std::optional<QRect> single;
  };
  const Case cases[] = {
      {"nothing", {}, std::nullopt},
      {"one range", {Cells(2, 3, 4, 5)}, Cells(2, 3, 4, 5)},
      {"two halves of a rectangle", {Cells(1, 1, 2, 3), Cells(3, 1, 3, 3)}, Cells(1, 1, 3, 3)},
      {"cells apart", {Cells(1, 1, 1, 1), Cells(3, 1, 3, 1)}, std::nullopt},
      {"rows apart", {Cells(1, 2, 4, 2), Cells(1, 5, 4, 5)}, std::nullopt},
      {"overlapping ranges that fill a rectangle", {Cells(1, 1, 2, 2), Cells(2, 1, 3, 2)},
       Cells(1, 1, 3, 2)},
      // The overlap's extra cell makes up for the gap in area: the cells must be counted.
      {"an overlap and a gap", {Cells(1, 1, 2, 1), Cells(2, 1, 2, 2), Cells(1, 3, 2, 3)},
       std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(SingleRange(c.ranges), c.single) << c.name;
}

TEST(CellSelection, RowsAndRuns) {
  const QList<int> rows = RowsOfRanges({Cells(1, 5, 3, 6), Cells(2, 2, 2, 2), Cells(4, 6, 4, 8)});
  EXPECT_EQ(rows, QList<int>({2, 5, 6, 7, 8}));
  EXPECT_EQ(RowRuns(rows), QList<RowRun>({{2, 2}, {5, 8}}));
  EXPECT_TRUE(RowRuns({}).isEmpty());
}

}  // namespace
