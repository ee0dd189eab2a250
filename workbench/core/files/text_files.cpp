// Writing whole files in one step.
#include "workbench/core/files/text_files.h"

#include "workbench/core/errors.h"
#include "workbench/core/files/file_replacement.h"

namespace brixview::core {

// The file is written through a FileReplacement; Commit runs only after a whole successful Write,
// and a failure of either reports that replacement's error string.
void WriteWholeFile(const QString& fileName, const QByteArray& bytes) {
  FileReplacement file(fileName);
  if (!file.IsOpen())
    throw EBrixError(QStringLiteral("Cannot create file %1: %2").arg(fileName, file.ErrorString()));
  if (!file.Write(bytes.constData(), bytes.size()) || !file.Commit())
    throw EBrixError(QStringLiteral("Cannot write file %1: %2").arg(fileName, file.ErrorString()));
}

void WriteCrLfFile(const QString& fileName, const QStringList& lines) {
  QByteArray bytes;
  // Each line and its CR LF become UTF-8 in one byte array, so the whole file goes through one
  // WriteWholeFile; an empty list writes an empty file.
  for (const QString& line : lines) bytes += (line + QStringLiteral("\r\n")).toUtf8();
  WriteWholeFile(fileName, bytes);
}

}  // namespace brixview::core
