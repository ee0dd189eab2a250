// File names as bytes and as text: every name comes back byte for byte, and valid UTF-8 reads
// as its characters.
#include <gtest/gtest.h>

#include "workbench/core/files/file_names.h"
#include "tests/workbench/test_support.h"

using namespace brixview::core;

namespace {

TEST(FileNames, EveryNameComesBackByteForByte) {
  struct Case {
    const char* what;
    QByteArray bytes;
    QString text;  // for valid UTF-8
  };
  const Case cases[] = {
      {"ASCII", "/d/x.tbl", "/d/x.tbl"},
      {"UTF-8", "/d/caf\xc3\xa9\xf0\x9f\x98\x80.tbl", QString::fromUtf8("/d/café😀.tbl")},
      {"a byte order mark first", "\xef\xbb\xbfx", QChar(0xFEFF) + QString("x")},
      {"two byte order marks first", "\xef\xbb\xbf\xef\xbb\xbfx", QString(2, QChar(0xFEFF)) + "x"},
      {"Latin-1", "/d/caf\xe9.tbl", {}},
      {"a lone continuation byte", "a\x80z", {}},
      {"an overlong form", "a\xc0\x80z", {}},
      {"an encoded surrogate", "a\xed\xa0\x80z", {}},
      {"past U+10FFFF", "a\xf4\x90\x80\x80z", {}},
      {"a sequence cut by the end", "a\xe2\x82", {}},
      // U+10080 is a surrogate pair whose low half looks like an escaped byte.
      {"a pair ending in U+DC80", "a\xf0\x90\x82\x80z", QString::fromUtf16(u"a\U00010080z")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QString text = PathFromNative(c.bytes);
    EXPECT_EQ(NativePath(text), c.bytes);
    if (!c.text.isEmpty()) {
      EXPECT_EQ(text, c.text);
    }
  }
}

}  // namespace
