// The options kept in the user's settings (the plot defaults, and whether runs search harder
// for the best map) and the Options command that changes them.
#pragma once

#include <QString>

namespace brixview::core {

class SettingsStore;

struct PlotOptions {
  int pointSize = 4;               // "DefaultPointSize": point marker size of new plots, pixels
  int arrowSize = 30;              // "DefaultArrowSize": arrows radius of new plots
  bool proportionalArrows = true;  // "ProportionalArrows", stored as the integer 0 or 1
};

inline const QString kPointSizeKey = QStringLiteral("DefaultPointSize");
inline const QString kArrowSizeKey = QStringLiteral("DefaultArrowSize");
inline const QString kProportionalArrowsKey = QStringLiteral("ProportionalArrows");
inline const QString kSearchHarderKey = QStringLiteral("SearchHarder");
inline const QString kOptionsSaveErrorMessage =
    QStringLiteral("An error occured while saving options");

// The stored options; when any of the three is missing or unreadable, all three take their
// defaults (4, 30, true).
PlotOptions LoadPlotOptions(const SettingsStore& settings);

// The setting "SearchHarder" (a boolean, off by default): runs fit twenty starts to
// convergence and keep the best map. False when it is missing or not a boolean.
bool SearchHarder(const SettingsStore& settings);

// What the options dialog shows and holds when it closes with OK.
struct OptionsReply {
  QString pointSize;
  QString arrowSize;
  bool proportionalArrows = true;
  bool searchHarder = false;
};

// The Options command after OK: takes the point size, then the arrows radius, then the flag
// into `options`, the search setting into `searchHarder`, and writes all four. Returns false
// at the first failure (the message is kOptionsSaveErrorMessage): the values taken before it
// stay in memory, and nothing is written when a conversion fails.
bool SaveOptions(const OptionsReply& reply, PlotOptions& options, bool& searchHarder,
                 SettingsStore& settings);

}  // namespace brixview::core
