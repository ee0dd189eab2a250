// The sentence routines: assignment forms for numbers, quoted texts and
// keywords, and the delimiter checks after a sentence.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/addutil/sentence.h"
#include "tests/engine/common/harness.h"

namespace enginetest {
namespace {

using engine::Name8;
using ::testing::ElementsAreArray;

// err is 0 on success and 1 on a fault; value counts only when err is 0, and messages are the
// exact lines written.
struct NumberCase {
  const char* script;  // the keyword is the first symbol
  int err;
  float value;
  std::vector<std::string> messages;
};

TEST(NumberSentences, ReadSignedValues) {
  const NumberCase cases[] = {
      {"PAGESIZE = 20 ;", 0, 20.0f, {}},
      {"PAGESIZE IS - 3.9 ;", 0, -3.9f, {}},
      {"PAGESIZE ARE + 3.9 ;", 0, 3.9f, {}},
      {"PAGESIZE = - X ;", 0, 0.0f, {}},  // after a sign no test is made
      {"PAGESIZE 20 ;",
       1,
       0.0f,
       {" **Error** : PAGESIZE sentence not followed by IS or ARE or =",
        "           ---- At line No. _  1_"}},
      {"PAGESIZE = ABC ;",
       1,
       0.0f,
       {" **Error** : ABC      Not a number", "           ---- At line No. _  1_"}},
      {"PAGESIZE = is ;",  // the sign words count in upper case only
       1,
       0.0f,
       {" **Error** : is       Not a number", "           ---- At line No. _  1_"}},
  };
  // Each script is read twice on separate runs, once for RNUMSN and once for NUMSN, so both start
  // from the keyword.
  for (const NumberCase& c : cases) {
    auto e = EngineRun::reading(c.script);
    float real = 0.0f;
    int err = -1;
    engine::RNUMSN(*e.st, real, "PAGESIZE", err);
    EXPECT_EQ(err, c.err) << c.script;
    if (err == 0) {
      EXPECT_EQ(real, c.value) << c.script;
    }
    EXPECT_THAT(e.messages(), ElementsAreArray(c.messages)) << c.script;

    auto i = EngineRun::reading(c.script);
    int32_t whole = 0;
    engine::NUMSN(*i.st, whole, "PAGESIZE", err);
    if (err == 0) {
      // The integer form must equal the value cut toward zero: -3.9 gives -3, 3.9 gives 3.
      EXPECT_EQ(whole, static_cast<int32_t>(c.value)) << c.script;
    }
    // Both leave IPOS on the number.
    if (err == 0) {
      // Checked on the NUMSN run only: the symbol after IPOS must be the semicolon.
      EXPECT_EQ(i.st->SYMTAB.SYM(i.st->SYMTAB.IPOS + 1), Name8(";")) << c.script;
    }
  }
}

// 1E30 lies far beyond the 32-bit range; NUMSN is expected to give the largest int32 value.
TEST(NumberSentences, HugeValuesAreClampedNotUndefined) {
  auto e = EngineRun::reading("N = 1E30 ;");
  int32_t v = 0;
  int err = 0;
  engine::NUMSN(*e.st, v, "N", err);
  EXPECT_EQ(v, 2147483647);
}

// step is the length of one destination element, maxw the most elements written and nw the number
// actually written.
struct QuoteCase {
  const char* script;
  int step;
  int maxw;
  int mode;
  int err;
  int nw;
  std::string dest;  // 24 characters, "." where nothing was written
  std::vector<std::string> messages;
};

TEST(QuotedSentences, CopyPiecesByMode) {
  // The quoted text arrives in 8-character pieces: "abcdefghij" is "abcdefgh" and "ij", so with
  // step 8 elements 1-8 and 9-16 are filled and 17-24 keep their dots; the 32-character text makes
  // four pieces, of which maxw = 2 keeps two.
  const QuoteCase cases[] = {
      {"NAME = 'abcdefghij' ;", 8, 3, 1, 0, 2, "abcdefghij      ........", {}},
      // Elements of 4 characters: each piece is cut to its element.
      {"NAME = 'abcdefghij' ;", 4, 3, 1, 0, 2, "abcdij  ................", {}},
      // Elements of 12: each piece is padded.
      {"NAME = 'abcdefghij' ;", 12, 3, 1, 0, 2, "abcdefgh    ij          ", {}},
      // Pieces beyond MAXW are dropped without a message.
      {"NAME = '0123456789abcdefghijklmnopqrstuv' ;",
       8,
       2,
       0,
       0,
       2,
       "0123456789abcdef........",
       {}},
      {"NAME 'x' ;",
       8,
       3,
       0,
       1,
       0,
       "........................",
       {" **Error** : NAME sentence not followed by IS or ARE or =",
        "           ---- At line No. _  1_"}},
      {"NAME = x ;",
       8,
       3,
       0,
       1,
       0,
       "........................",
       {" **Error** : The Name after NAME sentence is not preceded by a single quote",
        "           ---- At line No. _  1_"}},
      {"NAME = '' ;",
       8,
       3,
       0,
       1,
       0,
       "........................",
       {" **Error** : The Name after NAME sentence is not followed by a single quote",
        "           ---- At line No. _  1_"}},
  };
  for (const QuoteCase& c : cases) {
    auto e = EngineRun::reading(c.script);
    std::string dest(24, '.');
    int p = 1, nw = -1, err = -1;
    // p starts at 1; on success it ends on the closing quote, as checked below.
    engine::QNAMSN(*e.st, p, "NAME", dest, c.step, c.maxw, c.mode, nw, err);
    EXPECT_EQ(err, c.err) << c.script;
    EXPECT_EQ(nw, c.nw) << c.script;
    EXPECT_EQ(dest, c.dest) << c.script;
    EXPECT_THAT(e.messages(), ElementsAreArray(c.messages)) << c.script;
    if (err == 0) {
      EXPECT_EQ(e.st->SYMTAB.SYM(p), Name8("'")) << c.script;
    }
  }
}

// The value after "PAPER =" is symbol 3: it is returned in upper case, rewritten so in the symbol
// table, and IPOS is left on it.
TEST(KeywordSentences, UpcaseTheValueInPlace) {
  auto e = EngineRun::reading("PAPER = waste ;");
  Name8 value;
  int err = -1;
  engine::KEYWSN(*e.st, value, "PAPER", err);
  EXPECT_EQ(err, 0);
  EXPECT_EQ(value, Name8("WASTE"));
  EXPECT_EQ(e.st->SYMTAB.SYM(3), Name8("WASTE"));
  EXPECT_EQ(e.st->SYMTAB.IPOS, 3);
}

struct DelimiterCase {
  const char* script;
  bool paragraph;  // SEMSL instead of SEMCHK
  int code;
  const char* at;  // the symbol at IPOS afterwards
};

// SEMCHK ends a sentence with ";" and a paragraph with "$", SEMSL with "/" and ";". Code 2: the
// paragraph ends, IPOS on its mark; code 3: another sentence follows, IPOS on its first symbol;
// code 1: no delimiter, IPOS on the next symbol and an error message.
TEST(Delimiters, TellHowTheSentenceEnds) {
  // IPOS starts on the value X.
  const DelimiterCase cases[] = {
      {"X ; $ END", false, 2, "$"}, {"X ; K = 1", false, 3, "K"}, {"X / ; $", true, 2, ";"},
      {"X / K = 1", true, 3, "K"},  {"X ; $", true, 2, ";"},      {"X K = 1 ;", false, 1, "K"},
      {"X K = 1 ;", true, 1, "K"},
  };
  for (const DelimiterCase& c : cases) {
    auto e = EngineRun::reading(c.script);
    int code = 0;
    if (c.paragraph)
      engine::SEMSL(*e.st, code);
    else
      engine::SEMCHK(*e.st, code);
    EXPECT_EQ(code, c.code) << c.script;
    EXPECT_EQ(e.st->SYMTAB.SYM(e.st->SYMTAB.IPOS), Name8(c.at)) << c.script;
    if (code == 1) {
      EXPECT_THAT(e.messages(), ElementsAreArray({" **Error** : Missing semicolon delimiter",
                                                  "           ---- At line No. _  1_"}));
    }
  }
}

}  // namespace
}  // namespace enginetest
