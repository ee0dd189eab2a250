// The options kept in the user's settings.
#include "workbench/core/options.h"

#include <optional>

#include "workbench/core/integers.h"
#include "workbench/core/settings_store.h"

namespace brixview::core {

namespace {

// Returns no value when the key is missing or when TryStrToInt rejects its text; the value is
// always read as text, so a stored integer and a stored string of digits are handled alike.
std::optional<int> StoredInt(const SettingsStore& settings, const QString& key) {
  const QVariant value = settings.value(key);
  int number = 0;
  if (!value.isValid() || !TryStrToInt(value.toString(), number)) return std::nullopt;
  return number;
}

}  // namespace

PlotOptions LoadPlotOptions(const SettingsStore& settings) {
  const auto pointSize = StoredInt(settings, kPointSizeKey);
  const auto arrowSize = StoredInt(settings, kArrowSizeKey);
  const auto proportional = StoredInt(settings, kProportionalArrowsKey);
  // All or nothing: if any one of the three settings is missing or unreadable, all three fall back
  // to the PlotOptions defaults, and the readable ones are discarded.
  if (!pointSize || !arrowSize || !proportional) return {};
  // Any nonzero stored integer means proportional arrows, so a stored 2 also gives true.
  return {*pointSize, *arrowSize, *proportional != 0};
}

bool SearchHarder(const SettingsStore& settings) {
  const QVariant value = settings.value(kSearchHarderKey);
  // QSettings gives back a stored boolean as the text "true" or "false".
  if (value.typeId() == QMetaType::Bool) return value.toBool();
  // Without a boolean type, only the exact text "true" turns the search on; "1", "True" or a
  // missing key give false.
  return value.toString() == QStringLiteral("true");
}

bool SaveOptions(const OptionsReply& reply, PlotOptions& options, bool& searchHarder,
                 SettingsStore& settings) {
  // TryStrToInt writes straight into `options`, so if the arrow size fails, the new point size is
  // already in memory although nothing has been written.
  if (!TryStrToInt(reply.pointSize, options.pointSize)) return false;
  if (!TryStrToInt(reply.arrowSize, options.arrowSize)) return false;
  options.proportionalArrows = reply.proportionalArrows;
  searchHarder = reply.searchHarder;
  settings.setValue(kPointSizeKey, options.pointSize);
  settings.setValue(kArrowSizeKey, options.arrowSize);
  // Stored as the integer 0 or 1 so that LoadPlotOptions can read it back through StoredInt.
  settings.setValue(kProportionalArrowsKey, options.proportionalArrows ? 1 : 0);
  settings.setValue(kSearchHarderKey, searchHarder);
  // The caller's result comes only from sync; none of the setValue calls above is checked on its
  // own.
  return settings.sync();
}

}  // namespace brixview::core
