// The file formats of data tables: table files, comma, semicolon or tab separated files, and
// the workbooks and statistics files that are only read, chosen by the file name's extension;
// the file dialogs' filters for them.
#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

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

// What a file holds, by its extension (in any case): a table file (".tbl" and any other
// name), separated values (".csv", ".tsv"), a workbook (".xlsx", ".ods") or the data file of a
// statistics package (".sav", ".dta"). Workbooks and statistics files are read, never written.
enum class TableFileKind { TableFile, Separated, Xlsx, Ods, Sav, Dta };
TableFileKind KindOfFileName(const QString& name);
bool IsReadOnlyKind(TableFileKind kind);
// Whether a name has the extension of one of the kinds (the tables a batch analyses).
bool HasTableExtension(const QString& name);

// The filters of the Open and Save As dialogs (QFileDialog's form).
inline const QString kDataTablesFilter = QStringLiteral("Data Tables (*.tbl)");
inline const QString kSeparatedFilter = QStringLiteral("Comma or tab separated (*.csv *.tsv)");
inline const QString kAllTablesFilter = QStringLiteral(
    "All tables (*.tbl *.csv *.tsv *.xlsx *.ods *.sav *.dta)");
inline const QString kWorkbooksFilter = QStringLiteral("Spreadsheets (*.xlsx *.ods)");
inline const QString kStatisticsFilter = QStringLiteral("Statistics data files (*.sav *.dta)");
inline const QString kTableFileFilters =
    kAllTablesFilter + QStringLiteral(";;") + kDataTablesFilter + QStringLiteral(";;") +
    kSeparatedFilter + QStringLiteral(";;") + kWorkbooksFilter + QStringLiteral(";;") +
    kStatisticsFilter + QStringLiteral(";;All files (*)");

// The first of a file dialog's filters whose patterns match the file's name (a ".csv" table
// starts Save As on kSeparatedFilter); empty when none does.
QString FilterForName(const QStringList& filters, const QString& fileName);

// The extension that a save dialog adds to a name typed without one while the filter is
// chosen: the filter's first pattern's ("csv" for kSeparatedFilter), or `fallback` for a filter
// of every file.
QString DefaultSuffixOf(const QString& filter, const QString& fallback);

}  // namespace brixview::core
