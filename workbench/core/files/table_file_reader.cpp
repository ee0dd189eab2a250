// Reading the bytes of a table file: only a regular file, never blocking, within bounds.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "workbench/core/files/file_descriptor.h"
#include "workbench/core/files/file_names.h"
#include "workbench/core/files/table_file.h"

namespace brixview::core {

namespace {

[[noreturn]] void FailWithSystemError(const char* what) {
  throw ETableReadError(QString::fromLatin1(what) + QString::fromLocal8Bit(std::strerror(errno)));
}

void CheckRegular(const struct stat& info) {
  if (S_ISDIR(info.st_mode)) throw ETableReadError(QStringLiteral("a directory, not a file"));
  if (!S_ISREG(info.st_mode))
    throw ETableReadError(QStringLiteral("not a regular file (a FIFO, device or socket)"));
}

[[noreturn]] void FailTooLarge(qint64 limit) {
  throw ETableReadError(QStringLiteral("the file is larger than %1").arg(ByteCount(limit)));
}

}  // namespace

QByteArray ReadTableFile(const QString& fileName, const TableFileLimits& limits) {
  const QByteArray name = NativePath(fileName);
  struct stat info {};
  // Looked at before opening: opening a FIFO waits for a writer, and opening a device may act
  // on it.
  if (stat(name.constData(), &info) != 0) FailWithSystemError("cannot open the file: ");
  CheckRegular(info);
  // Should the name have changed in between, opening does not block and the open file is
  // checked again.
  const FileDescriptor file(open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (file.get() < 0) FailWithSystemError("cannot open the file: ");
  if (fstat(file.get(), &info) != 0) FailWithSystemError("cannot read the file: ");
  CheckRegular(info);
  if (info.st_size > limits.fileBytes) FailTooLarge(limits.fileBytes);

  QByteArray bytes;
  bytes.reserve(static_cast<qsizetype>(info.st_size));
  char buffer[65536];
  for (;;) {
    const ssize_t got = read(file.get(), buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) FailWithSystemError("cannot read the file: ");
    if (got == 0) return bytes;
    // The size seen before reading may be wrong (a growing file, a file of the system).
    if (bytes.size() + got > limits.fileBytes) FailTooLarge(limits.fileBytes);
    bytes.append(buffer, got);
  }
}

}  // namespace brixview::core
