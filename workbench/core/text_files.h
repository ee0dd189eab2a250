// Writing whole files: every output of the workbench (tables, reports, exports) goes through
// here, so that each is replaced in one step and a failed write leaves the old file whole.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace brixview::core {

// Writes the bytes as the file's whole new content, replacing the file; a failure raises
// EBrixError "Cannot create file <name>: <system message>" (or "Cannot write file ...") and
// leaves any earlier file with that name unchanged.
void WriteWholeFile(const QString& fileName, const QByteArray& bytes);

// Writes the lines, each ended by CR LF, as WriteWholeFile does.
void WriteCrLfFile(const QString& fileName, const QStringList& lines);

}  // namespace brixview::core
