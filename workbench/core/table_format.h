// The file formats of data tables: table files, and comma, semicolon or tab separated files,
// chosen by the file name's extension; the file dialogs' filters for them.
#pragma once

#include <QChar>
#include <QString>

namespace brixview::core {

// How a table's file is read and written: a table file when there is no separator, else
// separated values with ',', ';' or '\t' between the fields. A ';' file writes numbers with
// a decimal comma, as the spreadsheets that choose ';' do.
struct TableFormat {
  QChar separator;

  bool IsSeparated() const { return !separator.isNull(); }
  bool operator==(const TableFormat&) const = default;
};

// The format a file name asks for: ".tsv" tab separated; ".csv" comma separated, or semicolon
// separated when `current` is (so Save As keeps a spreadsheet's dialect); any other name a
// table file. Extensions compare without regard to case.
TableFormat FormatForFileName(const QString& name, TableFormat current = {});

// The filters of the Open and Save As dialogs (QFileDialog's form).
inline const QString kTableFileFilters =
    QStringLiteral("Data Tables (*.tbl);;Comma or tab separated (*.csv *.tsv);;All files (*)");

}  // namespace brixview::core
