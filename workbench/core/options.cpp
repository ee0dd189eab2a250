// The plot defaults kept in the user's settings.
#include "workbench/core/options.h"

#include <optional>

#include "workbench/core/integers.h"
#include "workbench/core/settings_store.h"

namespace brixview::core {

namespace {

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
  if (!pointSize || !arrowSize || !proportional) return {};
  return {*pointSize, *arrowSize, *proportional != 0};
}

bool SavePlotOptions(const OptionsReply& reply, PlotOptions& options, SettingsStore& settings) {
  if (!TryStrToInt(reply.pointSize, options.pointSize)) return false;
  if (!TryStrToInt(reply.arrowSize, options.arrowSize)) return false;
  options.proportionalArrows = reply.proportionalArrows;
  settings.setValue(kPointSizeKey, options.pointSize);
  settings.setValue(kArrowSizeKey, options.arrowSize);
  settings.setValue(kProportionalArrowsKey, options.proportionalArrows ? 1 : 0);
  return settings.sync();
}

}  // namespace brixview::core
