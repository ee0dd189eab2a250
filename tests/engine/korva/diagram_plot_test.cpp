// One character diagram: its geometry, where points fall, what a cell
// shows, and the records of the frame, the rows and the scale.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/korva/diagram.h"
#include "tests/engine/korva/named_columns.h"

namespace engine::korva {
namespace {

using korvatest::NamedColumns;
using korvatest::padded;
using korvatest::spaces;

// Points given as (horizontal, vertical) pairs, stored as a two-column map.
struct Points {
  // Stores every first coordinate and then every second one, i.e. column by column, which is how
  // view() reads words as a rows × 2 map.
  explicit Points(const std::vector<std::pair<float, float>>& xy)
      : rows(static_cast<int>(xy.size())) {
    for (const auto& p : xy) words.push_back(p.first);
    for (const auto& p : xy) words.push_back(p.second);
  }
  // The view points into words, so a Points object must outlive any view taken from it.
  MatView<const float> view() const { return MatView<const float>(words.data(), rows, 2); }
  int rows;
  std::vector<float> words;
};

// Six scale characters and a corner, 86 dashes for 43 two-character cells, and a corner: 94
// characters in all.
const std::string kWideBorder = "      +" + std::string(86, '-') + "+";
// Sixteen cells of two characters give 32 dashes, so the narrow frame is 40 wide.
const std::string kNarrowBorder = "      +" + std::string(32, '-') + "+";

TEST(PlotGeometry, WideAndNarrowLayouts) {
  struct Case {
    int narrow, W, H, cells, rows, frame;
  };
  // In both layouts cells is W + 1 and rows is H + 1 (42 → 43, 50 → 51, 15 → 16, 18 → 19), and the
  // frame is 8 + 2 × cells: 94 and 40.
  for (const Case& c : {Case{0, 42, 50, 43, 51, 94}, Case{1, 15, 18, 16, 19, 40}}) {
    const PlotGeometry g = plotGeometry(c.narrow);
    EXPECT_EQ(g.W, c.W) << c.narrow;
    EXPECT_EQ(g.H, c.H) << c.narrow;
    EXPECT_EQ(g.cells(), c.cells) << c.narrow;
    EXPECT_EQ(g.rows(), c.rows) << c.narrow;
    EXPECT_EQ(g.frameWidth(), c.frame) << c.narrow;
  }
}

TEST(PlotGeometry, CellOfAPoint) {
  struct Case {
    int narrow;
    float x, y;
    int column, row;
  };
  // The cases fit column = round(x × W / 100) + 1 and row = round((100 − y) × H / 100) + 1. For
  // example, wide (1.2, 98.9) gives round(0.504) + 1 = 2 and round(0.55) + 1 = 2, and narrow (50,
  // 50) gives round(7.5) + 1 = 9.
  const Case cases[] = {
      {0, 100.0f, 100.0f, 43, 1},  // top right
      {0, 0.0f, 0.0f, 1, 51},      // bottom left
      {0, 50.0f, 50.0f, 22, 26},
      {0, 1.2f, 98.9f, 2, 2},
      {0, 100.00001f, -0.00001f, 43, 51},  // rounding at the edges stays inside
      {1, 100.0f, 100.0f, 16, 1},
      {1, 0.0f, 0.0f, 1, 19},
      {1, 50.0f, 50.0f, 9, 10},
  };
  for (const Case& c : cases) {
    const Cell cell = plotCell(plotGeometry(c.narrow), c.x, c.y);
    EXPECT_EQ(cell.column, c.column) << c.x << "," << c.y << " narrow " << c.narrow;
    EXPECT_EQ(cell.row, c.row) << c.x << "," << c.y << " narrow " << c.narrow;
  }
}

TEST(PlotGeometry, CellTextRightJustifiedOrAsterisks) {
  // A cell is two characters wide: values from -9 to 99 are right-justified, and anything that
  // needs three characters shows "**".
  const std::pair<int, const char*> cases[] = {{0, " 0"},  {7, " 7"},   {99, "99"},    {100, "**"},
                                               {-9, "-9"}, {-10, "**"}, {123456, "**"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(cellText(value), text) << value;
}

// The whole wide diagram of four points: corners, the centre, a later point
// overwriting an earlier one in the same cell, the labels beside the rows.
TEST(SpacePlot, WideDiagramRecords) {
  NamedColumns f(4);
  const Points pts({{100.0f, 100.0f}, {0.0f, 0.0f}, {50.0f, 50.0f}, {50.4f, 49.6f}});
  SSAPLT(*f.st, pts.view(), 4, 1, 2, PlotMode::Space, 0);
  const std::vector<std::string> r = f.results();
  // One empty record, the top border, 51 rows, the bottom border and three scale records.
  ASSERT_EQ(r.size(), 1u + 1 + 51 + 1 + 3);
  EXPECT_EQ(r[0], "");
  EXPECT_EQ(r[1], kWideBorder);
  // Point 1 falls in the last cell of row 1. The label area beside the frame is 38 wide, so 94 +
  // 38 = 132, and the first rows list one point each.
  EXPECT_EQ(r[2], " 100..|" + spaces(84) + " 1|" + padded("   1 P1", 38));
  EXPECT_EQ(r[3], "      |" + spaces(86) + "|" + padded("   2 P2", 38));
  EXPECT_EQ(r[4], "      |" + spaces(86) + "|" + padded("   3 P3", 38));
  EXPECT_EQ(r[5], "      |" + spaces(86) + "|" + padded("   4 P4", 38));
  EXPECT_EQ(r[6], "      |" + spaces(86) + "|" + spaces(38));
  // Points 3 and 4 round to the same centre cell (column 22, row 26), and it shows the later
  // number, 4.
  EXPECT_EQ(r[1 + 26], "  50..|" + spaces(42) + " 4" + spaces(42) + "|" + spaces(38));
  EXPECT_EQ(r[1 + 51], "   0..| 2" + spaces(84) + "|" + spaces(38));
  EXPECT_EQ(r[53], kWideBorder);
  // Two rows of dots mark the ticks at 0, 50 and 100, and the third scale record prints those
  // values under them.
  const std::string dots = "        ." + spaces(41) + "." + spaces(41) + ".";
  EXPECT_EQ(r[54], dots);
  EXPECT_EQ(r[55], dots);
  EXPECT_EQ(r[56], "        0" + spaces(40) + "50" + spaces(40) + "100");
  for (size_t k = 2; k <= 52; ++k) EXPECT_EQ(r[k].size(), 132u) << "row " << k - 1;
}

TEST(SpacePlot, NumbersAbove99ShowAsterisksButFullLabels) {
  NamedColumns f(100);
  std::vector<std::pair<float, float>> xy(100, {50.0f, 50.0f});
  xy[99] = {0.0f, 100.0f};
  const Points pts(xy);
  SSAPLT(*f.st, pts.view(), 100, 1, 2, PlotMode::Space, 0);
  const std::vector<std::string> r = f.results();
  // Point 100 alone at the top left overflows its cell and shows "**", yet its label prints " 100
  // P100" in full beside row 49.
  EXPECT_EQ(r[2], " 100..|**" + spaces(84) + "|" + padded(padded("   1 P1", 13) + "  52 P52", 38));
  EXPECT_EQ(r[1 + 49],
            "      |" + spaces(86) + "|" + padded(padded("  49 P49", 13) + " 100 P100", 38));
  // Position 49 is cell 22, at 7 + 2 × 21, where the 99 points at (50, 50) overwrite one another.
  EXPECT_EQ(r[1 + 26].substr(49, 2), "99");  // the last of points 1 to 99 in the centre cell
}

TEST(SpacePlot, NarrowDiagramRecords) {
  NamedColumns f(2);
  f.narrow();
  const Points pts({{100.0f, 0.0f}, {50.0f, 50.0f}});
  SSAPLT(*f.st, pts.view(), 2, 1, 2, PlotMode::Space, 0);
  const std::vector<std::string> r = f.results();
  ASSERT_EQ(r.size(), 1u + 1 + 19 + 1 + 1);
  EXPECT_EQ(r[1], kNarrowBorder);
  // Narrow scale labels carry no dots, and a single scale record closes the diagram.
  EXPECT_EQ(r[2], "   100|" + spaces(32) + "|" + padded("   1 P1", 40));
  EXPECT_EQ(r[1 + 10], "    50|" + spaces(16) + " 2" + spaces(14) + "|" + spaces(40));
  // The point at (100, 0) falls in column 16 of row 19, the bottom right cell.
  EXPECT_EQ(r[1 + 19], "     0|" + spaces(30) + " 1|" + spaces(40));
  EXPECT_EQ(r[21], kNarrowBorder);
  EXPECT_EQ(r[22], "        0" + spaces(13) + "50" + spaces(13) + "100");
}

// The label area is as wide as the line leaves beside the frame: nothing on
// a line no wider than the frame, at most the 150 characters of the buffer.
TEST(SpacePlot, LabelAreaFollowsTheLineSize) {
  // The cases fit length = max(94, min(LINSIZ, 244)), with 244 being the 94 of the frame plus the
  // 150 of the label buffer.
  const std::pair<int, size_t> cases[] = {{94, 94}, {60, 94}, {100, 100}, {400, 244}};
  for (const auto& [linsiz, length] : cases) {
    NamedColumns f(1);
    f.st->RUNCTL.LINSIZ = linsiz;
    const Points pts({{0.0f, 0.0f}});
    SSAPLT(*f.st, pts.view(), 1, 1, 2, PlotMode::Space, 0);
    EXPECT_EQ(f.results()[2].size(), length) << linsiz;
  }
}

TEST(FacetPlot, ValuesTruncatedAndNoLabels) {
  NamedColumns f(5);
  SSAPAR& par = f.st->SSAPAR;
  par.NFACETS = 2;
  par.FACPRF = 1000;
  const float second[] = {2.7f, -3.5f, 150.0f, -12.0f, 99.9f};
  // Facet 2 of point j is written at word FACPRF + 2(j − 1) + 1, i.e. FACPRF + 1, + 3, + 5 and so
  // on.
  for (int j = 1; j <= 5; ++j) f.st->MATINP.AMAT(par.FACPRF + (j - 1) * 2 + 1) = second[j - 1];
  const Points pts(
      {{0.0f, 100.0f}, {100.0f, 100.0f}, {0.0f, 0.0f}, {100.0f, 0.0f}, {50.0f, 50.0f}});
  SSAPLT(*f.st, pts.view(), 5, 1, 2, PlotMode::Facet, 2);
  const std::vector<std::string> r = f.results();
  // Cells show facet values truncated toward zero (2.7 → 2, -3.5 → -3, 99.9 → 99), while 150 and
  // -12 need three characters and show "**". Facet diagrams leave the label area blank.
  EXPECT_EQ(r[2], " 100..| 2" + spaces(82) + "-3|" + spaces(38));
  EXPECT_EQ(r[1 + 26], "  50..|" + spaces(42) + "99" + spaces(42) + "|" + spaces(38));
  EXPECT_EQ(r[1 + 51], "   0..|**" + spaces(82) + "**|" + spaces(38));
}

}  // namespace
}  // namespace engine::korva
