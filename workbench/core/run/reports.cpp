// The reports of a run's result: the three machine-readable export files and the text report.
#include "workbench/core/run/reports.h"

#include <algorithm>

#include "workbench/core/files/text_files.h"
#include "workbench/core/numbers.h"
#include "workbench/core/run/fit_reports.h"
#include "workbench/core/run/output_file.h"
#include "workbench/core/run/run_driver.h"

namespace brixview::core {

// One line per entry of PointX, reading PointY at the same index, then a last line with the centre
// of gravity.
QStringList ObservationsReport(const TBrixelOutputFile& output) {
  QStringList lines;
  for (qsizetype i = 0; i < output.PointX.size(); ++i)
    lines.append(QString::asprintf("%10.4f %10.4f", output.PointX[i], output.PointY[i]));
  lines.append(QString::asprintf("%10.4f %10.4f", output.GravityX, output.GravityY));
  return lines;
}

// One line per angle, with the correlation at the same index; angles are rounded halves to even,
// so 42.5 gives 42.
QStringList VariablesReport(const TBrixelOutputFile& output) {
  QStringList lines;
  for (qsizetype i = 0; i < output.Angles.size(); ++i)
    lines.append(QString::asprintf("%4d      %6.3f", RoundHalfEven(output.Angles[i]),
                                   output.Correlations[i]));
  return lines;
}

QStringList AlienationReport(const TBrixelOutputFile& output) {
  // A single line.
  return {FixedText(output.Alienation, 4)};
}

namespace {

// The length of the longest of the first count names, at least 1.
int LongestName(const QStringList& names, qsizetype count) {
  // Starts at 1 so the column has a width even with no names; only names of existing points or
  // arrows count, so extra names do not widen it.
  qsizetype longest = 1;
  for (qsizetype i = 0; i < std::min(count, names.size()); ++i)
    longest = std::max(longest, names[i].size());
  return static_cast<int>(longest);
}

// The name of point or arrow i left-aligned in width, blank when the output has more points
// or arrows than the table had names. Padded before QString::arg, as a name may hold "%1".
QString PaddedName(const QStringList& names, qsizetype i, int width) {
  // leftJustified pads without cutting, and the width passed is at least one more than any counted
  // name, so each name keeps a following blank.
  return (i < names.size() ? names[i] : QString()).leftJustified(width);
}

}  // namespace

QStringList TextReport(const TBrixelOutputFile& output, const QStringList& observationNames,
                       const QStringList& variableNames) {
  // w and v set every column width of their section, so columns shift with the longest name.
  const int w = LongestName(observationNames, output.PointX.size());
  const int v = LongestName(variableNames, output.Angles.size());
  QStringList lines{
      QStringLiteral("Observations Map"),
      QString(18, u'-'),
      QStringLiteral("Coefficient of Alienation: ") + FixedText(output.Alienation, 3),
      QStringLiteral("Center of Gravity: (%1,%2)")
          .arg(FixedText(output.GravityX, 2), FixedText(output.GravityY, 2)),
      QString(w + 6, u' ') + QStringLiteral("X      Y"),
  };
  // Name field w + 1 wide, two spaces, X six characters wide, two spaces, Y five characters wide,
  // both with two decimals.
  for (qsizetype i = 0; i < output.PointX.size(); ++i)
    lines.append(QStringLiteral("%1  %2  %3")
                     .arg(PaddedName(observationNames, i, w + 1),
                          QString::asprintf("%6.2f", output.PointX[i]),
                          QString::asprintf("%5.2f", output.PointY[i])));
  // The thirteen dashes match the length of "Variables Map".
  lines << QString() << QStringLiteral("Variables Map") << QString(13, u'-')
        << QStringLiteral("Average of Correlations: ") + FixedText(output.AverageCorrelation, 3)
        << QString(v + 3, u' ') + QStringLiteral("Degree  Correlation");
  for (qsizetype i = 0; i < output.Angles.size(); ++i)
    lines.append(QStringLiteral("%1   %2      %3")
                     .arg(PaddedName(variableNames, i, v + 1),
                          QString::asprintf("%4d", RoundHalfEven(output.Angles[i])),
                          QString::asprintf("%4.2f", output.Correlations[i])));
  return lines;
}

void SaveReport(const QStringList& lines, const QString& prefix, const QString& extension) {
  // The file is prefix + extension, e.g. prefix "run" with ".obs" gives "run.obs".
  WriteCrLfFile(prefix + extension, lines);
}

void ExportMachineReadable(const RunResult& run, const QString& prefix) {
  // Each report dereferences run.output, so the result must hold a parsed output, as Finish sets.
  SaveReport(ObservationsReport(*run.output), prefix, QStringLiteral(".obs"));
  SaveReport(VariablesReport(*run.output), prefix, QStringLiteral(".var"));
  SaveReport(AlienationReport(*run.output), prefix, QStringLiteral(".coa"));
  SaveMapCsv(run, prefix);
}

}  // namespace brixview::core
