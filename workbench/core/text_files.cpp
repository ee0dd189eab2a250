// Writing whole files in one step.
#include "workbench/core/text_files.h"

#include <QSaveFile>

#include "workbench/core/errors.h"

namespace brixview::core {

// QSaveFile writes into a temporary file and puts it in place of the target only on commit, so a
// failure at open, during the write or at commit leaves any earlier file with this name as it was.
void WriteWholeFile(const QString& fileName, const QByteArray& bytes) {
  QSaveFile file(fileName);
  if (!file.open(QIODevice::WriteOnly))
    throw EBrixError(QStringLiteral("Cannot create file %1: %2").arg(fileName, file.errorString()));
  file.write(bytes);
  // The result of write is not checked here; QSaveFile remembers a failed write and then refuses
  // the commit, so that error is raised here too.
  if (!file.commit())
    throw EBrixError(QStringLiteral("Cannot write file %1: %2").arg(fileName, file.errorString()));
}

void WriteCrLfFile(const QString& fileName, const QStringList& lines) {
  QByteArray bytes;
  // Each line is encoded to UTF-8 with its own CR LF, so {"a", "b"} gives "a\r\nb\r\n": the last
  // line is ended as well, and an empty list writes an empty file.
  for (const QString& line : lines) bytes += (line + QStringLiteral("\r\n")).toUtf8();
  WriteWholeFile(fileName, bytes);
}

}  // namespace brixview::core
