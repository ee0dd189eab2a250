// Folders held by a process through a lock on the open folder.
#include "workbench/core/files/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <utility>

#include "workbench/core/files/file_names.h"

namespace brixview::core {

int OpenFolder(const QString& path) {
  return open(NativePath(path).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

// The lock is asked for only when the folder opened; when the open or flock fails, locked_ stays
// false, and an opened folder is still kept until destruction.
FolderLock::FolderLock(const QString& path, int operation)
    : folder_(OpenFolder(path)), locked_(folder_ >= 0 && flock(folder_, operation) == 0) {}

// Closing the folder ends the lock held on it.
FolderLock::~FolderLock() {
  if (folder_ >= 0) close(folder_);
}

FolderLock::FolderLock(FolderLock&& other) noexcept
    : folder_(std::exchange(other.folder_, -1)), locked_(std::exchange(other.locked_, false)) {}

// The folder held before is closed, ending its lock, before the other's is taken; the self-check
// stops a self-move from closing the folder it would keep.
FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
  if (this != &other) {
    if (folder_ >= 0) close(folder_);
    folder_ = std::exchange(other.folder_, -1);
    locked_ = std::exchange(other.locked_, false);
  }
  return *this;
}

}  // namespace brixview::core
