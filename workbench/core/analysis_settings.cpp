// The analysis settings kept in the user's settings.
#include "workbench/core/analysis_settings.h"

#include <QVariant>

#include "workbench/core/settings_store.h"

namespace brixview::core {

bool SearchHarder(const SettingsStore& settings) {
  const QVariant value = settings.value(kSearchHarderKey);
  // QSettings gives back a stored boolean as the text "true" or "false".
  if (value.typeId() == QMetaType::Bool) return value.toBool();
  return value.toString() == QStringLiteral("true");
}

bool SetSearchHarder(SettingsStore& settings, bool on) {
  settings.setValue(kSearchHarderKey, on);
  return settings.sync();
}

}  // namespace brixview::core
