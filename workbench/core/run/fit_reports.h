// What the fit of a map adds to a run's results: the map as a CSV file for other programs, the
// text report's section of the worst-fitting observations, and a point's fit as text.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace brixview::core {

struct RunResult;

// The lines of prefix + ".map.csv": the header "kind,name,x,y,fit,angle,correlation", a line
// per observation (its name, or its serial number when it has none; x and y with two decimals;
// its fit with four, empty when the fit is unknown), then a line per variable (x and y the
// cosine and sine of its angle with four decimals, its angle in degrees with two decimals, its
// correlation with four). Fields are quoted where a CSV reader needs it.
QStringList MapCsvLines(const RunResult& run);

// The suffix of the map's CSV file, after the prefix (the table's path in the batch modes).
inline constexpr char kMapCsvSuffix[] = ".map.csv";

// Writes prefix + ".map.csv" in UTF-8, lines ended by CR LF.
void SaveMapCsv(const RunResult& run, const QString& prefix);

// The section that follows the text report: the five observations that fit the map worst,
// worst first, each with its fit; empty when the fit is unknown.
QStringList WorstFitReport(const RunResult& run);

// Observation i's fit as a point's tip shows it ("Fit 0.1234"); empty when it is unknown.
QString FitText(const std::vector<double>& fit, int i);

}  // namespace brixview::core
