// Rewriting chosen tags of an XML document (read with QXmlStreamReader) while every other
// character is kept as it was, so that a workbook part is changed no more than needed.
#pragma once

#include <QByteArray>
#include <QString>
#include <QXmlStreamReader>

namespace brixview::core {

struct ZipPart;

// Raises PackageFault (Damaged) when a part that begins as XML does (after blanks and a byte
// order mark) is not well-formed XML. The spreadsheet filter library's parser reads past the end
// of a part that stops inside a name (one byte beyond, or an assertion stops the program).
void CheckWellFormedXml(const ZipPart& part);

class XmlTagEditor {
 public:
  // The part's name is for the message when it is not well-formed.
  XmlTagEditor(const QByteArray& utf8, const QByteArray& partName);

  const QXmlStreamReader& Reader() const { return reader_; }
  // Reads the next token; false at the end of the document or at an error.
  bool Next();
  // The current start or end tag is written as text (after an element written "<a/>", the end
  // tag's text is added after it). With dropBefore, the text since the previous replaced tag
  // is left out. Returns where the text starts in Output().
  qsizetype ReplaceTag(const QString& text, bool dropBefore = false);
  // The current tag as the source writes it.
  QString TagText() const;
  // The document rewritten so far, up to the last replaced tag.
  QString& Output() { return out_; }
  // The rewritten document; raises PackageFault (Damaged) when it is not well-formed XML.
  QByteArray Result();

  // A start tag with the given name, attributes and the reader's namespace declarations.
  QString StartTag(QStringView qualifiedName, const QXmlStreamAttributes& attributes) const;
  static QString EndTag(QStringView qualifiedName);

 private:
  QByteArray partName_;
  QString source_;
  QXmlStreamReader reader_;
  QString out_;
  qsizetype copied_ = 0;      // the source is in out_ up to here
  qsizetype tokenStart_ = 0;  // the current token's text (the reader reads one character
  qsizetype tokenEnd_ = 0;    // ahead, so a tag may begin before tokenStart_)
  bool failed_ = false;
};

}  // namespace brixview::core
