// Where the recovery files live and which process holds them. Each workbench keeps its files
// in a session folder of its own that it holds locked for as long as it runs (as run folders
// are held); the files of a folder that nobody holds were left by a process that has ended, and
// are offered at the next start, never those of another workbench that still runs.
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <memory>
#include <vector>

#include "workbench/core/files/folder_lock.h"
#include "workbench/core/recovery/recovery_file.h"

namespace brixview::core {

class SettingsStore;

// The setting "AutosaveSeconds": how long after an edit a table's recovery file is written
// (30 when missing or unreadable); 0 turns the writing off.
inline const QString kAutosaveSecondsKey = QStringLiteral("AutosaveSeconds");
int AutosaveSeconds(const SettingsStore& settings);

// The folder of the recovery files: $XDG_STATE_HOME/brixview/recovery, or
// ~/.local/state/brixview/recovery when XDG_STATE_HOME is unset or relative.
QString RecoveryDirectory();

// The recovery files of this process, one for each table window that has unsaved changes.
class RecoverySession {
 public:
  // Remembers the recovery folder; nothing is created before the first Write.
  explicit RecoverySession(const QString& recoveryDir) : dir_(recoveryDir) {}
  // Removes the session folder when no file is left in it (files written for the end of the
  // session stay, for the next start).
  ~RecoverySession();
  RecoverySession(const RecoverySession&) = delete;
  RecoverySession& operator=(const RecoverySession&) = delete;

  // A number of its own for a window's file.
  int NewId() { return ++lastId_; }
  // Writes the table's recovery file in one step (temporary file and rename); raises EBrixError.
  void Write(int id, const TTableForm& table, const QDateTime& lastEdit);
  void Remove(int id);
  // The file of the number, or an empty name while the session folder does not exist.
  QString FileOf(int id) const;

 private:
  QString Folder();

  QString dir_;
  QString folder_;
  FolderLock lock_;
  int lastId_ = 0;
};

// A recovery file left by an ended process, read (or found damaged) when it was claimed.
struct RecoveryEntry {
  QString file;
  std::shared_ptr<RecoveredTable> recovered;  // null when the file is damaged
  QString problem;                            // why it is damaged
  QDateTime written;                          // the file's own time, for a damaged file
};

// What the user does with the recovery files offered at start: open each readable one as a
// table window, delete them all, or keep them for the next start (the dialog closed).
enum class RecoveryChoice { Recover, Discard, Later };

// The caption of a recovered table window until it is saved.
inline QString RecoveredCaption(const QString& caption) {
  return caption + QStringLiteral(" (recovered)");
}

// The dialog's line for an entry: the table's name, the file it came from and the time of its
// last edit (local time); a damaged file's name, "damaged: " + what is wrong, and its time.
QStringList RecoveryEntryTexts(const RecoveryEntry& entry);

// The recovery files of ended processes, claimed: their folders are held by this process, so
// that a workbench starting at the same moment does not offer them too. Letting go of the
// object releases them (unchosen files are offered again at the next start).
class LeftRecovery {
 public:
  explicit LeftRecovery(const QString& recoveryDir);
  ~LeftRecovery();
  LeftRecovery(const LeftRecovery&) = delete;
  LeftRecovery& operator=(const LeftRecovery&) = delete;

  const QList<RecoveryEntry>& Entries() const { return entries_; }
  // Deletes an entry's file (it was recovered or discarded).
  void Remove(const RecoveryEntry& entry);

 private:
  void Claim(const QString& folder);

  std::vector<FolderLock> held_;
  QStringList folders_;
  QList<RecoveryEntry> entries_;
};

}  // namespace brixview::core
