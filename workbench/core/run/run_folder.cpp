// The run folder of one workbench process inside the shared work directory.
//
// Each folder is locked (flock) by its process for as long as the process uses it, and the lock
// ends with the process however it ends; a folder nobody holds a lock on is left over from a
// process that ended without removing it. Creation and the removal of left-over folders happen
// under a lock on the work directory itself, so that no folder is taken for left over between
// its creation and its owner's lock.
#include "workbench/core/run/run_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <cstdlib>  // mkdtemp
#include <cstring>

#include "workbench/core/errors.h"
#include "workbench/core/files/file_names.h"
#include "workbench/core/files/folder_lock.h"

namespace brixview::core {

namespace {

const char kPrefix[] = "run-";

// Removes the run folders of the work directory that no process holds.
void RemoveLeftOverFolders(const QString& workDir) {
  const QDir dir(workDir);
  const QStringList names =
      dir.entryList({QString::fromLatin1(kPrefix) + u'*'}, QDir::Dirs | QDir::NoSymLinks);
  for (const QString& name : names) {
    const QString folder = dir.filePath(name);
    const FolderLock probe(folder, LOCK_EX | LOCK_NB);
    if (probe.locked()) QDir(folder).removeRecursively();
  }
}

[[noreturn]] void CannotCreate(const QString& workDir) {
  throw EBrixError(QStringLiteral("Cannot create a run folder in %1: %2")
                       .arg(workDir, QString::fromLocal8Bit(std::strerror(errno))));
}

}  // namespace

RunFolder::~RunFolder() {
  Remove();
}

QString RunFolder::Path() {
  if (path_.isEmpty() || !QFileInfo(path_).isDir()) Create();
  return path_ + u'/';
}

void RunFolder::Create() {
  Remove();
  // Waits while another process creates its folder or removes left-over ones.
  const FolderLock workDirLock(workDir_, LOCK_EX);
  RemoveLeftOverFolders(workDir_);
  QByteArray name = NativePath(workDir_) + kPrefix + "XXXXXX";
  if (!mkdtemp(name.data())) CannotCreate(workDir_);  // mode 0700
  const QString path = PathFromNative(name);
  lock_ = OpenFolder(path);
  if (lock_ < 0 || flock(lock_, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    rmdir(name.constData());
    errno = error;
    CannotCreate(workDir_);
  }
  path_ = path;
}

void RunFolder::Remove() {
  if (!path_.isEmpty()) QDir(path_).removeRecursively();
  if (lock_ >= 0) close(lock_);
  lock_ = -1;
  path_.clear();
}

}  // namespace brixview::core
