// Rewriting the cells of an OpenDocument spreadsheet's content part, tag by tag.
#include "workbench/core/files/ods_content.h"

#include <QList>
#include <QRegularExpression>
#include <algorithm>

#include "workbench/core/files/xml_tag_editor.h"
#include "workbench/core/files/zip_package.h"

namespace brixview::core {

namespace {

const QString kTable = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:table:1.0");
const QString kOffice = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:office:1.0");

// A duration ("PT12H30M15S", "P1DT2H") as days; empty when it is none.
QString DurationDays(QStringView duration) {
  static const QRegularExpression form(
      QStringLiteral(R"(^(-)?P(?:(\d+)D)?(?:T(?:(\d+)H)?(?:(\d+)M)?(?:(\d+(?:\.\d*)?)S)?)?$)"));
  const QRegularExpressionMatch match = form.match(duration.toString());
  if (!match.hasMatch()) return {};
  const double days = match.capturedView(2).toDouble() + match.capturedView(3).toDouble() / 24 +
                      match.capturedView(4).toDouble() / 1440 +
                      match.capturedView(5).toDouble() / 86400;
  return QString::number(match.hasCaptured(1) ? -days : days, 'g', 17);
}

qint64 Count(const QXmlStreamAttributes& attributes, const QString& name) {
  return std::max<qint64>(1, attributes.value(kTable, name).toLongLong());
}

// Attributes without the named one.
QXmlStreamAttributes Without(const QXmlStreamAttributes& attributes, const QString& ns,
                             QStringView name) {
  QXmlStreamAttributes kept;
  for (const QXmlStreamAttribute& attribute : attributes)
    if (attribute.namespaceUri() != ns || attribute.name() != name) kept.append(attribute);
  return kept;
}

// Sets an office attribute, with the prefix that the value type's attribute has.
void SetOffice(QXmlStreamAttributes& attributes, const QString& prefix, const QString& name,
               const QString& value) {
  attributes = Without(attributes, kOffice, name);
  attributes.append(kOffice, prefix + u':' + name, value);
}

// A cell's attributes as the library reads them; false when nothing needs to change.
bool ReadableCell(QXmlStreamAttributes& attributes) {
  bool changed = attributes.hasAttribute(kTable, QStringLiteral("formula"));
  attributes = Without(attributes, kTable, u"formula");
  const QString type = attributes.value(kOffice, QStringLiteral("value-type")).toString();
  QString prefix = QStringLiteral("office");
  for (const QXmlStreamAttribute& attribute : attributes)
    if (attribute.namespaceUri() == kOffice && attribute.name() == u"value-type")
      prefix = attribute.prefix().toString();
  QString value;
  if (type == u"boolean") {
    const QStringView truth = attributes.value(kOffice, QStringLiteral("boolean-value"));
    value = truth == u"true" || truth == u"1" ? QStringLiteral("1") : QStringLiteral("0");
  } else if (type == u"time") {
    value = DurationDays(attributes.value(kOffice, QStringLiteral("time-value")));
    if (value.isEmpty()) return changed;
  } else if (type != u"percentage" && type != u"currency") {
    return changed;
  }
  if (!value.isEmpty()) SetOffice(attributes, prefix, QStringLiteral("value"), value);
  SetOffice(attributes, prefix, QStringLiteral("value-type"), QStringLiteral("float"));
  return true;
}

// A row that "number-rows-repeated" repeats, written out once while its cells are read.
struct Row {
  qint64 repeat = 1;
  qsizetype start = -1;  // where the row's rewritten start tag is in the output; -1: unchanged
  qsizetype tagLength = 0;
  QString sourceTag;
  qint64 cellsBefore = 0;  // the cells with values in the output before the row
};

class ContentRewriter {
 public:
  ContentRewriter(const QByteArray& content, qint64 maxCells, qint64 maxAddedChars)
      : editor_(content, "content.xml"), maxCells_(maxCells), maxAddedChars_(maxAddedChars) {}

  QByteArray Run() {
    while (editor_.Next()) {
      const QXmlStreamReader& reader = editor_.Reader();
      if (reader.isStartElement())
        Start(reader);
      else if (reader.isEndElement())
        End(reader);
    }
    return editor_.Result();
  }

 private:
  // An open element: the end tag to write (empty to keep the source's), and whether it is the
  // spreadsheet or within one of its sheets.
  struct Open {
    QString endTag;
    bool spreadsheet = false;
    bool inSheet = false;
  };

  void Start(const QXmlStreamReader& reader) {
    if (dropped_ > 0) {
      ++dropped_;
      return;
    }
    const bool table = reader.namespaceUri() == kTable;
    Open open{{},
              reader.namespaceUri() == kOffice && reader.name() == u"spreadsheet",
              !open_.isEmpty() && (open_.last().inSheet || (open_.last().spreadsheet && table &&
                                                            reader.name() == u"table"))};
    if (table && reader.name() == u"table-row") {
      // A row outside the sheets (in header rows written outside any table, say) is left out:
      // the library would pass over its cells, but first stops the program on an assertion.
      if (!open.inSheet) return Drop();
      open.endTag = StartRow(reader);
    } else if (table &&
               (reader.name() == u"table-cell" || reader.name() == u"covered-table-cell")) {
      open.endTag = StartCell(reader);
    }
    open_.append(open);
  }

  void Drop() {
    editor_.ReplaceTag({});
    dropped_ = 1;
  }

  QString StartCell(const QXmlStreamReader& reader) {
    QXmlStreamAttributes attributes = reader.attributes();
    if (attributes.hasAttribute(kOffice, QStringLiteral("value-type")))
      AddCells(1, Count(attributes, QStringLiteral("number-columns-repeated")));
    const bool covered = reader.name() == u"covered-table-cell";
    if (!ReadableCell(attributes) && !covered) return {};
    QString name = reader.qualifiedName().toString();
    if (covered) {
      name.chop(reader.name().size());
      name += u"table-cell";
    }
    editor_.ReplaceTag(editor_.StartTag(name, attributes));
    return name;
  }

  QString StartRow(const QXmlStreamReader& reader) {
    Row row;
    row.cellsBefore = cells_;
    row.repeat = Count(reader.attributes(), QStringLiteral("number-rows-repeated"));
    if (row.repeat > 1) {
      row.sourceTag = editor_.TagText();
      const QString tag = editor_.StartTag(
          reader.qualifiedName(), Without(reader.attributes(), kTable, u"number-rows-repeated"));
      row.start = editor_.ReplaceTag(tag);
      row.tagLength = tag.size();
    }
    rows_.append(row);
    return row.start < 0 ? QString() : reader.qualifiedName().toString();
  }

  void End(const QXmlStreamReader& reader) {
    if (dropped_ > 0) {
      if (--dropped_ == 0) editor_.ReplaceTag({}, true);
      return;
    }
    if (open_.isEmpty()) return;
    const QString name = open_.takeLast().endTag;
    if (!name.isEmpty()) editor_.ReplaceTag(XmlTagEditor::EndTag(name));
    if (reader.namespaceUri() == kTable && reader.name() == u"table-row" && !rows_.isEmpty())
      EndRow(rows_.takeLast());
  }

  // Counts times cells more with values; raises TooManyCells when they pass the limit.
  void AddCells(qint64 times, qint64 cells) {
    if (cells > 0 && times > (maxCells_ - cells_) / cells)
      throw PackageFault(PackageFault::Kind::TooManyCells,
                         "the cells with values pass the limit of the cells");
    cells_ += times * cells;
  }

  void EndRow(const Row& row) {
    if (row.start < 0) return;
    QString& out = editor_.Output();
    const qint64 rowCells = cells_ - row.cellsBefore;  // rows within it written out included
    if (rowCells == 0) {
      // Nothing to repeat: the row stays as it was written.
      if (row.sourceTag.endsWith(u"/>")) {
        out.truncate(row.start);
        out += row.sourceTag;
      } else {
        out.replace(row.start, row.tagLength, row.sourceTag);
      }
      return;
    }
    // Counted before anything is written out, so that a row repeated beyond the limits is
    // refused while the output is still as small as the content.
    const qint64 copies = row.repeat - 1;
    AddCells(copies, rowCells);
    const QString text = out.mid(row.start);
    if (copies > (maxAddedChars_ - addedChars_) / text.size())
      throw PackageFault(PackageFault::Kind::RepeatsTooLarge,
                         "the repeated rows written out pass their size limit");
    addedChars_ += copies * text.size();
    out.reserve(out.size() + copies * text.size());
    for (qint64 i = 0; i < copies; ++i) out += text;
  }

  XmlTagEditor editor_;
  const qint64 maxCells_;
  const qint64 maxAddedChars_;
  qint64 cells_ = 0;  // the cells with values in the output, each repeated column counted
  qint64 addedChars_ = 0;
  QList<Row> rows_;
  QList<Open> open_;
  int dropped_ = 0;  // the depth within a row left out
};

}  // namespace

QByteArray ReadableOdsContent(const QByteArray& content, qint64 maxCells, qint64 maxAddedChars) {
  return ContentRewriter(content, maxCells, maxAddedChars).Run();
}

}  // namespace brixview::core
