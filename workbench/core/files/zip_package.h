// The parts of zip archives (workbook packages), read and written with the zip library: sizes
// are checked against the directory before anything is unpacked, and every part is checked
// against its checksum.
#pragma once

#include <QByteArray>
#include <QList>
#include <stdexcept>

namespace brixview::core {

struct ZipPart {
  QByteArray name;
  QByteArray data;
};

// Why a package cannot be read; what() says it in the zip library's words or in those of the
// reader of its parts.
class PackageFault : public std::runtime_error {
 public:
  enum class Kind {
    NoDirectory,  // no list of parts: not a zip archive, or cut short
    TooLarge,     // the parts would unpack to more than allowed
    Damaged,      // the list and the parts disagree, or a part cannot be unpacked or read
    TooManyCells,     // a part's cells (their repeats counted) pass the cell limit
    RepeatsTooLarge,  // the rows that a part repeats, written out, pass their size limit
  };
  PackageFault(Kind kind, const std::string& what) : std::runtime_error(what), kind_(kind) {}
  Kind kind() const { return kind_; }

 private:
  Kind kind_;
};

// Every part of the archive in its order, folders left out; an archive without any is damaged.
// The archive's directory must agree with each part's own header, and the largest of the sizes
// (packed or unpacked) that the directory declares for the parts may add up to at most
// maxUnpackedBytes. Raises PackageFault.
QList<ZipPart> ReadZipParts(const QByteArray& archive, qint64 maxUnpackedBytes);

// A new archive holding the parts (at least one), stored without compression, in the given
// order. Raises PackageFault (Damaged) for parts of the same name.
QByteArray StoredZip(const QList<ZipPart>& parts);

}  // namespace brixview::core
