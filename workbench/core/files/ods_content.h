// The cells of an OpenDocument spreadsheet's content part rewritten into the forms that the
// spreadsheet filter library reads. As it stands the library passes over boolean, percentage,
// currency and time cells, drops a formula's cached text or truth value, reads a row repeated
// by "number-rows-repeated" only once, does not count covered (merged) cells, shifting the
// cells after them, and stops (an assertion) at a row outside the sheets.
#pragma once

#include <QByteArray>

namespace brixview::core {

// The content with each cell's cached value as a plain value (truth values as 1 and 0, times
// as fractions of a day), formulas left out, covered cells as ordinary cells, rows outside the
// sheets left out, and repeated rows that hold values written out. Raises PackageFault: Damaged
// for content that is not well-formed XML; TooManyCells as soon as the cells with values, their
// repeats (of rows and of columns) counted, pass maxCells, before a row is written out;
// RepeatsTooLarge when the rows written out would add more than maxAddedChars characters.
QByteArray ReadableOdsContent(const QByteArray& content, qint64 maxCells, qint64 maxAddedChars);

}  // namespace brixview::core
