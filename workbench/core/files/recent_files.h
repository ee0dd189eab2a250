// The files opened lately, newest first, kept in the user's settings for the File menu.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace brixview::core {

class SettingsStore;

// The settings key of the list.
inline const QString kRecentFilesKey = QStringLiteral("RecentFiles");

class RecentFiles {
 public:
  static constexpr int kMaxFiles = 8;

  // exists: whether a listed file is still there (a file that is gone is left out).
  RecentFiles(SettingsStore& settings, std::function<bool(const QString&)> exists);

  // The listed files that still exist, newest first.
  QStringList Files() const;
  // Puts the file at the top (once), keeps kMaxFiles and stores the list without the files
  // that are gone.
  void Add(const QString& path);

 private:
  SettingsStore& settings_;
  std::function<bool(const QString&)> exists_;
};

// The File menu's entries for the files: "&1 name", with the file's folder after the name
// where two files share a name; an "&" of a name shows as itself.
QStringList RecentMenuTexts(const QStringList& files);

}  // namespace brixview::core
