// Reading the sizes that a zip archive's directory and part headers declare.
#include "workbench/core/files/zip_sizes.h"

#include <algorithm>
#include <limits>

namespace brixview::core {

namespace {

constexpr quint32 kDirectoryEnd = 0x06054b50;
constexpr quint32 kDirectoryEntry = 0x02014b50;
constexpr quint32 kPartHeader = 0x04034b50;
constexpr qsizetype kDirectoryEndBytes = 22;
constexpr qsizetype kDirectoryEntryBytes = 46;
constexpr qsizetype kPartHeaderBytes = 30;

// Little-endian fields; 0 beyond the end, which no valid field holds where it is read.
quint32 Field(const QByteArray& bytes, qint64 at, int width) {
  if (at < 0 || at + width > bytes.size()) return 0;
  quint32 value = 0;
  for (int i = width - 1; i >= 0; --i) value = value << 8 | quint8(bytes[qsizetype(at + i)]);
  return value;
}

// Where the end record of the directory starts (it may be followed by a comment): -1 if none.
qint64 DirectoryEnd(const QByteArray& bytes) {
  const qint64 last = bytes.size() - kDirectoryEndBytes;
  const qint64 first = std::max<qint64>(0, last - 0xFFFF);
  for (qint64 at = last; at >= first; --at)
    if (Field(bytes, at, 4) == kDirectoryEnd) return at;
  return -1;
}

qint64 Size(quint32 field) {
  return field == 0xFFFFFFFFu ? std::numeric_limits<qint32>::max() : qint64(field);
}

}  // namespace

qint64 DeclaredUnpackedBytes(const QByteArray& archive) {
  const qint64 end = DirectoryEnd(archive);
  if (end < 0) return -1;
  const quint32 entries = Field(archive, end + 10, 2);
  qint64 at = Field(archive, end + 16, 4);
  qint64 total = 0;
  for (quint32 i = 0; i < entries; ++i) {
    if (Field(archive, at, 4) != kDirectoryEntry) return -1;
    // The packed and the unpacked size: a reader may make room for either.
    qint64 size = std::max(Size(Field(archive, at + 20, 4)), Size(Field(archive, at + 24, 4)));
    const qint64 part = Field(archive, at + 42, 4);
    if (Field(archive, part, 4) == kPartHeader)
      size = std::max({size, Size(Field(archive, part + 18, 4)), Size(Field(archive, part + 22, 4))});
    total += size;
    at += kDirectoryEntryBytes + Field(archive, at + 28, 2) + Field(archive, at + 30, 2) +
          Field(archive, at + 32, 2);
  }
  return total;
}

}  // namespace brixview::core
