// Writing whole files: every output of the workbench (tables, reports, exports) goes through
// here, so that each is replaced in one step, a failed write leaves the old file whole, and a
// symbolic link planted at an output's name is replaced instead of followed.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace brixview::core {

// Writes the bytes as the file's whole new content under a temporary name in the same folder
// and renames it over the name (a new file gets the mode 0666 less the umask, a replaced
// regular file keeps its permission bits); a failure raises
// EBrixError "Cannot create file <name>: <system message>" (or "Cannot write file ...") and
// leaves any earlier file with that name unchanged.
void WriteWholeFile(const QString& fileName, const QByteArray& bytes);

// Writes the lines, each ended by CR LF, as WriteWholeFile does.
void WriteCrLfFile(const QString& fileName, const QStringList& lines);

}  // namespace brixview::core
