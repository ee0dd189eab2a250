// Preparing the parts of an .xlsx package: relative relationships, and cells holding only their
// values with their text moved into a table of its own; each part rewritten tag by tag.
#include "workbench/core/files/xlsx_package.h"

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

// A sheet whose cells hold only their values: formulas give way to their stored results (the
// filter library drops a stored truth value), and cells of text kept in the cell (inline strings
// and formulas' text results) become cells of shared strings numbered from kCellStringBase +
// strings.size(), their text appended to strings.
class SheetValues {
 public:
  SheetValues(const ZipPart& sheet, QStringList& strings)
      : editor_(sheet.data, sheet.name), strings_(strings) {}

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
    textElement_ = type == u"inlineStr" ? QStringLiteral("t")
                   : type == u"str"     ? QStringLiteral("v")
                                        : QString();
    if (textElement_.isEmpty()) return;
    QXmlStreamAttributes attributes;
    for (const QXmlStreamAttribute& attribute : reader.attributes())
      if (attribute.qualifiedName() != u"t") attributes.append(attribute);
    attributes.append(QStringLiteral("t"), QStringLiteral("s"));
    editor_.ReplaceTag(editor_.StartTag(reader.qualifiedName(), attributes));
    cellName_ = reader.qualifiedName().toString();
    text_.clear();
  }

  void End() {
    if (path_.isEmpty()) return;
    if (IsFormula()) editor_.ReplaceTag({}, true);
    path_.removeLast();
    if (!path_.isEmpty() || textElement_.isEmpty()) return;
    // The cell's children give way to the number of the moved string.
    const QString value = cellName_.left(cellName_.size() - 1) + u'v';
    editor_.ReplaceTag(u'<' + value + u'>' + QString::number(kCellStringBase + strings_.size()) +
                           XmlTagEditor::EndTag(value) + XmlTagEditor::EndTag(cellName_),
                       true);
    strings_.append(text_);
  }

  // A formula of a cell whose value stays where it is.
  bool IsFormula() const {
    return textElement_.isEmpty() && path_.size() == 2 && path_.last() == u"f";
  }

  XmlTagEditor editor_;
  QStringList& strings_;
  QString cellName_;
  QStringList path_;     // the local names of the open elements from a cell down
  QString textElement_;  // where a cell whose text moves keeps it ("t", "v"); empty otherwise
  QString text_;
};

}  // namespace

QStringList PrepareXlsxParts(QList<ZipPart>& parts) {
  QStringList strings;
  for (ZipPart& part : parts) {
    if (part.name.endsWith(".rels"))
      part.data = RelativeTargets(part);
    else if (part.name.endsWith(".xml") && part.data.contains("sheetData"))
      part.data = SheetValues(part, strings).Run();
  }
  return strings;
}

}  // namespace brixview::core
