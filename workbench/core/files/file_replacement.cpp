// A new version of a file, written under a temporary name in the file's folder and renamed
// over the name once complete.
#include "workbench/core/files/file_replacement.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QRandomGenerator>
#include <cerrno>
#include <cstring>

#include "workbench/core/files/file_names.h"

namespace brixview::core {

namespace {

// A hidden name beside the file, so that a folder listing for "*.tbl" never picks it up.
QByteArray TemporaryName(const QByteArray& name) {
  const qsizetype slash = name.lastIndexOf('/');
  return name.left(slash + 1) + '.' + name.mid(slash + 1) + ".tmp-" +
         QByteArray::number(QRandomGenerator::global()->generate64(), 36);
}

// The permission bits of the regular file now at the name, or -1 when there is none (a link
// at the name counts as none: its target's mode is not the name's business).
int ExistingMode(const QByteArray& name) {
  struct stat info {};
  if (lstat(name.constData(), &info) != 0 || !S_ISREG(info.st_mode)) return -1;
  return static_cast<int>(info.st_mode & 0777);
}

}  // namespace

FileReplacement::FileReplacement(const QString& fileName) : name_(NativePath(fileName)) {
  for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
    temporary_ = TemporaryName(name_);
    // 0666 lets the umask decide the mode of a new file, as for any file the user creates.
    fd_ = open(temporary_.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd_ < 0 && errno != EEXIST) break;
  }
  if (fd_ < 0) {
    Fail();
    return;
  }
  const int mode = ExistingMode(name_);
  if (mode >= 0) SetPermissions(static_cast<unsigned>(mode));
}

FileReplacement::~FileReplacement() {
  if (fd_ < 0) return;
  close(fd_);
  unlink(temporary_.constData());
}

bool FileReplacement::Fail() {
  error_ = QString::fromLocal8Bit(std::strerror(errno));
  return false;
}

bool FileReplacement::Write(const char* data, qint64 size) {
  while (size > 0) {
    const ssize_t written = write(fd_, data, static_cast<size_t>(size));
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return Fail();
    data += written;
    size -= written;
  }
  return true;
}

bool FileReplacement::SetPermissions(unsigned mode) {
  return fchmod(fd_, static_cast<mode_t>(mode)) == 0 || Fail();
}

bool FileReplacement::SetModificationTime(const QDateTime& time) {
  const qint64 ms = time.toMSecsSinceEpoch();
  const qint64 seconds = ms >= 0 ? ms / 1000 : -((999 - ms) / 1000);  // rounded down
  const timespec times[2] = {
      {0, UTIME_OMIT},
      {static_cast<time_t>(seconds), static_cast<long>(ms - seconds * 1000) * 1000000}};
  return futimens(fd_, times) == 0 || Fail();
}

bool FileReplacement::Commit() {
  if (fdatasync(fd_) != 0 && errno != EINVAL) return Fail();
  if (close(fd_) != 0) {
    fd_ = -1;
    unlink(temporary_.constData());
    return Fail();
  }
  fd_ = -1;
  if (rename(temporary_.constData(), name_.constData()) == 0) return true;
  Fail();
  unlink(temporary_.constData());
  return false;
}

}  // namespace brixview::core
