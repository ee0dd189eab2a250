// The plot defaults kept in the user's settings and the Options command that changes them.
#pragma once

#include <QString>

namespace brixview::core {

class SettingsStore;

struct PlotOptions {
  int pointSize = 4;              // "DefaultPointSize": point marker size of new plots, pixels
  int arrowSize = 30;             // "DefaultArrowSize": arrows radius of new plots
  bool proportionalArrows = true;  // "ProportionalArrows", stored as the integer 0 or 1
};

inline const QString kPointSizeKey = QStringLiteral("DefaultPointSize");
inline const QString kArrowSizeKey = QStringLiteral("DefaultArrowSize");
inline const QString kProportionalArrowsKey = QStringLiteral("ProportionalArrows");
inline const QString kOptionsSaveErrorMessage =
    QStringLiteral("An error occured while saving options");

// The stored options; when any of the three is missing or unreadable, all three take their
// defaults (4, 30, true).
PlotOptions LoadPlotOptions(const SettingsStore& settings);

// What the options dialog holds when it closes with OK.
struct OptionsReply {
  QString pointSize;
  QString arrowSize;
  bool proportionalArrows = true;
};

// The Options command after OK: takes the point size, then the arrows radius, then the flag
// into `options` and writes all three. Returns false at the first failure (the message is
// kOptionsSaveErrorMessage): the values taken before it stay in `options`, and nothing is
// written when a conversion fails.
bool SavePlotOptions(const OptionsReply& reply, PlotOptions& options, SettingsStore& settings);

}  // namespace brixview::core
