// The files opened lately, kept in the user's settings.
#include "workbench/core/files/recent_files.h"

#include <QDir>
#include <QFileInfo>

#include "workbench/core/settings_store.h"

namespace brixview::core {

RecentFiles::RecentFiles(SettingsStore& settings, std::function<bool(const QString&)> exists)
    : settings_(settings), exists_(std::move(exists)) {}

// Gone files are filtered on each read; the stored list keeps them until Add writes this filtered
// list back.
QStringList RecentFiles::Files() const {
  QStringList files = settings_.value(kRecentFilesKey).toStringList();
  files.removeIf([this](const QString& file) { return !exists_(file); });
  return files;
}

void RecentFiles::Add(const QString& path) {
  // Absolute and cleaned, so "./a.csv" and "/data/a.csv" are one entry and removeAll drops its
  // earlier place.
  const QString file = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
  QStringList files = Files();
  files.removeAll(file);
  files.prepend(file);
  // Keeps the newest kMaxFiles; sync stores them at once.
  settings_.setValue(kRecentFilesKey, files.mid(0, kMaxFiles));
  settings_.sync();
}

QStringList RecentMenuTexts(const QStringList& files) {
  QStringList names;
  for (const QString& file : files) names.append(QFileInfo(file).fileName());
  QStringList texts;
  for (qsizetype i = 0; i < files.size(); ++i) {
    // The "&" is doubled so that the menu shows it instead of taking it as a shortcut.
    QString text = QString(names[i]).replace(u'&', QStringLiteral("&&"));
    // For "/a/t.csv" and "/b/t.csv": "&1 t.csv (/a)" and "&2 t.csv (/b)".
    if (names.count(names[i]) > 1)
      text += QStringLiteral(" (%1)").arg(
          QDir::toNativeSeparators(QFileInfo(files[i]).path()).replace(u'&', QStringLiteral("&&")));
    texts.append(QStringLiteral("&%1 ").arg(i + 1) + text);
  }
  return texts;
}

}  // namespace brixview::core
