// Name and value lists with the TO convention.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/util/lists.h"
#include "tests/engine/common/harness.h"

namespace enginetest {
namespace {

using engine::Name8;
using ::testing::ElementsAreArray;

const std::string kAt1 = "           ---- At line No. _  1_";

// Delimiter table with ';' alone, so each list ends at the script's closing semicolon.
std::vector<Name8> semicolon() {
  return {Name8(";")};
}

// The script "L = <list> ;" with the list's first symbol at position 3.
EngineRun listScript(const std::string& list) {
  return EngineRun::reading("L = " + list + " ;");
}

// A NEWLST case: the list text, the names it must yield in order and the messages expected.
struct NameCase {
  const char* list;
  std::vector<std::string> names;
  std::vector<std::string> messages;
};

TEST(NewNames, ExpandIndexedRanges) {
  // Leading zeros of indices are dropped (X01 gives X1), 'TO', 'to' and 'To' all work as range
  // words, and a chained range goes on from the last end. Bad ranges keep their written ends and
  // report; a number yields an empty name.
  const NameCase cases[] = {
      {"X1 TO X12",
       {"X1", "X2", "X3", "X4", "X5", "X6", "X7", "X8", "X9", "X10", "X11", "X12"},
       {}},
      {"X9 to X11", {"X9", "X10", "X11"}, {}},
      {"ITEM001 To ITEM003", {"ITEM1", "ITEM2", "ITEM3"}, {}},
      {"X1 TO X3 TO X5", {"X1", "X2", "X3", "X4", "X5"}, {}},
      {"A X01 TO X2 B", {"A", "X1", "X2", "B"}, {}},
      {"X5 TO X5", {"X5"}, {" **Warning** Constant Index in TO-list : X5      TO      X5      "}},
      {"A B E TO F",
       {"A", "B", "E", "F"},
       {" **Warning** Incorrect use of TO Convention : E       TO      F       ", kAt1}},
      {"X5 TO X2",
       {"X5", "X2"},
       {" **Error** Decreasing order in TO-list : X5      TO      X2      ", kAt1}},
      {"AB1 TO AC5 Z", {"AB1", "Z"}, {" **Error** in TO-list : AB1     TO      AC5     ", kAt1}},
      {"TO X1 Y", {"X1", "Y"}, {" **Error** in Syntax of TO-list : TO      X1      ", kAt1}},
      {"Y X1 TO", {"Y", "X1"}, {" **Error** in Syntax of TO-list : X1      TO      ", kAt1}},
      {"A 5 TO X", {"A", "", "X"}, {" **Error** Number as Name is prohibited :        5", kAt1}},
      {"A A", {"A", "A"}, {}},
      {"", {}, {" **Error** No variable list supplied", kAt1}},
  };
  for (const NameCase& c : cases) {
    auto e = listScript(c.list);
    // Twenty slots hold every case here; nout is preset to -1 so the call must write it.
    std::vector<Name8> names(20);
    auto delims = semicolon();
    int nout = -1;
    // NEWLST starts reading at IPOS; position 3 is the first list symbol after 'L' and '='.
    e.st->SYMTAB.IPOS = 3;
    engine::NEWLST(*e.st, names, nout, delims, 1);
    std::vector<std::string> got;
    for (int k = 0; k < nout; ++k) got.emplace_back(names[static_cast<size_t>(k)].trimmed());
    EXPECT_THAT(got, ElementsAreArray(c.names)) << c.list;
    EXPECT_THAT(e.messages(), ElementsAreArray(c.messages)) << c.list;
    // Left on the last list symbol, so that the ";" comes next.
    EXPECT_EQ(e.st->SYMTAB.SYM(e.st->SYMTAB.IPOS + 1), Name8(";")) << c.list;
  }
}

// X1 TO X9999999 Y yields 9,999,999 + 1 = 10,000,000 names; only the 5 slots are filled, the last
// holding X5.
TEST(NewNames, CountBeyondTheTableWithoutWritingPastIt) {
  auto e = listScript("X1 TO X9999999 Y");
  std::vector<Name8> names(5);
  auto delims = semicolon();
  int nout = 0;
  e.st->SYMTAB.IPOS = 3;
  engine::NEWLST(*e.st, names, nout, delims, 1);
  EXPECT_EQ(nout, 10000000);
  EXPECT_EQ(names[4], Name8("X5"));
}

struct VarCase {
  const char* list;
  std::vector<int32_t> idx;
  std::vector<std::string> messages;
};

TEST(DeclaredNames, LookUpInTheDictionary) {
  // The dictionary holds A twice, at entries 1 and 5.
  const std::vector<Name8> dict = {Name8("A"), Name8("Q"), Name8("B"), Name8("Z"), Name8("A")};
  // A TO B spans dictionary entries 1 to 3 by position, taking in Q between them; a range or name
  // that fails keeps only what was resolved before it.
  const VarCase cases[] = {
      {"A TO B", {1, 2, 3}, {}},
      {"Z Q tO B", {4, 2, 3}, {}},
      {"U TO B", {}, {" **Error** Undeclared Variable : U       ", kAt1}},
      {"A TO U", {1}, {" **Error** Undeclared Variable : U       ", kAt1}},
      {"B TO Q", {3}, {" **Error** Decreasing order in TO-list : B       TO      Q       ", kAt1}},
      {"TO A", {1}, {" **Error** in TO-list Syntax : TO      A       ", kAt1}},
      {"7", {}, {" **Error** Number as Name is prohibited :        7", kAt1}},
      {"", {}, {" **Error** No variable list supplied", kAt1}},
  };
  for (const VarCase& c : cases) {
    auto e = listScript(c.list);
    std::vector<int32_t> idx(10);
    auto delims = semicolon();
    int p = 3, nout = -1;
    // VARLST writes dictionary entry numbers into idx and leaves p on the last list symbol.
    engine::VARLST(*e.st, dict, delims, 1, p, idx, nout);
    idx.resize(static_cast<size_t>(nout));
    EXPECT_THAT(idx, ElementsAreArray(c.idx)) << c.list;
    EXPECT_THAT(e.messages(), ElementsAreArray(c.messages)) << c.list;
    EXPECT_EQ(e.st->SYMTAB.SYM(p + 1), Name8(";")) << c.list;
  }
}

struct IntervalCase {
  const char* list;
  std::vector<std::array<float, 2>> intervals;
  std::vector<std::string> messages;
};

TEST(MissingValues, FormIntervals) {
  // Single values become one-point intervals; '-' is a separate symbol before the number. A
  // decreasing range is kept as written with an error, and an eleventh value starts the table
  // again, leaving only {11, 11}.
  const IntervalCase cases[] = {
      {"1, 3 TO 5, 9", {{1, 1}, {3, 5}, {9, 9}}, {}},
      {"- 9 TO - 1", {{-9, -1}}, {}},
      {"5 TO 3",
       {{5, 3}},
       // The symbols of numbers are blank: the message shows only the TO.
       {" **Error** Decreasing values in TO-list :         TO              ", kAt1}},
      {"1 x", {{1, 1}}, {" **Error** Not a number : x       ", kAt1}},
      {"TO 3", {{3, 3}}, {" **Error** in TO-list Syntax : TO              ", kAt1}},
      {"1 2 3 4 5 6 7 8 9 10 11", {{11, 11}}, {" **Error** More than  10 intervals", kAt1}},
      {"", {}, {" **Error** No value list supplied", kAt1}},
  };
  for (const IntervalCase& c : cases) {
    auto e = listScript(c.list);
    // Ten slots, the interval limit these cases test.
    std::vector<std::array<float, 2>> miss(10, {0, 0});
    int32_t nmiss = 0;
    auto delims = semicolon();
    int p = 3;
    engine::VALLST(*e.st, miss, nmiss, delims, 1, p);
    miss.resize(static_cast<size_t>(nmiss));
    EXPECT_THAT(miss, ElementsAreArray(c.intervals)) << c.list;
    EXPECT_THAT(e.messages(), ElementsAreArray(c.messages)) << c.list;
  }
}

struct RealCase {
  const char* list;
  std::vector<float> values;
  std::vector<std::string> messages;
};

TEST(RealLists, ExpandRangesInWholeNumbers) {
  // A range runs from its start in steps of 1 and ends with its end when a step does not reach it
  // exactly: 1 TO 3.5 gives 1, 2, 3, 3.5, and 2.5 TO 4 gives 2.5, 3, 4. Equal or decreasing ends
  // keep the first value; a TO with no number on one side keeps the number on the other.
  const RealCase cases[] = {
      {"1 TO 3.5", {1, 2, 3, 3.5f}, {}},
      {"2.5 TO 4", {2.5f, 3, 4}, {}},
      {"- 2 TO 1 7", {-2, -1, 0, 1, 7}, {}},
      {"3 TO 1", {3}, {" **Error** Decreasing values in TO-list :    3.000 TO    1.000", kAt1}},
      {"2 TO 2", {2}, {" **Error** Same values in TO-list :    2.000 TO    2.000", kAt1}},
      {"TO 3", {3}, {" **Error** in TO-list Syntax : TO    3.000", kAt1}},
      {"3 TO", {3}, {" **Error** in TO-list Syntax :    3.000 TO", kAt1}},
      {"1 y", {1}, {" **Error** Not a number : y       ", kAt1}},
  };
  for (const RealCase& c : cases) {
    auto e = listScript(c.list);
    std::vector<float> vals(10);
    auto delims = semicolon();
    int p = 3, nout = -1;
    engine::RVLLST(*e.st, vals, nout, delims, 1, p);
    vals.resize(static_cast<size_t>(nout));
    EXPECT_THAT(vals, ElementsAreArray(c.values)) << c.list;
    EXPECT_THAT(e.messages(), ElementsAreArray(c.messages)) << c.list;
  }
}

// 1 TO 1E9 counts 1,000,000,000 values while only the 3 slots receive 1, 2 and 3.
TEST(RealLists, HugeRangesAreCountedNotStored) {
  auto e = listScript("1 TO 1E9");
  std::vector<float> vals(3);
  auto delims = semicolon();
  int p = 3, nout = 0;
  engine::RVLLST(*e.st, vals, nout, delims, 1, p);
  EXPECT_EQ(nout, 1000000000);
  EXPECT_THAT(vals, ElementsAreArray({1.0f, 2.0f, 3.0f}));
}

// A splitIndexedPair case: the two names, whether they form an indexed pair, and the expected
// prefix and indices.
struct SplitCase {
  const char* a;
  const char* b;
  bool ok;
  const char* prefix;
  int i1, i2;
};

TEST(IndexedNames, SplitIntoPrefixAndIndices) {
  // The prefix is the leading letters both names share; the pair is refused when the prefixes
  // differ, a name has text after its digits, or the first name has no index. A missing index on
  // the second name is taken as 0, and a decreasing pair such as VAR10, VAR2 is still split.
  const SplitCase cases[] = {
      {"X1", "X12", true, "X", 1, 12},       {"X01", "X12", true, "X", 1, 12},
      {"AB1", "AC5", false, "A", 0, 0},      {"X1", "Y3", false, "", 0, 0},
      {"VAR10", "VAR2", true, "VAR", 10, 2}, {"X", "X5", false, "X", 0, 0},
      {"X5", "X", true, "X", 5, 0},          {"Q1A", "Q1B", false, "Q", 0, 0},
      {"1", "5", false, "", 0, 0},
  };
  for (const SplitCase& c : cases) {
    Name8 prefix;
    int len = -1;
    int32_t i1 = -1, i2 = -1;
    // ok starts opposite to the expected result, so the call must set it.
    bool ok = !c.ok;
    engine::splitIndexedPair(Name8(c.a), Name8(c.b), prefix, len, i1, i2, ok);
    EXPECT_EQ(ok, c.ok) << c.a << " TO " << c.b;
    EXPECT_EQ(prefix, Name8(c.prefix)) << c.a << " TO " << c.b;
    // The returned length must equal the prefix length even when the pair is refused.
    EXPECT_EQ(len, static_cast<int>(std::string_view(c.prefix).size())) << c.a;
    if (c.ok) {
      EXPECT_EQ(std::make_pair(i1, i2), std::make_pair(c.i1, c.i2)) << c.a;
    }
  }
}

TEST(IndexedNames, GeneratedNamesAreCutToEightCharacters) {
  // The 7-character prefix followed by '123' is cut to 8 characters, giving 'LONGNAM1'; a negative
  // index keeps its sign.
  EXPECT_EQ(engine::generatedName(Name8("LONGNAME"), 7, 123), Name8("LONGNAM1"));
  EXPECT_EQ(engine::generatedName(Name8("X"), 1, -3), Name8("X-3"));
}

// LOOKUP gives the 1-based index of the last matching entry, here 3 for the second A, and 0 when
// no entry matches.
TEST(IndexedNames, LookupFindsTheLastEqualEntry) {
  const std::vector<Name8> table = {Name8("A"), Name8("B"), Name8("A")};
  int j = -1;
  engine::LOOKUP(table, Name8("A"), j);
  EXPECT_EQ(j, 3);
  engine::LOOKUP(table, Name8("C"), j);
  EXPECT_EQ(j, 0);
}

struct CountCase {
  const char* list;
  int count;
  std::vector<std::string> messages;
};

TEST(ForLists, CountNumbers) {
  // FORNUM counts values as RVLLST would list them: - 2 TO 1 gives -2, -1, 0, 1, four values, and
  // - 5 TO - 2.5 gives -5, -4, -3, -2.5. Equal ends count 1 with no message here; 3E9 is beyond a
  // 32-bit int and counts 0.
  const CountCase cases[] = {
      {"1 TO 3", 3, {}},
      {"- 2 TO 1", 4, {}},
      {"1 TO 3.5", 4, {}},
      {"- 5 TO - 2.5", 4, {}},
      {"- 2.7 TO - 2.5", 2, {}},
      {"5 7 9", 3, {}},
      {"2 TO 2", 1, {}},
      {"3E9",
       0,
       {" **Error** You have a constant exceeding 2147483647", "           :  0.3E+10", kAt1}},
  };
  for (const CountCase& c : cases) {
    // '$' closes these lists; last is left on the symbol just before it.
    auto e = EngineRun::reading(std::string("I = ") + c.list + " $ X");
    std::vector<Name8> delims = {Name8(";"), Name8("$")};
    int count = -1, last = -1;
    engine::FORNUM(*e.st, 3, delims, 2, count, last);
    EXPECT_EQ(count, c.count) << c.list;
    EXPECT_EQ(e.st->SYMTAB.SYM(last + 1), Name8("$")) << c.list;
    EXPECT_THAT(e.messages(), ElementsAreArray(c.messages)) << c.list;
  }
}

TEST(ForLists, CountNewNames) {
  // Unlike NEWLST, FORNAM takes 'To' as no range word, so X1 To X3 counts 3 plain names. Different
  // prefixes count the pair as 1 with a warning.
  const CountCase cases[] = {
      {"X1 TO X12", 12, {}},
      {"X5 TO X5", 1, {}},
      {"A B", 2, {}},
      {"X1 To X3", 3, {}},  // only TO and to are range words here
      {"AB1 TO AC5", 1, {" **Warning** Same Name in TO-list : AB1     TO      AC5     ", kAt1}},
  };
  for (const CountCase& c : cases) {
    auto e = EngineRun::reading(std::string("I = ") + c.list + " ; X");
    std::vector<Name8> delims = {Name8(";"), Name8("$")};
    int count = -1, last = -1;
    engine::FORNAM(*e.st, 3, delims, 2, count, last);
    EXPECT_EQ(count, c.count) << c.list;
    EXPECT_THAT(e.messages(), ElementsAreArray(c.messages)) << c.list;
  }
}

TEST(ForLists, CountDeclaredNames) {
  // V2 TO V4 spans dictionary entries 1 to 4, four names, and A adds one: count 5. The list ends
  // at symbol 6, A, after I, =, V2, TO and V4.
  const std::vector<Name8> dict = {Name8("V2"), Name8("A"), Name8("B"), Name8("V4")};
  auto e = EngineRun::reading("I = V2 TO V4 A ;");
  std::vector<Name8> delims = {Name8(";"), Name8("$")};
  int count = -1, last = -1;
  engine::FORVAR(*e.st, dict, 3, delims, 2, count, last);
  EXPECT_EQ(count, 5);
  EXPECT_EQ(last, 6);
}

}  // namespace
}  // namespace enginetest
