// The user's settings, behind an interface so that tests keep them in memory.
#pragma once

#include <QSettings>
#include <QString>
#include <QVariant>

namespace brixview::core {

class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  // The stored value, or an invalid QVariant when there is none.
  virtual QVariant value(const QString& key) const = 0;
  virtual void setValue(const QString& key, const QVariant& value) = 0;
  // Writes what was set to permanent storage; false when that failed.
  virtual bool sync() = 0;
};

// The settings of the workbench: QSettings("Kestrane", "Brixel") of the current user.
class UserSettings : public SettingsStore {
 public:
  UserSettings() : settings_(QStringLiteral("Kestrane"), QStringLiteral("Brixel")) {}
  QVariant value(const QString& key) const override { return settings_.value(key); }
  void setValue(const QString& key, const QVariant& value) override {
    settings_.setValue(key, value);
  }
  bool sync() override {
    settings_.sync();
    return settings_.status() == QSettings::NoError;
  }

 private:
  QSettings settings_;
};

}  // namespace brixview::core
