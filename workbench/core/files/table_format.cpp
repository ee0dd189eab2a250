// The file formats of data tables, chosen by the file name's extension.
#include "workbench/core/files/table_format.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace brixview::core {

// A ".csv" name keeps ';' only when the current separator is ';' and otherwise gives ','. For
// example, "a.CSV" with current ';' gives ';', and with current '\t' gives ','. Any other suffix
// returns the default format, whose null separator means a table file.
TableFormat FormatForFileName(const QString& name, TableFormat current) {
  const QString suffix = QFileInfo(name).suffix().toLower();
  if (suffix == u"tsv") return {u'\t'};
  if (suffix == u"csv") return {current.separator == u';' ? u';' : u','};
  return {};
}

TableFileKind KindOfFileName(const QString& name) {
  const QString suffix = QFileInfo(name).suffix().toLower();
  // The suffix is the text after the last dot, so "x.tar.csv" gives "csv". A name with no suffix,
  // or an unknown one, falls through to TableFile.
  if (suffix == u"csv" || suffix == u"tsv") return TableFileKind::Separated;
  if (suffix == u"xlsx") return TableFileKind::Xlsx;
  if (suffix == u"ods") return TableFileKind::Ods;
  if (suffix == u"sav") return TableFileKind::Sav;
  if (suffix == u"dta") return TableFileKind::Dta;
  return TableFileKind::TableFile;
}

bool IsReadOnlyKind(TableFileKind kind) {
  return kind != TableFileKind::TableFile && kind != TableFileKind::Separated;
}

bool HasTableExtension(const QString& name) {
  const QString suffix = QFileInfo(name).suffix().toLower();
  // The ".tbl" test is needed because KindOfFileName also maps unknown names to TableFile, so
  // "notes.txt" gives false.
  return suffix == u"tbl" || KindOfFileName(name) != TableFileKind::TableFile;
}

QString FilterForName(const QStringList& filters, const QString& fileName) {
  // This captures the text inside a filter's parentheses. Its space-separated wildcards are
  // matched against the bare file name without case, so "All files (*)" matches any name and the
  // order of the filters decides the result.
  static const QRegularExpression patternList(QStringLiteral(R"(\(([^)]*)\))"));
  const QString name = QFileInfo(fileName).fileName();
  for (const QString& filter : filters) {
    const QString patterns = patternList.match(filter).captured(1);
    for (const QString& pattern : patterns.split(u' ', Qt::SkipEmptyParts))
      if (QRegularExpression::fromWildcard(pattern, Qt::CaseInsensitive).match(name).hasMatch())
        return filter;
  }
  return {};
}

QString DefaultSuffixOf(const QString& filter, const QString& fallback) {
  // This needs a "(*.ext" followed by a space or ')', so "All files (*)" gets the fallback.
  static const QRegularExpression firstPattern(QStringLiteral(R"(\(\*\.(\w+)[ )])"));
  const QRegularExpressionMatch match = firstPattern.match(filter);
  return match.hasMatch() ? match.captured(1) : fallback;
}

}  // namespace brixview::core
