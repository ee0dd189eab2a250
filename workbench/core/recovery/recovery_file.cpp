// Recovery files: writing a table window's contents as JSON and reading them back, checked.
#include "workbench/core/recovery/recovery_file.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "workbench/core/app/table_commands.h"
#include "workbench/core/files/table_file.h"

namespace brixview::core {

namespace {

// The format's name and version: a later version is refused rather than misread.
const QString kFormatKey = QStringLiteral("brixviewRecovery");
// ParseRecovery compares the stored version for equality, so raising this number makes files
// written with the old number count as damaged too.
constexpr int kFormatVersion = 1;
// 1 << 30 is 1,073,741,824 bytes; ReadRecoveryFile passes it as both of the first two limits of
// ReadTableFile.
constexpr qint64 kMaxFileBytes = qint64{1} << 30;

QJsonArray ToArray(const QStringList& texts) {
  QJsonArray array;
  for (const QString& text : texts) array.append(text);
  return array;
}

// Never returns, so any code after a call to it runs only when the check before it passed.
[[noreturn]] void Damaged(const QString& why) {
  throw ERecoveryDamaged(why);
}

// The fields of a parsed document, each checked for its type as it is taken.
class Fields {
 public:
  explicit Fields(QJsonObject object) : object_(std::move(object)) {}

  QString Text(const QString& key) const { return Value(key, QJsonValue::String).toString(); }
  // JSON numbers are doubles, so the value must be whole and within [least, most]: 2.5 casts to 2,
  // which differs from 2.5, and is refused; 3 with least 1 is returned as 3.
  int Integer(const QString& key, int least, int most) const {
    const double value = Value(key, QJsonValue::Double).toDouble();
    if (value != static_cast<int>(value) || value < least || value > most)
      Damaged(QStringLiteral("the field \"%1\" is out of range").arg(key));
    return static_cast<int>(value);
  }
  QJsonArray Array(const QString& key) const { return Value(key, QJsonValue::Array).toArray(); }
  // One element that is not a string makes the whole array damaged; WHAT names the array in the
  // message, and an empty array gives an empty list.
  static QStringList Texts(const QJsonArray& array, const QString& what) {
    QStringList texts;
    texts.reserve(array.size());
    for (const QJsonValue& value : array) {
      if (!value.isString()) Damaged(QStringLiteral("%1 holds something else than text").arg(what));
      texts.append(value.toString());
    }
    return texts;
  }

 private:
  // An absent key yields an undefined value, so a missing field and a field of the wrong type both
  // report "missing".
  QJsonValue Value(const QString& key, QJsonValue::Type type) const {
    const QJsonValue value = object_.value(key);
    if (value.type() != type) Damaged(QStringLiteral("the field \"%1\" is missing").arg(key));
    return value;
  }

  QJsonObject object_;
};

// Rows and cols must be at least 1, the grid must hold exactly rows lines, and each line exactly
// cols strings; with rows 2 and cols 3, a line of two cells is refused.
QList<QStringList> GridOf(const Fields& fields) {
  const int rows = fields.Integer(QStringLiteral("rows"), 1, INT_MAX);
  const int cols = fields.Integer(QStringLiteral("cols"), 1, INT_MAX);
  const QJsonArray lines = fields.Array(QStringLiteral("grid"));
  if (lines.size() != rows) Damaged(QStringLiteral("the grid does not have its lines"));
  QList<QStringList> grid;
  grid.reserve(rows);
  for (const QJsonValue& line : lines) {
    // toArray gives an empty array for a non-array, so Texts finds nothing there and the isArray
    // test below refuses the line.
    QStringList cells = Fields::Texts(line.toArray(), QStringLiteral("the grid"));
    if (!line.isArray() || cells.size() != cols)
      Damaged(QStringLiteral("a line of the grid does not have its cells"));
    grid.append(std::move(cells));
  }
  return grid;
}

// An empty separator gives the default format, matching what RecoveryBytes writes for a table that
// is not separated; anything but a single comma, semicolon or tab is refused.
TableFormat FormatOf(const QString& separator) {
  if (separator.isEmpty()) return {};
  if (separator.size() != 1 || !QStringLiteral(",;\t").contains(separator))
    Damaged(QStringLiteral("the separator is unknown"));
  return {separator[0]};
}

}  // namespace

// "file" is left empty when the name still needs one to be saved, which ParseRecovery returns as
// an empty originalFile.
QByteArray RecoveryBytes(const TTableForm& table, const QDateTime& lastEdit) {
  QJsonArray grid;
  for (const QStringList& line : table.Grid()) grid.append(ToArray(line));
  const QString separator = table.Format().IsSeparated() ? QString(table.Format().separator) : "";
  const QJsonObject object{
      {kFormatKey, kFormatVersion},
      {QStringLiteral("name"), table.FileName()},
      {QStringLiteral("file"), SaveNeedsName(table.FileName()) ? QString() : table.FileName()},
      {QStringLiteral("separator"), separator},
      {QStringLiteral("kind"), table.Tag()},
      {QStringLiteral("lastEdit"), lastEdit.toUTC().toString(Qt::ISODateWithMs)},
      {QStringLiteral("comments"), ToArray(table.Comments())},
      {QStringLiteral("lastRow"), table.LastRow()},
      {QStringLiteral("lastCol"), table.LastCol()},
      {QStringLiteral("rows"), table.RowCount()},
      {QStringLiteral("cols"), table.ColCount()},
      {QStringLiteral("grid"), grid},
  };
  return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

// The version is checked before any other field, so a file of another version is refused without
// its other fields being read.
RecoveredTable ParseRecovery(const QByteArray& bytes) {
  QJsonParseError error{};
  const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
  if (error.error != QJsonParseError::NoError)
    Damaged(QStringLiteral("it is incomplete or not a recovery file (%1 at byte %2)")
                .arg(error.errorString())
                .arg(error.offset));
  if (!document.isObject()) Damaged(QStringLiteral("it is not a recovery file"));
  const Fields fields(document.object());
  if (fields.Integer(kFormatKey, 1, INT_MAX) != kFormatVersion)
    Damaged(QStringLiteral("it was written by a later version"));
  RecoveredTable recovered;
  recovered.table = std::make_unique<TTableForm>();
  TTableForm& table = *recovered.table;
  table.SetFileName(fields.Text(QStringLiteral("name")));
  if (table.FileName().isEmpty()) Damaged(QStringLiteral("the table has no name"));
  // After the name, whose extension would otherwise choose the format.
  const TableFormat format = FormatOf(fields.Text(QStringLiteral("separator")));
  table.SetFormat(format);
  // The bounds let through any value between the two tags, so the test below refuses those that
  // are neither.
  table.SetTag(fields.Integer(QStringLiteral("kind"), TTableForm::kDataTableTag,
                              TTableForm::kCorrelationsTag));
  if (table.Tag() != TTableForm::kDataTableTag && table.Tag() != TTableForm::kCorrelationsTag)
    Damaged(QStringLiteral("the field \"kind\" is out of range"));
  table.SetComments(Fields::Texts(fields.Array(QStringLiteral("comments")),
                                  QStringLiteral("the comment lines")));
  table.SetGrid(GridOf(fields));
  // The saved extent is compared with what the table reports once the grid is set, so a grid and
  // extent that disagree are refused.
  if (table.LastRow() != fields.Integer(QStringLiteral("lastRow"), 1, INT_MAX) ||
      table.LastCol() != fields.Integer(QStringLiteral("lastCol"), 1, INT_MAX))
    Damaged(QStringLiteral("its extent does not match its cells"));
  // Marks the table as unsaved, so a recovered window still needs saving.
  table.SetModified(true);
  recovered.originalFile = fields.Text(QStringLiteral("file"));
  // RecoveryBytes writes this time in UTC in ISO form with milliseconds; a text that does not
  // parse gives an invalid time and is refused.
  recovered.lastEdit = QDateTime::fromString(fields.Text(QStringLiteral("lastEdit")), Qt::ISODate);
  if (!recovered.lastEdit.isValid()) Damaged(QStringLiteral("the time of its last edit is wrong"));
  return recovered;
}

RecoveredTable ReadRecoveryFile(const QString& fileName) {
  try {
    // A read failure is raised again as ERecoveryDamaged with its detail, so callers catch the
    // damage of a file as one type.
    return ParseRecovery(ReadTableFile(fileName, {kMaxFileBytes, kMaxFileBytes, 0}));
  } catch (const ETableReadError& error) {
    throw ERecoveryDamaged(error.detail());
  }
}

}  // namespace brixview::core
