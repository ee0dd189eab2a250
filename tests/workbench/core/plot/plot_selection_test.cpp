// Selected points: clicks, rectangles, the table rows they stand for through line insertions
// and deletions, and finding points by name.
#include <gtest/gtest.h>

#include "workbench/core/plot/plot_selection.h"
#include "tests/workbench/test_support.h"

using namespace brixview::core;

namespace {

TEST(PointSelection, ClicksAndRectangles) {
  enum Step { Click, CtrlClick, Drag, CtrlDrag };
  struct Action {
    Step step;
    QList<int> points;  // the hit point (none: empty space), or the points of a rectangle
  };
  struct Case {
    const char* name;
    QList<Action> actions;
    QList<int> selected;
  };
  // The last case: indices outside 0..4, such as -1, 5 and 99, are dropped from a rectangle.
  const Case cases[] = {
      {"a click selects the point", {{Click, {3}}}, {3}},
      {"a second click moves the selection", {{Click, {3}}, {Click, {1}}}, {1}},
      {"Ctrl+click adds", {{Click, {3}}, {CtrlClick, {1}}}, {1, 3}},
      {"Ctrl+click removes", {{Click, {3}}, {CtrlClick, {1}}, {CtrlClick, {3}}}, {1}},
      {"a click on empty space clears", {{Click, {3}}, {CtrlClick, {1}}, {Click, {}}}, {}},
      {"Ctrl+click on empty space keeps", {{Click, {3}}, {CtrlClick, {}}}, {3}},
      {"a rectangle replaces", {{Click, {0}}, {Drag, {2, 4}}}, {2, 4}},
      {"Ctrl with a rectangle adds", {{Click, {0}}, {CtrlDrag, {2, 4}}}, {0, 2, 4}},
      {"an empty rectangle clears", {{Click, {0}}, {Drag, {}}}, {}},
      {"points beyond the plot are left out", {{Drag, {-1, 2, 5, 99}}}, {2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Five points, 0..4; Click takes the hit point, if any, and whether Ctrl is held, Select takes
    // a rectangle's points and the same flag, and Points() comes out in ascending order, as after
    // clicking 3 then Ctrl-clicking 1.
    PointSelection selection(5);
    for (const Action& a : c.actions) {
      // An empty list is a click on empty space.
      const std::optional<int> hit =
          a.points.isEmpty() ? std::nullopt : std::optional<int>(a.points.first());
      if (a.step == Click || a.step == CtrlClick) selection.Click(hit, a.step == CtrlClick);
      if (a.step == Drag || a.step == CtrlDrag) selection.Select(a.points, a.step == CtrlDrag);
    }
    EXPECT_EQ(selection.Points(), c.selected);
    EXPECT_EQ(selection.IsEmpty(), c.selected.isEmpty());
  }
}

// Points 0..3 stand for table rows 2, 3, 5 and 6 (row 4 was not analysed).
TEST(ObservationRowLinks, RowsAndPointsThroughLineEdits) {
  enum Edit { None, Insert, Remove };
  struct Case {
    const char* name;
    Edit edit;
    int at, count;
    QList<int> rowsOfAll;          // the rows of points 0..3
    QList<int> rowsAsked;          // rows selected in the table
    QList<int> pointsOfRowsAsked;  // the points they select
  };
  // Inserting count lines at row at moves each linked row after it down by count: inserting at 4
  // moves rows 5 and 6 but not 3. Removing lines at..at + count - 1 unlinks the points on them,
  // row -1, and moves later rows up: removing 3..5 drops rows 3 and 5 and turns 6 into 3. PointsOf
  // skips rows with no point, such as row 4.
  const Case cases[] = {
      {"unchanged table", None, 0, 0, {2, 3, 5, 6}, {3, 4, 6}, {1, 3}},
      {"lines inserted above", Insert, 1, 2, {4, 5, 7, 8}, {2, 3, 5}, {1}},
      {"lines inserted between", Insert, 4, 1, {2, 3, 6, 7}, {4, 5, 6}, {2}},
      {"lines inserted below", Insert, 9, 3, {2, 3, 5, 6}, {5, 6}, {2, 3}},
      {"a line deleted above", Remove, 1, 1, {1, 2, 4, 5}, {1, 5}, {0, 3}},
      {"analysed lines deleted", Remove, 3, 3, {2, -1, -1, 3}, {2, 3, 4}, {0, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ObservationRowLinks links({2, 3, 5, 6});
    if (c.edit == Insert) links.LinesInserted(c.at, c.count);
    if (c.edit == Remove) links.LinesRemoved(c.at, c.count);
    QList<int> rows;
    for (int point = 0; point < 4; ++point) rows.append(links.RowOf(point));
    EXPECT_EQ(rows, c.rowsOfAll);
    EXPECT_EQ(links.PointsOf(c.rowsAsked), c.pointsOfRowsAsked);
  }
}

TEST(ObservationRowLinks, DeletedLinesSelectNoRow) {
  ObservationRowLinks links({2, 3, 5, 6});
  links.LinesRemoved(3, 1);
  // With point 1's row deleted, asking for points 3, 0, 1 and 2 gives rows 2, 4 and 5: the
  // unlinked point adds nothing and the rows come sorted.
  EXPECT_EQ(links.RowsOf({3, 0, 1, 2}), QList<int>({2, 4, 5}));
  EXPECT_EQ(links.RowsOf({1}), QList<int>());
}

TEST(FindPoints, NamesContainingTheTextIgnoringCase) {
  // The empty name at index 4 is never found.
  const QStringList names = {"Da Vinci", "Rubens", "Van Dyck", "Del Sarto", ""};
  struct Case {
    const char* text;
    QList<int> found;
  };
  // Matching ignores case and may span a space, as "a v" in "Da Vinci"; an empty text finds
  // nothing although every name contains it.
  const Case cases[] = {
      {"d", {0, 2, 3}}, {"VAN", {2}}, {"rubens", {1}}, {"", {}}, {"Titian", {}}, {"a v", {0}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FindPoints(names, QString::fromLatin1(c.text)), c.found) << c.text;
  EXPECT_EQ(NoMatchMessage("Titian"), QStringLiteral("No observation name contains \"Titian\"."));
}

}  // namespace
