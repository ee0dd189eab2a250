// Workbook packages whose relationships name their parts by absolute paths ("/xl/..."), as
// several writers of .xlsx files do: the spreadsheet filter library finds only parts named
// relative to their folder, so such a package is rewritten with relative names first.
#pragma once

#include <QByteArray>

namespace brixview::core {

// A package ready for the filter library.
struct PreparedPackage {
  // The package unchanged when no relationship names a part by an absolute path; otherwise
  // the same parts in a new (uncompressed) zip archive whose relationships are relative.
  QByteArray bytes;
  // Whether a sheet keeps text in its cells ("inline strings"), which the filter library
  // passes over: read anyway, such a sheet would lose its words.
  bool inlineStrings = false;
};

// Raises std::exception for an archive that cannot be read.
PreparedPackage PreparePackage(const QByteArray& package);

}  // namespace brixview::core
