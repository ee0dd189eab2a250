// How many bytes the parts of a zip archive (a workbook) say they unpack to, read from the
// archive's directory before any part is unpacked: a small file that claims gigabytes is
// refused instead of exhausting memory.
#pragma once

#include <QByteArray>

namespace brixview::core {

// The sum over the parts of the largest of the sizes, packed and unpacked, that the directory
// and the part's own header give (a part too large to say, in the 64-bit form, counts as the largest value);
// -1 when the archive's directory cannot be found.
qint64 DeclaredUnpackedBytes(const QByteArray& archive);

}  // namespace brixview::core
