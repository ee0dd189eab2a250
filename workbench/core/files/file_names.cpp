// File names as the system gives them (bytes) and as the workbench holds them (text), without
// losing a byte on the way there and back.
#include "workbench/core/files/file_names.h"

#include "workbench/core/files/utf8.h"

namespace brixview::core {

namespace {

constexpr char16_t kEscapeBase = 0xDC00;  // lone low surrogates U+DC80..U+DCFF hold bytes

bool IsEscapedByte(QChar c) {
  return c.unicode() >= kEscapeBase + 0x80 && c.unicode() <= kEscapeBase + 0xFF;
}

}  // namespace

QString PathFromNative(const QByteArray& bytes) {
  QString path;
  path.reserve(bytes.size());
  qsizetype validFrom = 0;
  for (qsizetype at = 0; at < bytes.size();) {
    const qsizetype length = Utf8SequenceLength(bytes, at);
    if (length > 0) {
      at += length;
      continue;
    }
    path += Utf8Text(QByteArrayView(bytes).sliced(validFrom, at - validFrom));
    path += QChar(kEscapeBase + static_cast<unsigned char>(bytes[at]));
    validFrom = ++at;
  }
  return path + Utf8Text(QByteArrayView(bytes).sliced(validFrom));
}

QByteArray NativePath(const QString& path) {
  QByteArray bytes;
  bytes.reserve(path.size());
  qsizetype textFrom = 0;
  for (qsizetype at = 0; at < path.size(); ++at) {
    // A low surrogate after a high one is half of a character, not an escaped byte.
    const bool paired = at > 0 && path[at - 1].isHighSurrogate();
    if (!IsEscapedByte(path[at]) || paired) continue;
    bytes += QStringView(path).sliced(textFrom, at - textFrom).toUtf8();
    bytes += static_cast<char>(path[at].unicode() - kEscapeBase);
    textFrom = at + 1;
  }
  return bytes + QStringView(path).sliced(textFrom).toUtf8();
}

}  // namespace brixview::core
