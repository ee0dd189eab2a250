// What a table read from a file holds besides numbers: its name line, its name column and the
// columns of words, recognised from the cells so that a table runs as soon as it is open.
#pragma once

#include <QList>
#include <QStringList>

#include "workbench/core/files/table_file.h"

namespace brixview::core {

// Indexes count from 0 within a line of the content.
struct TableLayout {
  bool nameRow = false;    // the first line holds the variable names
  int nameCol = -1;        // the column of the observation names, or -1
  QList<int> wordCols;     // the other columns that hold words rather than numbers

  bool operator==(const TableLayout&) const = default;
};

// Recognises the layout: the first line names the variables when one of its cells is a word
// above a column of numbers only; the first column names the observations when one of its
// cells (below a name line) is a word and another column holds numbers only, whatever other
// columns of words there are; the word columns follow (WordColumns).
TableLayout RecogniseLayout(const TableFileContent& content);

// The columns, the name column aside, whose cells below the name line hold more words than
// numbers (empty cells count for neither): analysing them could only fail.
QList<int> WordColumns(const TableFileContent& content, bool nameRow, int nameCol);

// Whether a cell holds a word: text that is not a number.
bool IsWordCell(const QString& cell);

}  // namespace brixview::core
