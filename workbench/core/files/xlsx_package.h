// The parts of an .xlsx package prepared for the spreadsheet filter library: relationships that
// name their parts by absolute paths ("/xl/..."), as several writers do, are made relative (the
// library finds only relative ones); formulas give way to their stored results (the library drops
// a stored truth value); dates written as ISO 8601 text (which the library drops) become their
// serial numbers; and text kept in the cells themselves (inline strings, whose text the library
// passes over, formulas' text results, dates that are none) is moved into a table of strings of
// its own.
#pragma once

#include <QList>
#include <QStringList>
#include <cstddef>

#include "workbench/core/files/zip_package.h"

namespace brixview::core {

// Where the numbers of the moved strings start among the workbook's shared strings: beyond any
// count of strings that a package within the unpacked size limit can hold (each takes at least
// five bytes), and below 2^31, as the filter library reads a string's number as 32 bits.
inline constexpr std::size_t kCellStringBase = std::size_t{1} << 30;

// Rewrites the parts in place; returns the moved strings, the first of them numbered
// kCellStringBase.
QStringList PrepareXlsxParts(QList<ZipPart>& parts);

}  // namespace brixview::core
