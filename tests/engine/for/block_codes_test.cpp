// Block codes: how FOR and ENDFOR words are paired, and the coding errors.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/for/for_blocks.h"
#include "tests/engine/common/harness.h"

namespace engine::fortest {
namespace {

using enginetest::EngineRun;

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// A script paired with its expected block codes, in symbol order.
struct CodeCase {
  const char* script;
  std::vector<std::string> codes;
};

// The outer pair is coded "{" and "}". Each nested block appends its serial number within its
// parent, so the third script gives "{1" for the first J, "{11" and "{12" for its two K blocks,
// and "{2" for the next J.
TEST(BlockCodes, PairEveryForWithItsEndforByNestingAndOrder) {
  const CodeCase cases[] = {
      {"$FOR I = 1 $RUN ; $ENDFOR $END", {"{", "}"}},
      {"$for I = 1 $RUN ; $endfor $END", {"{", "}"}},
      {"$FOR I=1 $FOR J=1 $FOR K=1 $ENDFOR $FOR K=1 $ENDFOR $ENDFOR\n$FOR J=1 $ENDFOR $ENDFOR",
       {"{", "{1", "{11", "}11", "{12", "}12", "}1", "{2", "}2", "}"}},
      // Without a "$" before it, FOR is no block delimiter inside a block.
      {"$FOR I = 1 $RUN NAME FOR ENDFOR ; $ENDFOR", {"{", "}"}},
      // The outermost FOR needs no "$".
      {"FOR I = 1 $RUN ; $ENDFOR", {"{", "}"}},
      {"$FOR A=1 $FOR B=1 $FOR C=1 $FOR D=1 $FOR E=1 $FOR F=1 $FOR G=1 $FOR H=1 $RUN ;\n"
       "$ENDFOR $ENDFOR $ENDFOR $ENDFOR $ENDFOR $ENDFOR $ENDFOR $ENDFOR",
       {"{", "{1", "{11", "{111", "{1111", "{11111", "{111111", "{1111111", "}1111111", "}111111",
        "}11111", "}1111", "}111", "}11", "}1", "}"}},
  };
  for (const CodeCase& c : cases) {
    EngineRun r = EngineRun::reading(c.script);
    int k = FNDFOR(*r.st, 1);
    // e starts at -1, so the check below shows that CODFOR set it on the outermost "}".
    int e = -1;
    CODFOR(*r.st, k, e);
    EXPECT_THAT(r.codes(), ElementsAreArray(c.codes)) << c.script;
    EXPECT_EQ(r.st->SYMTAB.SYM(e), Name8("}")) << c.script;
    // Well-formed scripts must code without any message.
    EXPECT_THAT(r.messages(), ElementsAre()) << c.script;
  }
}

// "$" is a symbol of its own, so "For" after "$RUN ; $" sits at position 5, found regardless of
// case. Searching from first + 1 finds the second FOR at 15, and from 16 nothing remains.
TEST(BlockCodes, FindForLooksFromThePositionOnInAnyCase) {
  EngineRun r = EngineRun::reading("$RUN ; $For I = 1 $RUN ; $ENDFOR $FOR J = 2 $ENDFOR");
  int first = FNDFOR(*r.st, 1);
  EXPECT_EQ(first, 5);
  EXPECT_EQ(FNDFOR(*r.st, first + 1), 15);
  EXPECT_EQ(FNDFOR(*r.st, 16), 0);
}

// Codes have at most seven digits, so the ninth level repeats the eighth level's "{1111111" after
// reporting the error.
TEST(BlockCodes, NinthNestedBlockReusesTheLongestCode) {
  EngineRun r = EngineRun::reading(
      "$FOR A=1 $FOR B=1 $FOR C=1 $FOR D=1 $FOR E=1 $FOR F=1 $FOR G=1 $FOR H=1 $FOR I=1\n"
      "$RUN ; $ENDFOR $ENDFOR $ENDFOR $ENDFOR $ENDFOR $ENDFOR $ENDFOR $ENDFOR $ENDFOR\n");
  int e = 0;
  CODFOR(*r.st, FNDFOR(*r.st, 1), e);
  EXPECT_THAT(r.messages(), ElementsAre(" **Error** More than 8 nested FOR ... ENDFOR Blocks",
                                        "           ---- At line No. _  1_"));
  EXPECT_EQ(r.st->RUNCTL.NERR, 1);
  std::vector<std::string> codes = r.codes();
  ASSERT_GE(codes.size(), 9u);
  EXPECT_EQ(codes[7], "{1111111");
  EXPECT_EQ(codes[8], "{1111111");
}

// With ten serial blocks, the 21 codes are: the outer pair (2), nine coded blocks (18), and the
// tenth block's ENDFOR (1).
TEST(BlockCodes, TenthSerialBlockIsReportedAndLeftUncoded) {
  std::string script = "$FOR I = 1\n";
  for (int b = 1; b <= 10; ++b) script += "$FOR J = 1 $RUN ; $ENDFOR\n";
  script += "$ENDFOR\n$END\n";
  EngineRun r = EngineRun::reading(script);
  int e = 0;
  CODFOR(*r.st, FNDFOR(*r.st, 1), e);
  EXPECT_THAT(r.messages(), ElementsAre(" **Error** More than 9 serial FOR ... ENDFOR Blocks",
                                        "           inside a FOR ...ENDFOR Block",
                                        "           ---- At line No. _  1_"));
  // The tenth block keeps its FOR and is closed like the ninth, so that the
  // outermost ENDFOR is still found.
  std::vector<std::string> codes = r.codes();
  ASSERT_EQ(codes.size(), 21u);
  // The ninth block's codes sit at indices 17 and 18, since codes[0] is the outer "{" and each
  // block adds two codes.
  EXPECT_EQ(codes[17], "{9");
  EXPECT_EQ(codes[18], "}9");
  EXPECT_EQ(codes[19], "}9");
  EXPECT_EQ(codes[20], "}");
  EXPECT_EQ(r.st->SYMTAB.SYM(e), Name8("}"));
}

// e stays at the 0 it was given, because no closing "}" is ever coded.
TEST(BlockCodes, UnbalancedBlockLeavesTheEndUnset) {
  EngineRun r = EngineRun::reading("$FOR I = 1\n$RUN ;\n$END\n");
  int e = 0;
  CODFOR(*r.st, FNDFOR(*r.st, 1), e);
  EXPECT_EQ(e, 0);
  EXPECT_THAT(r.messages(), ElementsAre(" **Error** Unbalanced FOR ... ENDFOR block,begining",
                                        "           ---- At line No. _  1_"));
}

}  // namespace
}  // namespace engine::fortest
