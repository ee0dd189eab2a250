// The texts that tell about one point or arrow of a plot.
#include "workbench/core/plot/plot_hover.h"

#include <QStringList>

#include "workbench/core/numbers.h"

namespace brixview::core {

// QList::value returns a default value for an index past the list, so a bad index yields text
// rather than a failure.
QString PointDescription(const TBrixelOutputFile& output, int i) {
  return FixedText(output.PointX.value(i), 2) + QStringLiteral(", ") +
         FixedText(output.PointY.value(i), 2);
}

QString ArrowDescription(const TBrixelOutputFile& output, int i) {
  // Halves round to even, so 12.5 gives 12 and 13.5 gives 14.
  return QString::number(RoundHalfEven(output.Angles.value(i))) + QStringLiteral(", ") +
         FixedText(output.Correlations.value(i), 3);
}

QString PointToolTip(const RunResult& run, int i) {
  const TBrixelOutputFile& output = *run.output;
  // The name comes first, then the coordinates with four decimals. run.output must be set.
  QStringList lines = {run.input.observationNames.value(i),
                       FixedText(output.PointX.value(i), 4) + QStringLiteral(", ") +
                           FixedText(output.PointY.value(i), 4)};
  const QStringList values = run.values.value(i);
  // Variable names are matched to values by position; a missing name leaves just ": " before the
  // value.
  for (qsizetype v = 0; v < values.size(); ++v)
    lines.append(run.input.variableNames.value(v) + QStringLiteral(": ") + values[v]);
  return lines.join(u'\n');
}

QString ArrowToolTip(const RunResult& run, int i) {
  const TBrixelOutputFile& output = *run.output;
  // Three lines, name, angle and correlation, joined by newlines.
  return QStringList{run.input.variableNames.value(i),
                     QStringLiteral("Angle: ") + QString::number(RoundHalfEven(output.Angles.value(i))),
                     QStringLiteral("Correlation: ") + FixedText(output.Correlations.value(i), 3)}
      .join(u'\n');
}

}  // namespace brixview::core
