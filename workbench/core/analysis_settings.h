// The analysis settings kept in the user's settings: whether runs search harder for the best
// map.
#pragma once

#include <QString>

namespace brixview::core {

class SettingsStore;

inline const QString kSearchHarderKey = QStringLiteral("SearchHarder");

// The setting "SearchHarder" (a boolean): false when it is missing or not a boolean.
bool SearchHarder(const SettingsStore& settings);

// Stores "SearchHarder"; false when the settings could not be written.
bool SetSearchHarder(SettingsStore& settings, bool on);

}  // namespace brixview::core
