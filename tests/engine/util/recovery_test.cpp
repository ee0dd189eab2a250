// Recovery after a faulty sentence (SKIPSC, SKIPSL) and the list-length
// routine LSTLEN.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/util/listing.h"
#include "engine/util/recovery.h"
#include "tests/engine/common/harness.h"

namespace enginetest {
namespace {

using engine::Name8;
using ::testing::ElementsAreArray;

// Each case gives a script, the flag expected back, the symbol the skip should stop on, and the
// full listing messages.
struct SkipCase {
  const char* script;
  int flag;
  const char* at;
  std::vector<std::string> messages;
};

// SKIPSC moves IPOS past the next ";" and returns flag 0. If a "$" comes first, or right after the
// ";", it stops on that "$" with flag 1. Reaching a "$" without any ";" also writes a two-line
// error naming the starting symbol and its line, so NERR equals half the message count.
TEST(Recovery, SkipToTheNextSentence) {
  const SkipCase cases[] = {
      {"BAD x y ; NEXT = 1 ;", 0, "NEXT", {}},
      {"BAD x ; $ END", 1, "$", {}},
      {"$ END", 1, "$", {}},
      {"BAD x\n$ RUN",
       1,
       "$",
       {" **Error** : Missing semicolon delimiter from BAD      to the next dollar",
        "           ---- At line No. _  2_"}},
  };
  for (const SkipCase& c : cases) {
    auto e = EngineRun::reading(c.script);
    int flag = -1;
    engine::SKIPSC(*e.st, flag);
    EXPECT_EQ(flag, c.flag) << c.script;
    EXPECT_EQ(e.st->SYMTAB.SYM(e.st->SYMTAB.IPOS), Name8(c.at)) << c.script;
    EXPECT_THAT(e.messages(), ElementsAreArray(c.messages)) << c.script;
    EXPECT_EQ(e.st->RUNCTL.NERR, static_cast<int>(c.messages.size() / 2)) << c.script;
  }
}

TEST(Recovery, SkipToTheEndOfTheSymbols) {
  auto e = EngineRun::reading("BAD x");
  // Cutting NSYM to 2 removes the appended "$" END, so the skip runs off the last symbol. That
  // case reports "to end of the command language" instead of "to the next dollar".
  e.st->SYMTAB.NSYM = 2;  // a stream cut off by the symbol limit has no "$" END
  int flag = -1;
  engine::SKIPSC(*e.st, flag);
  EXPECT_EQ(flag, 1);
  EXPECT_EQ(
      e.messages()[0],
      " **Error** : Missing semicolon delimiter from BAD      to end of the command language");
}

TEST(Recovery, SkipToTheNextParagraphSentence) {
  // SKIPSL starts at p and moves past the next "/" with flag 0. A ";" stops it with flag 1 and is
  // not skipped; a "$" does not stop it. With neither a "/" nor a ";", it ends on the appended END
  // and reports the end of the command language.
  const SkipCase cases[] = {
      {"BAD x / NEXT ;", 0, "NEXT", {}},
      {"BAD x / ; $", 1, ";", {}},
      {"; $", 1, ";", {}},
      {"BAD x $ y ;",  // a "$" does not stop it
       1,
       ";",
       {" **Error** : Missing slash delimiter from BAD      to the next semicolon",
        "           ---- At line No. _  1_"}},
      {"BAD x",
       1,
       "END",
       {" **Error** : Missing slash delimiter from BAD      to end of the command language",
        "           ---- At line No. _  1_"}},
  };
  for (const SkipCase& c : cases) {
    auto e = EngineRun::reading(c.script);
    int p = 1, flag = -1;
    engine::SKIPSL(*e.st, p, flag);
    EXPECT_EQ(flag, c.flag) << c.script;
    EXPECT_EQ(e.st->SYMTAB.SYM(p), Name8(c.at)) << c.script;
    EXPECT_THAT(e.messages(), ElementsAreArray(c.messages)) << c.script;
  }
}

// A positive count, 2 here, gives the number of delimiters, and LSTLEN counts symbols from
// position 1 until any of them appears: A B C gives 3. A negative count, -2 here, makes the vector
// a set, and LSTLEN counts while symbols belong to it: A B gives 2. It then overwrites set[0] with
// the symbol that stopped it, "C".
TEST(ListLength, CountsUpToADelimiterOrOverASet) {
  auto e = EngineRun::reading("A B C ; D $");
  std::vector<Name8> delims = {Name8(";"), Name8("$")};
  int n = -1;
  engine::LSTLEN(*e.st, delims, 2, 1, n);
  EXPECT_EQ(n, 3);
  EXPECT_EQ(delims[0], Name8(";"));
  std::vector<Name8> set = {Name8("A"), Name8("B")};
  engine::LSTLEN(*e.st, set, -2, 1, n);
  EXPECT_EQ(n, 2);
  EXPECT_EQ(set[0], Name8("C"));
}

TEST(ListLength, HaltsWhenTheListRunsToTheEnd) {
  // No ";" appears before the stream ends, so LSTLEN throws EngineHalt. Before that it writes a
  // listing error, a " Error : " halt line, and a lone " " to the results, and counts one error.
  auto e = EngineRun::reading("A B C");
  std::vector<Name8> delims = {Name8(";")};
  int n = -1;
  EXPECT_THROW(engine::LSTLEN(*e.st, delims, 1, 1, n), engine::EngineHalt);
  EXPECT_THAT(e.messages(),
              ElementsAreArray({" **Error** Missing delimiter", " Error : Missing delimiter"}));
  EXPECT_THAT(e.results(), ElementsAreArray({" "}));
  EXPECT_EQ(e.st->RUNCTL.NERR, 1);
}

}  // namespace
}  // namespace enginetest
