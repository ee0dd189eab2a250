// Preparing the parts of an .xlsx package: relative relationships, and cells holding only their
// values (dates as serial numbers) with their text moved into a table of its own; each part
// rewritten tag by tag.
#include "workbench/core/files/xlsx_package.h"

#include <QDate>
#include <QRegularExpression>
#include <QTime>

#include "workbench/core/files/xml_tag_editor.h"

namespace brixview::core {

namespace {

// The folder whose parts a relationships file ("xl/_rels/workbook.xml.rels") relates:
// "xl"; empty for the package's own "_rels/.rels".
QByteArray SourceFolder(const QByteArray& relsName) {
  const qsizetype rels = relsName.lastIndexOf("_rels/");
  return rels <= 0 ? QByteArray() : relsName.left(rels - 1);
}

// "/xl/worksheets/sheet1.xml" seen from "xl": "worksheets/sheet1.xml"; from "xl/worksheets",
// "/xl/drawings/d.xml" is "../drawings/d.xml".
QString RelativeTo(const QByteArray& folder, const QString& absolute) {
  const QList<QByteArray> from = folder.split('/');
  const QStringList to = absolute.mid(1).split(u'/');
  qsizetype common = 0;
  while (!folder.isEmpty() && common < from.size() && common + 1 < to.size() &&
         QString::fromUtf8(from[common]) == to[common])
    ++common;
  QString relative;
  if (!folder.isEmpty())
    for (qsizetype i = common; i < from.size(); ++i) relative += QStringLiteral("../");
  return relative + to.mid(common).join(u'/');
}

QByteArray RelativeTargets(const ZipPart& rels) {
  XmlTagEditor editor(rels.data, rels.name);
  const QByteArray folder = SourceFolder(rels.name);
  bool replaced = false;  // the open element's start tag was rewritten: so is its end tag
  while (editor.Next()) {
    const QXmlStreamReader& reader = editor.Reader();
    if (reader.isEndElement() && replaced)
      editor.ReplaceTag(XmlTagEditor::EndTag(reader.qualifiedName()));
    replaced = false;
    if (!reader.isStartElement() ||
        !reader.attributes().value(QLatin1String("Target")).startsWith(u'/'))
      continue;
    QXmlStreamAttributes attributes;
    for (QXmlStreamAttribute attribute : reader.attributes()) {
      if (attribute.qualifiedName() == u"Target")
        attribute = QXmlStreamAttribute(QStringLiteral("Target"),
                                        RelativeTo(folder, attribute.value().toString()));
      attributes.append(attribute);
    }
    editor.ReplaceTag(editor.StartTag(reader.qualifiedName(), attributes));
    replaced = true;
  }
  return editor.Result();
}

// The day that the workbook counts dates from: 1 January 1904 when its properties say so
// ("date1904"), 30 December 1899 otherwise.
qint64 OriginDay(const QList<ZipPart>& parts) {
  for (const ZipPart& part : parts) {
    if (!part.name.endsWith("workbook.xml")) continue;
    QXmlStreamReader reader(part.data);
    while (!reader.atEnd()) {
      if (reader.readNext() != QXmlStreamReader::StartElement || reader.name() != u"workbookPr")
        continue;
      const QStringView date1904 = reader.attributes().value(QLatin1String("date1904"));
      if (date1904 == u"1" || date1904 == u"true") return QDate(1904, 1, 1).toJulianDay();
      break;
    }
  }
  return QDate(1899, 12, 30).toJulianDay();
}

// An ISO 8601 date, date and time or time of day ("2024-03-01T12:00:00", "2024-03-01",
// "12:00:00"; a space may part date and time) as its serial number: days since the origin, the
// time as a fraction of a day, as the workbook shows it (an offset from UTC, which the sheet does
// not show, is passed over; no time zone of this computer plays a part). Empty when the text is
// none of these.
QString DateSerial(const QString& text, qint64 originDay) {
  static const QRegularExpression offset(QStringLiteral(R"((Z|[+-]\d\d(:?\d\d)?)$)"));
  const QString trimmed = text.trimmed();
  static const QRegularExpression between(QStringLiteral("[T ]"));
  const qsizetype t = trimmed.indexOf(between);
  const QDate date = QDate::fromString(t < 0 ? trimmed : trimmed.left(t), Qt::ISODate);
  const QString timeText = t < 0 ? trimmed : trimmed.mid(t + 1);
  const QTime time = t < 0 && date.isValid()
                         ? QTime(0, 0)
                         : QTime::fromString(QString(timeText).remove(offset), Qt::ISODateWithMs);
  if (!time.isValid() || (t >= 0 && !date.isValid())) return {};
  const qint64 days = date.isValid() ? date.toJulianDay() - originDay : 0;
  return QString::number(double(days) + time.msecsSinceStartOfDay() / 86400000.0, 'g', 17);
}

// A sheet whose cells hold only their values: formulas give way to their stored results (the
// filter library drops a stored truth value); cells of dates written as text (which the library
// drops) become numbers, their serial numbers from originDay; and cells of text kept in the cell
// (inline strings, formulas' text results and dates that are none) become cells of shared
// strings numbered from kCellStringBase + strings.size(), their text appended to strings.
class SheetValues {
 public:
  SheetValues(const ZipPart& sheet, qint64 originDay, QStringList& strings)
      : editor_(sheet.data, sheet.name), originDay_(originDay), strings_(strings) {}

  QByteArray Run() {
    while (editor_.Next()) {
      const QXmlStreamReader& reader = editor_.Reader();
      if (reader.isStartElement())
        Start(reader);
      else if (reader.isEndElement())
        End();
      else if (reader.isCharacters() && !textElement_.isEmpty() && path_.endsWith(textElement_) &&
               !path_.contains(QStringLiteral("rPh")))  // text, not its phonetic reading
        text_ += reader.text();
    }
    return editor_.Result();
  }

 private:
  void Start(const QXmlStreamReader& reader) {
    if (!path_.isEmpty()) {
      path_.append(reader.name().toString());
      if (IsFormula()) editor_.ReplaceTag({});
      return;
    }
    if (reader.name() != u"c") return;
    path_ = QStringList{QStringLiteral("c")};
    const QStringView type = reader.attributes().value(QLatin1String("t"));
    date_ = type == u"d";
    textElement_ = type == u"inlineStr"      ? QStringLiteral("t")
                   : type == u"str" || date_ ? QStringLiteral("v")
                                             : QString();
    if (textElement_.isEmpty()) return;
    QXmlStreamAttributes attributes;
    for (const QXmlStreamAttribute& attribute : reader.attributes())
      if (attribute.qualifiedName() != u"t") attributes.append(attribute);
    numberTag_ = editor_.StartTag(reader.qualifiedName(), attributes);
    attributes.append(QStringLiteral("t"), QStringLiteral("s"));
    stringTag_ = editor_.StartTag(reader.qualifiedName(), attributes);
    tagStart_ = editor_.ReplaceTag(stringTag_);
    cellName_ = reader.qualifiedName().toString();
    text_.clear();
  }

  void End() {
    if (path_.isEmpty()) return;
    if (IsFormula()) editor_.ReplaceTag({}, true);
    path_.removeLast();
    if (!path_.isEmpty() || textElement_.isEmpty()) return;
    // The cell's children give way to its date's serial number or the number of the moved string.
    QString number = date_ ? DateSerial(text_, originDay_) : QString();
    if (number.isEmpty()) {
      number = QString::number(kCellStringBase + strings_.size());
      strings_.append(text_);
    } else {
      editor_.Output().replace(tagStart_, stringTag_.size(), numberTag_);
    }
    const QString value = cellName_.left(cellName_.size() - 1) + u'v';
    editor_.ReplaceTag(u'<' + value + u'>' + number + XmlTagEditor::EndTag(value) +
                           XmlTagEditor::EndTag(cellName_),
                       true);
  }

  // A formula of a cell whose value stays where it is.
  bool IsFormula() const {
    return textElement_.isEmpty() && path_.size() == 2 && path_.last() == u"f";
  }

  XmlTagEditor editor_;
  const qint64 originDay_;
  QStringList& strings_;
  QString cellName_;
  QString numberTag_;  // the cell's start tag as a number's and as a moved string's
  QString stringTag_;
  qsizetype tagStart_ = 0;  // where the start tag is in the output
  bool date_ = false;       // the cell holds a date written as text
  QStringList path_;        // the local names of the open elements from a cell down
  QString textElement_;     // where a cell whose text moves keeps it ("t", "v"); empty otherwise
  QString text_;
};

}  // namespace

QStringList PrepareXlsxParts(QList<ZipPart>& parts) {
  QStringList strings;
  const qint64 originDay = OriginDay(parts);
  for (ZipPart& part : parts) {
    if (part.name.endsWith(".rels"))
      part.data = RelativeTargets(part);
    else if (part.name.endsWith(".xml") && part.data.contains("sheetData"))
      part.data = SheetValues(part, originDay, strings).Run();
  }
  return strings;
}

}  // namespace brixview::core
