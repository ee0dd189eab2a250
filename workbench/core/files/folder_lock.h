// Folders held by a process: an advisory lock (flock) on the open folder that lasts as long as
// the process keeps it, and ends with the process however it ends. A folder nobody holds is
// left over from a process that has ended.
#pragma once

#include <QString>

namespace brixview::core {

// Opens the folder itself (not a link to one) for locking; -1 on failure.
int OpenFolder(const QString& path);

// Holds a lock of the given kind (LOCK_EX, LOCK_SH, with LOCK_NB not to wait) on a folder until
// it goes out of scope or is released.
class FolderLock {
 public:
  FolderLock() = default;  // holds nothing
  FolderLock(const QString& path, int operation);
  ~FolderLock();
  FolderLock(FolderLock&& other) noexcept;
  FolderLock& operator=(FolderLock&& other) noexcept;
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  bool locked() const { return locked_; }

 private:
  int folder_ = -1;
  bool locked_ = false;
};

}  // namespace brixview::core
