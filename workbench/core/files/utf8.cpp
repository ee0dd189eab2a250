// Checking bytes for valid UTF-8, for the readers of file names and table files.
#include "workbench/core/files/utf8.h"

namespace brixview::core {

qsizetype Utf8SequenceLength(QByteArrayView bytes, qsizetype at) {
  const auto byte = [&](qsizetype k) { return static_cast<unsigned char>(bytes[at + k]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return 1;
  qsizetype length = 0;
  if (lead >= 0xC2 && lead <= 0xDF)
    length = 2;
  else if (lead >= 0xE0 && lead <= 0xEF)
    length = 3;
  else if (lead >= 0xF0 && lead <= 0xF4)
    length = 4;
  else
    return 0;
  // The second byte's range excludes overlong forms, surrogates and code points past U+10FFFF.
  const unsigned char low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
  const unsigned char high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
  if (at + length > bytes.size() || byte(1) < low || byte(1) > high) return 0;
  for (qsizetype k = 2; k < length; ++k)
    if ((byte(k) & 0xC0) != 0x80) return 0;
  return length;
}

bool IsValidUtf8(QByteArrayView bytes) {
  for (qsizetype at = 0; at < bytes.size();) {
    // Runs of ASCII, the bulk of every table, are passed over without decoding.
    if (static_cast<unsigned char>(bytes[at]) < 0x80) {
      ++at;
      continue;
    }
    const qsizetype length = Utf8SequenceLength(bytes, at);
    if (length == 0) return false;
    at += length;
  }
  return true;
}

QString Utf8Text(QByteArrayView bytes) {
  // QString::fromUtf8 drops one leading byte order mark, so every leading one is taken here.
  qsizetype marks = 0;
  while (bytes.sliced(3 * marks).startsWith("\xEF\xBB\xBF")) ++marks;
  return QString(marks, QChar(0xFEFF)) + QString::fromUtf8(bytes.sliced(3 * marks));
}

}  // namespace brixview::core
