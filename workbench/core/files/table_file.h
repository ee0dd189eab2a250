// Reading and checking table files (observations by variables, one line each).
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include "workbench/core/errors.h"

namespace brixview::core {

// The data lines of a table file; every line has exactly `datums` cells ("_" already empty).
// The comment lines (";" first), wherever they stood, are kept in their order, so that saving
// the table again keeps the notes of its file.
struct TableFileContent {
  QList<QStringList> lines;
  int datums = 0;
  QStringList comments;
};

// The bounds of a table file. Real tables stay far below them (5,000 lines of 1,000 numbers
// take some 40 MB and 5 million cells), while an endless or enormous input (a device, a file of
// millions of lines or columns) is refused instead of exhausting the memory.
struct TableFileLimits {
  qint64 fileBytes = 256 << 20;
  qint64 lineBytes = 1 << 20;
  qint64 cells = 10'000'000;
};

// A byte count as the messages give it: "1 MiB" for whole mebibytes, else "1000 bytes".
QString ByteCount(qint64 bytes);

// Raised for every failure to read a table file; the message is the one the user sees.
extern const char* const kTableReadErrorMessage;

// A table file that cannot be read. The message is always kTableReadErrorMessage; the detail,
// when there is one, says what exactly is wrong ("line 7 is longer than 1 MiB"); the file name,
// once the loading of a table file has added it, which file it was.
class ETableReadError : public EBrixError {
 public:
  explicit ETableReadError(const QString& detail = {});
  const QString& detail() const { return detail_; }
  const QString& fileName() const { return fileName_; }
  void setFileName(const QString& fileName) { fileName_ = fileName; }

 private:
  QString detail_;
  QString fileName_;
};

// The error box's text: the message, then the file's name and the detail as a sentence of its
// own, so that among several files opened at once the box says which one failed.
QString ReadErrorText(const ETableReadError& error);

// The failure to read a table of any other kind than a table file: "Cannot read the table "
// + the file's name (none when empty) + ": " + why + ".".
EBrixError TableReadFailure(const QString& fileName, const QString& why);

// The bytes of a table file. Only a regular file is read (a FIFO or a device is refused before
// it is opened, and the file is opened without blocking), within the limits; raises
// ETableReadError.
QByteArray ReadTableFile(const QString& fileName, const TableFileLimits& limits = {});

// Decodes a file's bytes: UTF-8 when valid, otherwise Latin-1, so no character is lost.
QString DecodeTableBytes(const QByteArray& bytes);

// Parses the bytes of a table file, decoded as DecodeTableBytes does; raises ETableReadError
// when there is no data line, a line has fewer datums than the first, or a limit is passed.
TableFileContent ParseTableBytes(const QByteArray& bytes, const TableFileLimits& limits = {});

// Parses table text as ParseTableBytes does.
TableFileContent ParseTableText(const QString& text);

// Why a cell's text cannot be stored in a table file (it would read back differently), or
// an empty string when it can. `firstColumn` matters because a line starting with ";" is a
// comment.
QString UnstorableCellReason(const QString& cellText, bool firstColumn);

}  // namespace brixview::core
