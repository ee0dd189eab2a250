// The map as CSV, the worst-fitting observations and a point's fit as text.
#include "workbench/core/run/fit_reports.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

#include "workbench/core/files/text_files.h"
#include "workbench/core/numbers.h"
#include "workbench/core/run/run_driver.h"
#include "workbench/core/table/csv_writer.h"

namespace brixview::core {

namespace {

constexpr int kWorstListed = 5;

// The observation's name as the plot labels it, or its serial number when it has none.
QString ObservationLabel(const RunResult& run, int i) {
  // value() yields an empty name for an index past the end of the list, so such observations are
  // labelled with their serial number.
  const QString name = run.input.observationNames.value(i);
  return name.isEmpty() ? QString::number(i + 1) : name;
}

bool HasFit(const RunResult& run) {
  // A fit that is missing, or that counts other observations than the map's points, is treated as
  // unknown, and the fit fields stay empty.
  return run.fit && run.fit->n == run.output->PointX.size();
}

QString CsvLine(const QStringList& fields) {
  QStringList quoted;
  for (const QString& field : fields) quoted.append(CsvField(field));
  return quoted.join(u',');
}

}  // namespace

QStringList MapCsvLines(const RunResult& run) {
  const TBrixelOutputFile& output = *run.output;
  QStringList lines{QStringLiteral("kind,name,x,y,fit,angle,correlation")};
  const bool fitted = HasFit(run);
  // The loop stops at the shorter of the two lists, so an extra x or y is left out.
  for (int i = 0; i < output.PointX.size() && i < output.PointY.size(); ++i)
    lines.append(CsvLine({QStringLiteral("observation"),
                          ObservationLabel(run, i),
                          FixedText(output.PointX[i], 2),
                          FixedText(output.PointY[i], 2),
                          fitted ? FixedText(run.fit->fit[i], 4) : QString(),
                          {},
                          {}}));
  for (int j = 0; j < output.Angles.size() && j < output.Correlations.size(); ++j) {
    const QString angle = FixedText(output.Angles[j], 2);
    // The direction of the angle as written, so that the three agree for the reader.
    const double radians = angle.toDouble() * std::numbers::pi / 180;
    lines.append(CsvLine({QStringLiteral("variable"),
                          run.input.variableNames.value(j),
                          FixedText(std::cos(radians), 4),
                          FixedText(std::sin(radians), 4),
                          {},
                          angle,
                          FixedText(output.Correlations[j], 4)}));
  }
  return lines;
}

void SaveMapCsv(const RunResult& run, const QString& prefix) {
  WriteCrLfFile(prefix + QLatin1String(kMapCsvSuffix), MapCsvLines(run));
}

QStringList WorstFitReport(const RunResult& run) {
  if (!HasFit(run)) return {};
  const std::vector<double>& fit = run.fit->fit;
  std::vector<int> order(fit.size());
  std::iota(order.begin(), order.end(), 0);
  // A larger fit is worse, so the sort is descending. stable_sort keeps the lower index first
  // among equal fits.
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return fit[a] > fit[b]; });
  order.resize(std::min<std::size_t>(order.size(), kWorstListed));
  qsizetype w = 1;
  for (int i : order) w = std::max(w, ObservationLabel(run, i).size());
  QStringList lines{QString(), QStringLiteral("Worst Fitting Observations"), QString(26, u'-'),
                    QString(w + 6, u' ') + QStringLiteral("Fit")};
  for (int i : order)
    lines.append(ObservationLabel(run, i).leftJustified(w + 1) + QStringLiteral("  ") +
                 FixedText(fit[i], 4));
  return lines;
}

QString FitText(const std::vector<double>& fit, int i) {
  // An index outside the fit list gives an empty text rather than failing.
  if (i < 0 || i >= int(fit.size())) return {};
  return QStringLiteral("Fit %1").arg(FixedText(fit[i], 4));
}

}  // namespace brixview::core
