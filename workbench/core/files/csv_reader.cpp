// Reading comma, semicolon or tab separated tables: records and quoted fields, the separator
// detected from the first lines, decimal commas, and the table's layout.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <optional>

#include "workbench/core/errors.h"
#include "workbench/core/files/csv_table.h"
#include "workbench/core/numbers.h"

namespace brixview::core {

namespace {

// What is wrong with the text, raised inside the reader; the public functions turn it into the
// message, which names the file when there is one.
struct CsvFault {
  QString why;
};

[[noreturn]] void FailRead(const QString& why) {
  throw CsvFault{why};
}

EBrixError ReadError(const CsvFault& fault, const QString& fileName) {
  return TableReadFailure(fileName, fault.why);
}

[[noreturn]] void FailAtLine(int line, const QString& what) {
  FailRead(QStringLiteral("line %1 %2").arg(line).arg(what));
}

bool IsNumber(const QString& text) {
  double value = 0;
  return TryStrToFloat(text, value);
}

// "1,5" or "-0,25e3": one comma as the decimal mark and nothing else that is not a number.
bool IsDecimalCommaNumber(const QString& field) {
  return field.count(u',') == 1 && IsNumber(QString(field).replace(u',', u'.'));
}

// Splits separated text into records of fields, counting lines as it goes (CR, LF and CR LF
// each end one line) so that every message names the line where the trouble is.
class CsvScanner {
 public:
  CsvScanner(const QString& text, QChar separator, bool decimalComma)
      : text_(text), separator_(separator), decimalComma_(decimalComma) {}

  // The next record's fields; false at the end of the text.
  bool Next(QStringList& fields);
  // The line on which the record returned last starts.
  int RecordLine() const { return recordLine_; }
  // Whether a field without quotes around it held a quote: text that reads that way is
  // seldom split by the right separator.
  bool StrayQuote() const { return strayQuote_; }

 private:
  bool CharAt(qsizetype i, QChar c) const { return i < text_.size() && text_[i] == c; }
  bool AtEnd() const { return pos_ >= text_.size(); }
  bool AtLineEnd() const { return CharAt(pos_, u'\r') || CharAt(pos_, u'\n'); }
  void SkipLineEnd();
  QString PlainField();
  QString QuotedField();
  void SkipBlanksAfterQuote();
  void CheckRecordLength(qsizetype end) const;

  const QString& text_;
  const QChar separator_;
  const bool decimalComma_;
  qsizetype pos_ = 0;
  qsizetype recordStart_ = 0;
  int line_ = 1;
  int recordLine_ = 0;
  bool strayQuote_ = false;
};

bool CsvScanner::Next(QStringList& fields) {
  while (AtLineEnd()) SkipLineEnd();
  if (AtEnd()) return false;
  fields.clear();
  recordStart_ = pos_;
  recordLine_ = line_;
  for (;;) {
    fields.append(CharAt(pos_, u'"') ? QuotedField() : PlainField());
    if (AtEnd()) return true;
    if (AtLineEnd()) {
      SkipLineEnd();
      return true;
    }
    ++pos_;  // the separator
  }
}

void CsvScanner::SkipLineEnd() {
  if (CharAt(pos_, u'\r') && CharAt(pos_ + 1, u'\n')) ++pos_;
  ++pos_;
  ++line_;
}

QString CsvScanner::PlainField() {
  qsizetype end = pos_;
  while (end < text_.size() && text_[end] != separator_ && text_[end] != u'\r' &&
         text_[end] != u'\n')
    ++end;
  CheckRecordLength(end);
  QString field = text_.mid(pos_, end - pos_);
  pos_ = end;
  strayQuote_ = strayQuote_ || field.contains(u'"');
  if (decimalComma_ && IsDecimalCommaNumber(field)) field.replace(u',', u'.');
  return field;
}

QString CsvScanner::QuotedField() {
  const int openingLine = line_;
  QString field;
  for (++pos_;; ++pos_) {
    CheckRecordLength(pos_);
    if (AtEnd())
      FailAtLine(openingLine, QStringLiteral("opens a quoted field that is never closed"));
    const QChar c = text_[pos_];
    if (c == u'"') {
      if (!CharAt(pos_ + 1, u'"')) break;
      ++pos_;  // a doubled quote stands for one
    } else if (c == u'\n' || (c == u'\r' && !CharAt(pos_ + 1, u'\n'))) {
      ++line_;
    }
    field += c;
  }
  ++pos_;  // the closing quote
  SkipBlanksAfterQuote();
  return field;
}

// Blanks between a closing quote and the separator are dropped; any other text there would
// be lost silently, so it is refused.
void CsvScanner::SkipBlanksAfterQuote() {
  while (!CharAt(pos_, separator_) && (CharAt(pos_, u' ') || CharAt(pos_, u'\t'))) ++pos_;
  if (!AtEnd() && !AtLineEnd() && !CharAt(pos_, separator_))
    FailAtLine(line_, QStringLiteral("has text after the closing quote of a field"));
}

void CsvScanner::CheckRecordLength(qsizetype end) const {
  if (end - recordStart_ > kMaxCsvRecordChars)
    FailAtLine(recordLine_, QStringLiteral("is longer than %1 characters").arg(kMaxCsvRecordChars));
}

// The fields of the first records with one separator: how many the first has; whether they
// all have that many, more than one (a text that does not scan is not even); whether no
// unquoted field held a quote.
struct FieldCounts {
  qsizetype first = 0;
  bool even = false;
  bool clean = false;
};

FieldCounts SampleFieldCounts(const QString& text, QChar separator) {
  constexpr int kSampleRecords = 10;
  CsvScanner scanner(text, separator, false);
  QStringList fields;
  FieldCounts counts;
  try {
    for (int i = 0; i < kSampleRecords && scanner.Next(fields); ++i) {
      if (i == 0) counts.first = fields.size();
      if (fields.size() != counts.first) return counts;
    }
  } catch (const CsvFault&) {
    return counts;
  }
  counts.even = counts.first > 1;
  counts.clean = !scanner.StrayQuote();
  return counts;
}

// The first separator in order of preference that splits the first records evenly and
// cleanly; else the first that splits them evenly; failing that, the one that gives the first
// record the most fields, so that the message about an uneven line speaks of the fields the
// user sees. A wrong separator can split a few lines evenly when it cuts through quoted
// fields, but then it leaves a quote in an unquoted field.
QChar DetectSeparator(const QString& text) {
  std::optional<QChar> even;
  QChar widest = u',';
  qsizetype widestCount = 1;
  for (const QChar separator : QStringView(kCsvSeparators)) {
    const FieldCounts counts = SampleFieldCounts(text, separator);
    if (counts.even && counts.clean) return separator;
    if (counts.even && !even) even = separator;
    if (counts.first > widestCount) {
      widest = separator;
      widestCount = counts.first;
    }
  }
  return even.value_or(widest);
}

QString FieldCount(qsizetype n) {
  return n == 1 ? QStringLiteral("1 field") : QStringLiteral("%1 fields").arg(n);
}

// Fits a record to the first record's width: fewer fields, or more that hold anything, would
// shift or lose cells, so they are refused.
void FitToWidth(QStringList& fields, qsizetype width, int line) {
  bool extraText = false;
  for (qsizetype i = width; i < fields.size(); ++i) extraText = extraText || !fields[i].isEmpty();
  if (fields.size() < width || extraText)
    FailAtLine(line, QStringLiteral("has %1 where the first line has %2")
                         .arg(FieldCount(fields.size()), FieldCount(width)));
  fields.resize(width);
}

CsvContent ParseRecords(const QString& text) {
  CsvContent csv;
  csv.separator = DetectSeparator(text);
  CsvScanner scanner(text, csv.separator, csv.separator == u';');
  QStringList fields;
  while (scanner.Next(fields)) {
    if (csv.table.lines.isEmpty()) csv.table.datums = static_cast<int>(fields.size());
    FitToWidth(fields, csv.table.datums, scanner.RecordLine());
    if ((csv.table.lines.size() + 1) * csv.table.datums > kMaxCsvCells)
      FailAtLine(scanner.RecordLine(),
                 QStringLiteral("takes the table past %1 cells").arg(kMaxCsvCells));
    csv.table.lines.append(fields);
  }
  if (csv.table.lines.isEmpty()) FailRead(QStringLiteral("the file holds no data line"));
  csv.layout = RecogniseLayout(csv.table);
  return csv;
}

}  // namespace

CsvContent ParseCsvText(const QString& text) {
  try {
    return ParseRecords(text);
  } catch (const CsvFault& fault) {
    throw ReadError(fault, {});
  }
}

namespace {

// The UTF-16 and UTF-32 decoders pass unpaired surrogates through; no file can store them, so
// they become replacement characters and a saved table reads back as loaded.
QString WithoutLoneSurrogates(QString text) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
      ++i;
    else if (text[i].isSurrogate())
      text[i] = QChar::ReplacementCharacter;
  }
  return text;
}

}  // namespace

QString DecodeCsvBytes(const QByteArray& bytes) {
  static const QByteArray utf8Bom = QByteArrayLiteral("\xEF\xBB\xBF");
  const std::optional<QStringConverter::Encoding> encoding =
      QStringConverter::encodingForData(bytes);
  if (encoding && *encoding != QStringConverter::Utf8)
    return WithoutLoneSurrogates(QStringDecoder(*encoding)(bytes));
  return DecodeTableBytes(bytes.startsWith(utf8Bom) ? bytes.mid(utf8Bom.size()) : bytes);
}

CsvContent ReadCsvFile(const QString& fileName) {
  QFile file(fileName);
  // Opening a FIFO or a device could block or never end; a table is a regular file.
  if (!QFileInfo(fileName).isFile() || !file.open(QIODevice::ReadOnly))
    throw EBrixError(QStringLiteral("Cannot open file %1").arg(fileName));
  const QByteArray bytes = file.read(kMaxCsvFileBytes + 1);
  if (file.error() != QFileDevice::NoError)
    throw EBrixError(QStringLiteral("Cannot read file %1: %2").arg(fileName, file.errorString()));
  try {
    if (bytes.size() > kMaxCsvFileBytes)
      FailRead(QStringLiteral("the file is larger than %1 MB").arg(kMaxCsvFileBytes >> 20));
    return ParseRecords(DecodeCsvBytes(bytes));
  } catch (const CsvFault& fault) {
    throw ReadError(fault, fileName);
  }
}

}  // namespace brixview::core
