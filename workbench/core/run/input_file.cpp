// The preprocessor input: analysed cells in fixed-width fields under a format line.
#include "workbench/core/run/input_file.h"

#include <QFile>
#include <QLocale>
#include <algorithm>
#include <cstdlib>

#include "workbench/core/numbers.h"

namespace brixview::core {

EGridConvertError::EGridConvertError(int row, int column, const QString& value)
    : EBrixError(
          QStringLiteral("An Error Occured in analyzed row %1, analyzed column %2: %3")
              .arg(row)
              .arg(column)
              .arg(value.isEmpty()
                       ? QStringLiteral("A missing value.")
                       : QStringLiteral("The value '%1' is not a valid number.").arg(value))),
      Row(row),
      Column(column),
      Value(value) {}

namespace {

// A number in exponent notation is measured by its fixed-point form, the form in which it
// is written, so that its field is as wide as the format line says.
QString MeasuredText(const QString& text) {
  double value = 0;
  if (text.contains(u'e', Qt::CaseInsensitive) && TryStrToFloat(text, value))
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
  return text;
}

// The characters before the point (all of them without decimals) of the value written with
// the given decimals.
int WrittenIntWidth(double value, int decimals) {
  const int length = static_cast<int>(QString::asprintf("%.*f", decimals, value).size());
  return decimals > 0 ? length - decimals - 1 : length;
}

}  // namespace

FieldFormat MeasureColumn(const QStringList& texts) {
  FieldFormat f;
  for (const QString& original : texts) {
    const QString s = MeasuredText(original);
    const int length = static_cast<int>(s.size());
    const int p = static_cast<int>(s.indexOf(u'.')) + 1;
    if (p == 0) f.IntWidth = std::max(f.IntWidth, length);
    if (p == 1 && f.IntWidth == 0) f.IntWidth = 1;
    if (p == 2 && s.startsWith(u'-')) f.IntWidth = std::max(f.IntWidth, 2);
    if (p > 0) {
      f.IntWidth = std::max(f.IntWidth, p - 1);
      f.Decimals = std::max(f.Decimals, length - p);
    }
  }
  // A value may need more room written than its text took: 9.99999999999999999 is the number
  // 10 and is written 10.00000000000000000. The field is as wide as the widest written value,
  // so that every field reads back as its cell's number. (Grouping may give a column more
  // decimals later; more decimals never take a digit before the point.)
  for (const QString& text : texts) {
    double value = 0;
    if (TryStrToFloat(text, value))
      f.IntWidth = std::max(f.IntWidth, WrittenIntWidth(value, f.Decimals));
  }
  return f;
}

namespace {

int FieldWidth(const FieldFormat& f) {
  return f.Decimals > 0 ? f.IntWidth + f.Decimals + 1 : f.IntWidth;
}

}  // namespace

QString EditDescriptor(const FieldFormat& f) {
  return QStringLiteral("f%1.%2").arg(FieldWidth(f)).arg(f.Decimals);
}

QString FormatCell(double value, const FieldFormat& f) {
  return QString::asprintf("%*.*f", FieldWidth(f), f.Decimals, value);
}

int FormatDistance(const FieldFormat& a, const FieldFormat& b) {
  return std::abs(a.IntWidth - b.IntWidth) + std::abs(a.Decimals - b.Decimals);
}

namespace {

FieldFormat Widest(const FieldFormat& a, const FieldFormat& b) {
  return {std::max(a.IntWidth, b.IntWidth), std::max(a.Decimals, b.Decimals)};
}

// A column that joins a group widens the whole group to the group's widest format, so every
// member's format equals that widest one: the next column is compared with it, and the members
// receive it once when the group closes (one pass over the columns, however long the groups).
void GroupPass(QList<FieldFormat>& formats, TIntegerList& groupCounts, int tolerance) {
  groupCounts = TIntegerList(formats.size(), 1);
  if (formats.isEmpty()) return;
  qsizetype first = 0;
  FieldFormat widest = formats[0];
  for (qsizetype j = 1; j <= formats.size(); ++j) {
    if (j < formats.size() && FormatDistance(widest, formats[j]) <= tolerance) {
      widest = Widest(widest, formats[j]);
      groupCounts[first] += 1;
      groupCounts[j] = 0;
      continue;
    }
    std::fill(formats.begin() + first, formats.begin() + j, widest);
    if (j < formats.size()) widest = formats[first = j];
  }
}

}  // namespace

void GroupFormats(QList<FieldFormat>& formats, TIntegerList& groupCounts) {
  for (int tolerance = 0;; ++tolerance) {
    GroupPass(formats, groupCounts, tolerance);
    if (FormatLine(formats, groupCounts).size() <= 75) return;
  }
}

QString FormatLine(const QList<FieldFormat>& formats, const TIntegerList& groupCounts) {
  QString line = QStringLiteral("(");
  for (qsizetype j = 0; j < formats.size(); ++j) {
    if (groupCounts[j] < 1) continue;
    if (groupCounts[j] > 1) line += QString::number(groupCounts[j]);
    line += EditDescriptor(formats[j]) + u',';
  }
  line.back() = u')';
  return line;
}

namespace {

// The base path's first 20 characters, each outside printable ASCII replaced by "?": a line
// break from the work directory's name would otherwise end the header line.
QString Title(const QString& fileName) {
  QString title = fileName.left(fileName.size() - 3).left(20);
  for (QChar& c : title)
    if (c.unicode() < u' ' || c.unicode() > u'~') c = u'?';
  return title;
}

// The header's first 17 columns: n, m and the order 1 of the distance in three columns each,
// the flags blank; a count of more than 999 observations is "***" and follows in columns 13-17.
QString HeaderCounts(int n, int m) {
  if (n <= 999) return QString::asprintf("%3d%3d%3d        ", n, m, 1);
  return QString::asprintf("***%3d%3d   %5d", m, 1, n);
}

void WriteLine(QFile& file, const QString& line) {
  if (file.write((line + QStringLiteral("\r\n")).toUtf8()) < 0)
    throw EBrixError(file.errorString());
}

}  // namespace

void TBrixelInputFile::WriteFile() const {
  QFile file(FileName);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) throw EBrixError(file.errorString());
  const int n = Columns.isEmpty() ? 0 : static_cast<int>(Columns.first().size());
  const int m = static_cast<int>(Columns.size());
  WriteLine(file, HeaderCounts(n, m) + Title(FileName));

  QList<FieldFormat> formats;
  for (const QStringList& column : Columns) formats.append(MeasureColumn(column));
  TIntegerList groupCounts;
  GroupFormats(formats, groupCounts);
  WriteLine(file, FormatLine(formats, groupCounts));

  for (int i = 0; i < n; ++i) {
    QString line;
    for (int j = 0; j < m; ++j) {
      const QString& s = Columns[j][i];
      double value = 0;
      if (s.isEmpty() || !TryStrToFloat(s, value)) throw EGridConvertError(i + 1, j + 1, s);
      line += FormatCell(value, formats[j]);
    }
    WriteLine(file, line);
  }
  if (!file.flush()) throw EBrixError(file.errorString());
}

}  // namespace brixview::core
