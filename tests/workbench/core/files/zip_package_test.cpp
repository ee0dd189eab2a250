// Reading and writing zip packages: the parts come back as stored, and archives that cannot be
// read are told apart (no directory, too large); the damaged ones are in the table loading test.
#include <gtest/gtest.h>

#include "workbench/core/files/zip_package.h"

using namespace brixview::core;

namespace {

TEST(ZipPackage, StoredPartsReadBackInTheirOrder) {
  const QList<ZipPart> parts = {{"mimetype", "application/x"},
                                {"a/b.xml", QByteArray(5000, 'x')},
                                {"empty", ""},
                                {"\xC3\xA9t\xC3\xA9.xml", "<e/>"}};
  const QList<ZipPart> read = ReadZipParts(StoredZip(parts), 1 << 20);
  ASSERT_EQ(read.size(), parts.size());
  for (qsizetype i = 0; i < parts.size(); ++i) {
    EXPECT_EQ(read[i].name, parts[i].name);
    EXPECT_EQ(read[i].data, parts[i].data);
  }
}

TEST(ZipPackage, ArchivesThatCannotBeReadAreToldApart) {
  struct Case {
    const char* what;
    QByteArray bytes;
    qint64 limit;
    PackageFault::Kind kind;
  };
  const QByteArray archive = StoredZip({{"a", QByteArray(3000, 'a')}, {"b", "b"}});
  const Case cases[] = {
      {"no directory", archive.left(archive.size() - 10), 1 << 20, PackageFault::Kind::NoDirectory},
      {"not an archive", "PK\x03\x04 and nothing more", 1 << 20, PackageFault::Kind::NoDirectory},
      {"parts larger than the limit", archive, 3000, PackageFault::Kind::TooLarge},
      {"no parts", QByteArray("PK\x05\x06") + QByteArray(18, '\0'), 1 << 20,
       PackageFault::Kind::Damaged},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      ReadZipParts(c.bytes, c.limit);
      ADD_FAILURE() << "no fault";
    } catch (const PackageFault& fault) {
      EXPECT_EQ(fault.kind(), c.kind);
    }
  }
  EXPECT_EQ(ReadZipParts(archive, 3001).size(), 2);
  EXPECT_THROW(StoredZip({{"a", "1"}, {"a", "2"}}), PackageFault);
}

}  // namespace
