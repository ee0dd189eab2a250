// File names as the system gives them (bytes) and as the workbench holds them (text), without
// losing a byte on the way there and back.
#pragma once

#include <QByteArray>
#include <QString>

namespace brixview::core {

// The text of a file name: UTF-8 decoded, and each byte that is not part of valid UTF-8 kept
// as the lone surrogate U+DC00 + byte, so that NativePath gives back the very same bytes.
QString PathFromNative(const QByteArray& bytes);

// The bytes of a file name held as PathFromNative gives it, for the system's calls.
QByteArray NativePath(const QString& path);

}  // namespace brixview::core
