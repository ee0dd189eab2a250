// The texts that tell about one point or arrow of a plot: the tooltip under the mouse and the
// short description that assistive technology reads.
#pragma once

#include <QString>

#include "workbench/core/run/run_driver.h"

namespace brixview::core {

// "x, y" of point i with two decimals.
QString PointDescription(const TBrixelOutputFile& output, int i);
// "angle, correlation" of arrow i as the ".var" file has them: the angle to the nearest whole
// degree (halves to even), the correlation with three decimals.
QString ArrowDescription(const TBrixelOutputFile& output, int i);

// Point i's name, its coordinates as the ".obs" file has them, then a line "variable: value"
// for each analysed variable.
QString PointToolTip(const RunResult& run, int i);
// Arrow i's variable name, then "Angle: " and "Correlation: " as in ".var".
QString ArrowToolTip(const RunResult& run, int i);

}  // namespace brixview::core
