// The engine script of a run: map the n analysed observations in two dimensions.
#include "workbench/core/run/engine_script.h"

#include "workbench/core/files/text_files.h"
#include "workbench/core/run/progress_lines.h"

namespace brixview::core {

namespace {

const QString kIndent = QStringLiteral("         ");

// The section's first line: its name with the first sentence, behind a MAXVARS sentence
// (on the name's line) when the table is larger than the classic limit.
QStringList SectionStart(const QString& section, const QString& names, int n) {
  if (n <= kClassicObservations) return {section + u' ' + names};
  return {section + QStringLiteral(" MAXVARS = %1 ;").arg(n), kIndent + names};
}

}  // namespace

QStringList EngineScriptLines(int n, bool searchHarder) {
  // The engine reads the preprocessor's n-by-n distance matrix as the variables X1 to Xn.
  QStringList lines = {QStringLiteral("$FOR XN = X%1").arg(n)};
  lines << SectionStart(QStringLiteral("$MATRINP"), QStringLiteral("NAMES= X1 TO XN ;"), n);
  lines << kIndent + QStringLiteral("FILE= '__trel2';")
        << kIndent + (n > kLargestTextMatrix ? QStringLiteral("FORMAT = 'BINARY';")
                                             : QStringLiteral("FORMAT = '(10F8.4)';"));
  lines << SectionStart(QStringLiteral("$KORVA"), QStringLiteral("NAMES = X1 TO XN ;"), n);
  lines << kIndent + QStringLiteral("DATA = DISSIM ;") << kIndent + QStringLiteral("MINDIM = 2 ;")
        << kIndent + QStringLiteral("MAXDIM = 2 ;");
  // Twenty starts: the eigenvector start and nineteen random ones.
  if (searchHarder)
    lines << kIndent + QStringLiteral("RANDOM = 19 ;") << kIndent + QStringLiteral("CONVERGE ;");
  // A run that may take a while tells the run dialog how far the mapping has come.
  if (searchHarder || n > kClassicObservations)
    lines << kIndent + QStringLiteral("PROGRESS = '%1' ;").arg(QLatin1String(kProgressFileName));
  lines << kIndent + QStringLiteral("OUTPUT COORD / FILE = '__trel3' ;")
        << QStringLiteral("$ENDFOR") << QStringLiteral("$END");
  return lines;
}

void WriteScript(const QString& basePath, int n, bool searchHarder) {
  WriteCrLfFile(basePath + QStringLiteral(".dsk"), EngineScriptLines(n, searchHarder));
}

}  // namespace brixview::core
