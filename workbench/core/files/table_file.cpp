// Parsing and checking the text of table files (observations by variables, one line each).
//
// The parser works on the file's bytes in one pass: each line is cut into datums where it
// stands and only the datums kept become strings, so loading takes time and memory in
// proportion to the table, however its lines and columns are shaped.
#include "workbench/core/files/table_file.h"

#include <QDir>
#include <QRegularExpression>

#include "workbench/core/files/utf8.h"
#include "workbench/core/numbers.h"

namespace brixview::core {

const char* const kTableReadErrorMessage =
    "An error has occured while reading the data file. Please check that every line in the "
    "file has the same number of datums (a datum is either a number or a word). Datums should "
    "be separated from each other by spaces or tabs.";

ETableReadError::ETableReadError(const QString& detail)
    : EBrixError(QString::fromLatin1(kTableReadErrorMessage)), detail_(detail) {}

QString ReadErrorText(const ETableReadError& error) {
  QString detail = error.detail();
  if (detail.isEmpty()) return error.message();
  detail[0] = detail[0].toUpper();
  const QString file = error.fileName().isEmpty()
                           ? QString()
                           : QDir::toNativeSeparators(error.fileName()) + QStringLiteral(":\n");
  return error.message() + QStringLiteral("\n\n") + file + detail + u'.';
}

EBrixError TableReadFailure(const QString& fileName, const QString& why) {
  if (fileName.isEmpty()) return EBrixError(QStringLiteral("Cannot read the table: %1.").arg(why));
  return EBrixError(QStringLiteral("Cannot read the table %1: %2.")
                        .arg(QDir::toNativeSeparators(fileName), why));
}

QString ByteCount(qint64 bytes) {
  return bytes % (1 << 20) == 0 ? QStringLiteral("%1 MiB").arg(bytes >> 20)
                                : QStringLiteral("%1 bytes").arg(bytes);
}

QString DecodeTableBytes(const QByteArray& bytes) {
  // QString::fromUtf8 drops a byte order mark at the start, as the parser does.
  return IsValidUtf8(bytes) ? QString::fromUtf8(bytes) : QString::fromLatin1(bytes);
}

namespace {

bool IsLineEnd(char c) {
  return c == '\r' || c == '\n';
}

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

class TableParser {
 public:
  TableParser(const QByteArray& bytes, const TableFileLimits& limits)
      : bytes_(bytes), limits_(limits), utf8_(IsValidUtf8(bytes)) {}

  // A file's byte order mark is no character; text that starts with U+FEFF keeps it.
  TableFileContent Parse(bool fileBytes) {
    qsizetype at = fileBytes && utf8_ && bytes_.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    for (qint64 lineNumber = 1; at < bytes_.size(); ++lineNumber) {
      qsizetype end = at;
      while (end < bytes_.size() && !IsLineEnd(bytes_[end])) ++end;
      if (end - at > limits_.lineBytes)
        throw ETableReadError(QStringLiteral("line %1 is longer than %2")
                                  .arg(lineNumber)
                                  .arg(ByteCount(limits_.lineBytes)));
      ParseLine(QByteArrayView(bytes_).sliced(at, end - at), lineNumber);
      // CR LF ends one line; a CR or LF alone ends one too.
      const bool crLf = end + 1 < bytes_.size() && bytes_[end] == '\r' && bytes_[end + 1] == '\n';
      at = end + (crLf ? 2 : 1);
    }
    if (content_.lines.isEmpty())
      throw ETableReadError(QStringLiteral("the file holds no line of datums"));
    return std::move(content_);
  }

 private:
  // The datums of a data line; the first data line sets how many every line keeps.
  void ParseLine(QByteArrayView line, qint64 lineNumber) {
    if (line.startsWith(';')) {
      content_.comments.append(Text(line));
      return;
    }
    const bool first = content_.lines.isEmpty();
    QStringList datums;
    // Room for the datums and the two cells that the table's grid adds to a line (its mark
    // and a spare cell), so that no line is copied to grow.
    if (!first) datums.reserve(content_.datums + 2);
    for (qsizetype at = 0; at < line.size() && (first || datums.size() < content_.datums);) {
      while (at < line.size() && IsBlank(line[at])) ++at;
      qsizetype end = at;
      while (end < line.size() && !IsBlank(line[end])) ++end;
      if (end > at) datums.append(Datum(line.sliced(at, end - at)));
      at = end;
    }
    // A line of blanks only holds no datum; counting it would either make an empty table
    // (as the first line) or reject the file (as a later line), so it is skipped like an
    // empty line.
    if (datums.isEmpty()) return;
    if (first) {
      content_.datums = static_cast<int>(datums.size());
      firstLine_ = lineNumber;
    }
    if (datums.size() < content_.datums)
      throw ETableReadError(QStringLiteral("line %1 has %2, fewer than the %3 of line %4")
                                .arg(lineNumber)
                                .arg(datums.size() == 1
                                         ? QStringLiteral("1 datum")
                                         : QStringLiteral("%1 datums").arg(datums.size()))
                                .arg(content_.datums)
                                .arg(firstLine_));
    cells_ += content_.datums;
    if (cells_ > limits_.cells)
      throw ETableReadError(QStringLiteral("the table has more than %1 cells").arg(limits_.cells));
    content_.lines.append(std::move(datums));
  }

  QString Datum(QByteArrayView bytes) const {
    if (bytes == "_") return {};
    return Text(bytes);
  }

  QString Text(QByteArrayView bytes) const {
    return utf8_ ? Utf8Text(bytes) : QString::fromLatin1(bytes);
  }

  const QByteArray bytes_;  // shared, not copied
  const TableFileLimits limits_;
  const bool utf8_;
  TableFileContent content_;
  qint64 cells_ = 0;
  qint64 firstLine_ = 0;  // the number of the first data line
};

}  // namespace

TableFileContent ParseTableBytes(const QByteArray& bytes, const TableFileLimits& limits) {
  return TableParser(bytes, limits).Parse(true);
}

TableFileContent ParseTableText(const QString& text) {
  return TableParser(text.toUtf8(), {}).Parse(false);
}

QString UnstorableCellReason(const QString& cellText, bool firstColumn) {
  const QString datum = TrimBlanks(cellText);
  if (datum == u"_") return QStringLiteral("a table file reads a lone \"_\" as an empty cell");
  static const QRegularExpression inner(QStringLiteral("[ \t\r\n]"));
  if (datum.contains(inner))
    return QStringLiteral("a table file cannot store a space, tab or line end inside a cell");
  if (firstColumn && datum.startsWith(u';'))
    return QStringLiteral("a table file reads a line starting with \";\" as a comment");
  return {};
}

}  // namespace brixview::core
