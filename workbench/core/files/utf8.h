// Checking bytes for valid UTF-8, for the readers of file names and table files.
#pragma once

#include <QByteArrayView>
#include <QString>

namespace brixview::core {

// The length of the valid UTF-8 sequence that starts at bytes[at], or 0 when none does
// (overlong forms, surrogates and code points past U+10FFFF are not valid).
qsizetype Utf8SequenceLength(QByteArrayView bytes, qsizetype at);

bool IsValidUtf8(QByteArrayView bytes);

// The text of valid UTF-8 bytes; a leading byte order mark stays a character (U+FEFF), where
// QString::fromUtf8 would drop it.
QString Utf8Text(QByteArrayView bytes);

}  // namespace brixview::core
