// Rewriting tags of an XML document in place.
#include "workbench/core/files/xml_tag_editor.h"

#include "workbench/core/files/zip_package.h"

namespace brixview::core {

namespace {

// An attribute's value as written between double quotes; blanks other than spaces as character
// references, so that reading normalises nothing away.
QString Escaped(QStringView value) {
  // The ampersand is replaced first, so the references that the later replacements add are not
  // escaped a second time.
  return value.toString()
      .replace(u'&', QLatin1String("&amp;"))
      .replace(u'<', QLatin1String("&lt;"))
      .replace(u'>', QLatin1String("&gt;"))
      .replace(u'"', QLatin1String("&quot;"))
      .replace(u'\t', QLatin1String("&#9;"))
      .replace(u'\n', QLatin1String("&#10;"))
      .replace(u'\r', QLatin1String("&#13;"));
}

// When the reader itself saw no error, the failure came from the editor losing track of a tag's
// position, and the message says so.
PackageFault NotWellFormed(const QByteArray& partName, const QXmlStreamReader& reader) {
  return PackageFault(
      PackageFault::Kind::Damaged,
      QStringLiteral("%1 is not well-formed XML, line %2: %3")
          .arg(QString::fromUtf8(partName))
          .arg(reader.lineNumber())
          .arg(reader.hasError() ? reader.errorString() : QStringLiteral("a tag cannot be found"))
          .toStdString());
}

bool BeginsAsXml(const QByteArray& data) {
  // A UTF-8 byte order mark and then spaces, tabs and line ends are skipped; empty data, or data
  // made only of these, does not begin as XML.
  qsizetype at = data.startsWith("\xEF\xBB\xBF") ? 3 : 0;
  while (at < data.size() &&
         (data[at] == ' ' || data[at] == '\t' || data[at] == '\r' || data[at] == '\n'))
    ++at;
  return at < data.size() && data[at] == '<';
}

}  // namespace

void CheckWellFormedXml(const ZipPart& part) {
  // Parts that do not begin with '<', such as images, are not checked at all.
  if (!BeginsAsXml(part.data)) return;
  QXmlStreamReader reader(part.data);
  while (!reader.atEnd()) reader.readNext();
  if (reader.hasError()) throw NotWellFormed(part.name, reader);
}

XmlTagEditor::XmlTagEditor(const QByteArray& utf8, const QByteArray& partName)
    : partName_(partName), source_(QString::fromUtf8(utf8)), reader_(source_) {}

bool XmlTagEditor::Next() {
  if (reader_.atEnd()) return false;
  reader_.readNext();
  // Each token's text runs from where the previous token ended to the reader's current offset.
  tokenStart_ = tokenEnd_;
  tokenEnd_ = qsizetype(reader_.characterOffset());
  if (reader_.hasError() || tokenEnd_ < tokenStart_ || tokenEnd_ > source_.size()) {
    // An offset that moves backwards marks the editor as failed; an offset past the source's end
    // only stops reading.
    failed_ = failed_ || reader_.hasError() || tokenEnd_ < tokenStart_;
    return false;
  }
  return !reader_.isEndDocument();
}

qsizetype XmlTagEditor::ReplaceTag(const QString& text, bool dropBefore) {
  // An empty end tag belongs to an element written "<a/>": the text goes after it.
  const bool empty = tokenEnd_ == tokenStart_;
  // The tag's '<' is searched for backwards because the reader's look-ahead can put tokenStart_
  // after it.
  const qsizetype start = empty ? tokenEnd_ : source_.lastIndexOf(u'<', tokenEnd_ - 1);
  // A tag that starts inside text already copied cannot be replaced; Output() is left unchanged,
  // and Result() will raise.
  if (start < copied_) {
    failed_ = true;
    return out_.size();
  }
  if (!dropBefore) out_ += QStringView(source_).mid(copied_, start - copied_);
  const qsizetype at = out_.size();
  out_ += text;
  // The replaced tag's own text is skipped when copying resumes.
  copied_ = tokenEnd_;
  return at;
}

QString XmlTagEditor::TagText() const {
  const qsizetype start = source_.lastIndexOf(u'<', tokenEnd_ - 1);
  // An end tag of an element written "<a/>" has no text of its own, so it gives an empty string.
  return start < 0 || tokenEnd_ == tokenStart_ ? QString() : source_.mid(start, tokenEnd_ - start);
}

QByteArray XmlTagEditor::Result() {
  // The remaining tokens are read so that an error later in the part still raises.
  while (Next()) {
  }
  if (failed_ || reader_.hasError()) throw NotWellFormed(partName_, reader_);
  out_ += QStringView(source_).mid(copied_);
  return out_.toUtf8();
}

QString XmlTagEditor::StartTag(QStringView qualifiedName,
                               const QXmlStreamAttributes& attributes) const {
  QString tag = u'<' + qualifiedName.toString();
  // The element's namespace declarations are written back, so its prefixes stay declared in the
  // rewritten tag.
  for (const QXmlStreamNamespaceDeclaration& declaration : reader_.namespaceDeclarations()) {
    tag += declaration.prefix().isEmpty()
               ? QStringLiteral(" xmlns")
               : QStringLiteral(" xmlns:") + declaration.prefix().toString();
    tag += QStringLiteral("=\"") + Escaped(declaration.namespaceUri()) + u'"';
  }
  for (const QXmlStreamAttribute& attribute : attributes)
    tag += u' ' + attribute.qualifiedName().toString() + QStringLiteral("=\"") +
           Escaped(attribute.value()) + u'"';
  return tag + u'>';
}

QString XmlTagEditor::EndTag(QStringView qualifiedName) {
  return QStringLiteral("</") + qualifiedName.toString() + u'>';
}

}  // namespace brixview::core
