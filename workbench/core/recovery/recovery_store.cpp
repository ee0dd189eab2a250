// The recovery files of this process and those left by ended ones.
//
// A session folder is created, and left-over ones are claimed, under a lock on the recovery
// folder itself, so that no folder is taken for left over between its creation and its owner's
// lock.
#include "workbench/core/recovery/recovery_store.h"

#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <cstdlib>  // mkdtemp
#include <cstring>

#include "workbench/core/files/file_names.h"
#include "workbench/core/files/text_files.h"
#include "workbench/core/settings_store.h"

namespace brixview::core {

namespace {

const char kSessionPrefix[] = "session-";
const QString kFileSuffix = QStringLiteral(".json");

[[noreturn]] void Refuse(const QString& dir, const QString& why) {
  throw EBrixError(QStringLiteral("The recovery folder %1 cannot be used: %2.").arg(dir, why));
}

// Creates the folder (mode 0700: it holds the user's data) and checks that it is the user's
// own folder, not a link planted in its place.
void MakePrivateFolder(const QString& dir) {
  QDir().mkpath(QFileInfo(dir).path());
  const QByteArray path = NativePath(dir);
  mkdir(path.constData(), 0700);
  struct stat info {};
  if (lstat(path.constData(), &info) != 0)
    Refuse(dir, QString::fromLocal8Bit(std::strerror(errno)));
  if (!S_ISDIR(info.st_mode)) Refuse(dir, QStringLiteral("it is not a folder"));
  if (info.st_uid != getuid()) Refuse(dir, QStringLiteral("it belongs to another user"));
}

QStringList SessionFolders(const QString& dir) {
  const QDir folder(dir);
  QStringList folders;
  for (const QString& name : folder.entryList({QString::fromLatin1(kSessionPrefix) + u'*'},
                                              QDir::Dirs | QDir::NoSymLinks, QDir::Name))
    folders.append(folder.filePath(name));
  return folders;
}

}  // namespace

int AutosaveSeconds(const SettingsStore& settings) {
  bool ok = false;
  const int seconds = settings.value(kAutosaveSecondsKey).toInt(&ok);
  return ok && seconds >= 0 ? seconds : 30;
}

QString RecoveryDirectory() {
  QString state = qEnvironmentVariable("XDG_STATE_HOME");
  if (!QDir::isAbsolutePath(state)) state = QDir::homePath() + QStringLiteral("/.local/state");
  return QDir::cleanPath(state + QStringLiteral("/brixview/recovery"));
}

RecoverySession::~RecoverySession() {
  if (!folder_.isEmpty()) rmdir(NativePath(folder_).constData());
}

QString RecoverySession::Folder() {
  if (!folder_.isEmpty() && QFileInfo(folder_).isDir()) return folder_;
  MakePrivateFolder(dir_);
  const FolderLock dirLock(dir_, LOCK_EX);
  QByteArray name = NativePath(dir_) + '/' + kSessionPrefix + "XXXXXX";
  if (!mkdtemp(name.data()))
    Refuse(dir_, QString::fromLocal8Bit(std::strerror(errno)));
  const QString folder = PathFromNative(name);
  FolderLock lock(folder, LOCK_EX | LOCK_NB);
  if (!lock.locked()) {
    rmdir(name.constData());
    Refuse(dir_, QStringLiteral("its session folder cannot be locked"));
  }
  lock_ = std::move(lock);
  folder_ = folder;
  return folder_;
}

void RecoverySession::Write(int id, const TTableForm& table, const QDateTime& lastEdit) {
  const QByteArray bytes = RecoveryBytes(table, lastEdit);
  WriteWholeFile(Folder() + QStringLiteral("/table-%1").arg(id) + kFileSuffix, bytes);
}

QString RecoverySession::FileOf(int id) const {
  if (folder_.isEmpty()) return {};
  return folder_ + QStringLiteral("/table-%1").arg(id) + kFileSuffix;
}

void RecoverySession::Remove(int id) {
  const QString file = FileOf(id);
  if (!file.isEmpty()) unlink(NativePath(file).constData());
}

QStringList RecoveryEntryTexts(const RecoveryEntry& entry) {
  const auto local = [](const QDateTime& time) {
    return time.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
  };
  if (!entry.recovered)
    return {QFileInfo(entry.file).fileName(), QStringLiteral("damaged: ") + entry.problem,
            local(entry.written)};
  const QString original = entry.recovered->originalFile;
  return {entry.recovered->table->FileName(),
          original.isEmpty() ? QStringLiteral("(never saved)") : original,
          local(entry.recovered->lastEdit)};
}

LeftRecovery::LeftRecovery(const QString& recoveryDir) {
  if (!QFileInfo(recoveryDir).isDir()) return;
  const FolderLock dirLock(recoveryDir, LOCK_EX);
  for (const QString& folder : SessionFolders(recoveryDir)) {
    // Held by a workbench that runs (this one's own included): not left over.
    FolderLock lock(folder, LOCK_EX | LOCK_NB);
    if (!lock.locked()) continue;
    held_.push_back(std::move(lock));
    folders_.append(folder);
    Claim(folder);
  }
}

void LeftRecovery::Claim(const QString& folder) {
  const QDir dir(folder);
  for (const QString& name : dir.entryList({u'*' + kFileSuffix}, QDir::Files, QDir::Name)) {
    RecoveryEntry entry;
    entry.file = dir.filePath(name);
    entry.written = QFileInfo(entry.file).lastModified().toUTC();
    try {
      entry.recovered = std::make_shared<RecoveredTable>(ReadRecoveryFile(entry.file));
    } catch (const EBrixError& error) {
      entry.problem = error.message();
    } catch (const std::bad_alloc&) {
      entry.problem = QStringLiteral("there is not enough memory to read it");
    }
    entries_.append(std::move(entry));
  }
}

void LeftRecovery::Remove(const RecoveryEntry& entry) {
  unlink(NativePath(entry.file).constData());
}

LeftRecovery::~LeftRecovery() {
  // An emptied folder goes (a temporary file that a crash left behind goes with it); the
  // locks end with the object.
  for (const QString& folder : folders_) {
    const QDir dir(folder);
    if (dir.entryList({u'*' + kFileSuffix}, QDir::Files).isEmpty()) QDir(folder).removeRecursively();
  }
}

}  // namespace brixview::core
