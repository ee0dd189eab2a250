// Recognising a table's name line, name column and columns of words.
#include <gtest/gtest.h>

#include "tests/workbench/test_support.h"
#include "workbench/core/files/table_layout.h"

using namespace brixview::core;

namespace {

// A single word in a column of numbers leaves the column numeric, but more words than numbers make
// it a word column. Empty cells count as neither word nor number. A first line of words over
// word-only columns is not taken as names.
TEST(TableLayout, NamesAndWordColumns) {
  struct Case {
    const char* name;
    QStringList text;  // lines of blank-separated cells, "_" empty
    TableLayout layout;
  };
  const Case cases[] = {
      {"numbers only", {"1 2", "3 4"}, {}},
      {"name line and column", {"Name x y", "A 1 2", "B 3 4"}, {true, 0, {}}},
      {"names beside a word column", {"Name kind x", "A big 1", "B small 2"}, {true, 0, {1}}},
      {"a word column without names", {"1 big 2", "3 small 4"}, {false, -1, {1}}},
      {"a stray word in a column of numbers keeps it in", {"x y", "1 2", "3 z", "5 6"},
       {true, -1, {}}},
      {"more words than numbers", {"x y", "1 a", "3 b", "5 6"}, {true, -1, {1}}},
      {"empty cells count for neither", {"Name x k", "A _ u", "B 2 _"}, {true, 0, {2}}},
      {"only words", {"a b", "c d"}, {false, -1, {0, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TableFileContent content;
    for (const QString& line : c.text) {
      // The content is built as the table reader would build it: cells split at single blanks, "_"
      // turned into an empty cell, and the datum count taken from the first line.
      QStringList cells = line.split(u' ');
      for (QString& cell : cells)
        if (cell == u"_") cell.clear();
      content.lines.append(cells);
    }
    content.datums = static_cast<int>(content.lines.first().size());
    const TableLayout layout = RecogniseLayout(content);
    EXPECT_EQ(layout.nameRow, c.layout.nameRow);
    EXPECT_EQ(layout.nameCol, c.layout.nameCol);
    EXPECT_EQ(layout.wordCols, c.layout.wordCols);
  }
}

}  // namespace
