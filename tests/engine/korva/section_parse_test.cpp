// The sentences of the procedure section parsed into its parameter record,
// with the messages of the faulty ones.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/korva/section.h"
#include "tests/engine/common/harness.h"

namespace {

using engine::EngineState;
using engine::SSAPAR;
using enginetest::EngineRun;

// An engine whose input matrix has the columns X1 to X<columns>, with the
// section parsed from its name; `messages` is the listing after the echo.
struct Section {
  // The engine reads "$KORVA ... $END" and is then given matrix columns named X1 upwards, so the
  // NAMES lists resolve against them. The listing length is recorded before SSASEC runs, so
  // `messages` holds only what the parse writes. The parse starts at symbol 2, past the section
  // heading, and the tests expect it to stop on the "$" of $END.
  explicit Section(const std::string& sentences, int columns = 6)
      : e(EngineRun::reading("$KORVA " + sentences + "\n$END\n")), st(e.st.get()) {
    // The column area is lifted only beyond MAXCOL, as the 200- and 300-column sections need.
    if (columns > engine::MATINP::MAXCOL) st->MATINP.lift(columns);
    st->MATINP.MNVAR = columns;
    for (int k = 1; k <= columns; ++k)
      st->MATINP.MCNAME(k) = engine::Name8("X" + std::to_string(k));
    const size_t echo = e.listing().size();
    st->SYMTAB.IPOS = 2;
    engine::SSASEC(*st);
    messages = e.listing().substr(echo);
  }
  const SSAPAR& par() const { return st->SSAPAR; }
  std::vector<int> namlst(int n) const {
    return std::vector<int>(par().NAMLST.begin(), par().NAMLST.begin() + n);
  }
  bool says(const std::string& text) const { return messages.find(text) != std::string::npos; }

  // `e` is declared before `st` so that it is constructed first. `st` points into `e` and is valid
  // only while `e` lives.
  EngineRun e;
  EngineState* st;
  std::string messages;
};

// PLOT3 is accepted without an error. Every other value comes from the defaults.
TEST(SectionParse, NamesAloneGivesTheDefaults) {
  Section s("NAMES = X1 TO X4 ; PLOT3 ;");
  EXPECT_EQ(s.par().NV, 4);
  EXPECT_EQ(s.par().MINDIM, 2);
  EXPECT_EQ(s.par().MAXDIM, 3);
  EXPECT_EQ(s.par().PROXIM, 1);
  EXPECT_EQ(s.par().TYING, 0.0f);
  EXPECT_EQ(s.par().WEIGHT, 0);
  EXPECT_EQ(s.par().AFREE, 37);
  EXPECT_EQ(s.st->RUNCTL.NERR, 0);
  EXPECT_EQ(s.st->SYMTAB.SYM(s.st->SYMTAB.IPOS), engine::Name8("$"));
}

// IS and ARE work like "=", and "- 0.5" with a space reads as -0.5. DISSIM turns PROXIM from its
// default 1 to 0, and NAMLST keeps column numbers in the order given, so X2 X1 gives {2, 1}.
TEST(SectionParse, ValuesOfTheSentences) {
  Section s(
      "NAMES = X2 X1 ; MINDIM = 1 ; MAXDIM IS 4 ;\n DATA ARE DISSIM ; TYING = - 0.5 ; WEIGHT = -2 "
      ";");
  EXPECT_EQ(s.namlst(2), (std::vector<int>{2, 1}));
  EXPECT_EQ(s.par().MINDIM, 1);
  EXPECT_EQ(s.par().MAXDIM, 4);
  EXPECT_EQ(s.par().PROXIM, 0);
  EXPECT_EQ(s.par().TYING, -0.5f);
  EXPECT_EQ(s.par().WEIGHT, -2);
}

// The second EXTNAMES replaces the first and, coming after NAMES, follows the three names: EXTBEG
// is 4 and X4 is column 4. In `before`, the two external names fill positions 1 and 2, so NAMBEG
// is 3.
TEST(SectionParse, ExternalListBeforeAndAfterTheInternalOne) {
  Section s("EXTNAMES = X5 X6 ; NAMES = X1 TO X3 ; EXTNAMES = X4 ;");
  EXPECT_TRUE(
      s.says(" **Warning** : Duplicate EXTNAMES sentence\r\n               Last redefinition will "
             "be kept"));
  EXPECT_EQ(s.par().NAMBEG, 1);
  EXPECT_EQ(s.par().EXTBEG, 4);
  EXPECT_EQ(s.namlst(4), (std::vector<int>{1, 2, 3, 4}));
  Section before("EXTNAMES = X5 X6 ; NAMES = X1 TO X3 ;");
  EXPECT_EQ(before.par().NAMBEG, 3);
  EXPECT_EQ(before.namlst(5), (std::vector<int>{5, 6, 1, 2, 3}));
}

// Each faulty sentence must write its message and count at least one error, and the parse must
// still reach the "$" of $END.
TEST(SectionParse, FaultySentencesAreCountedAndSkipped) {
  struct Case {
    const char* sentences;
    const char* message;
    int errors;
  };
  const Case cases[] = {
      {"NAMES X1 ;", " **Error** : NAMES sentence not followed by IS or ARE or =", 1},
      {"NAMES = X1 X9 ; COLOUR = 2 ;", " **Error** : Illegal keyword in KORVA Section :COLOUR", 2},
      {"DATA = RANKS ;", " **Error** : Unrecognized Keyword in DATA sentence : RANKS", 1},
      {"NAMES = X1 X2 MAXDIM = 3 ;", " **Error** Undeclared Variable : MAXDIM", 3},
      {"MINDIM = 2 MAXDIM = 3 ;", " **Error** : Missing semicolon delimiter", 1},
      {"OUTPUT COORD / COLOUR / DIST ;", " **Error** : Illegal keyword in OUTPUT paragraph :COLOUR",
       1},
      {"FACETS PROFILES = X1 1 ;",
       " **Error** : Sentence NFACETS must be supplied before\r\n             sentence PROFILES",
       1},
      {"FACETS NFACETS = 2 ;",
       " **Error** : Sentence NFACETS must be followed by sentence PROFILES", 1},
      {"RANDOM = -1 ;",
       " **Error** : The number of random starts         -1 is not between 0 and 999", 1},
      {"RANDOM = 1000 ;",
       " **Error** : The number of random starts       1000 is not between 0 and 999", 1},
      {"SEED = X ;", " **Error** : X        Not a number", 1},
      {"CONVERGE = 1 ;", " **Error** : Missing semicolon delimiter", 1},
      {"MAXVARS = 10001 ;",
       " **Error** : The number of variables defined in sentence\r\n            MAXVARS : 10001 is "
       "greater than : 10000",
       2},
  };
  for (const Case& c : cases) {
    Section s(c.sentences);
    EXPECT_TRUE(s.says(c.message)) << c.sentences << "\n" << s.messages;
    EXPECT_GE(s.st->RUNCTL.NERR, 1) << c.sentences;
    EXPECT_EQ(s.st->SYMTAB.SYM(s.st->SYMTAB.IPOS), engine::Name8("$")) << c.sentences;
  }
}

TEST(SectionParse, NamesAndExternalNamesTogetherAreLimited) {
  // 150 names plus 60 external names make 210, above 200. The external list is refused and NV
  // keeps its 150.
  Section s("NAMES = X1 TO X150 ; EXTNAMES = X1 TO X60 ;", 200);
  EXPECT_TRUE(s.says(" **Error** : More than 200 variables in NAMES and EXTNAMES together"))
      << s.messages;
  EXPECT_EQ(s.par().NV, 150);
}

// Any of RANDOM, SEED or CONVERGE is given here, and searching() is true. Without them the
// defaults are 0 starts, seed 1 and no convergence.
TEST(SectionParse, SearchSentencesAndTheirDefaults) {
  Section s("NAMES = X1 TO X4 ; RANDOM = 19 ; SEED = -7 ; CONVERGE ;");
  EXPECT_EQ(s.st->RUNCTL.NERR, 0) << s.messages;
  EXPECT_EQ(s.par().NRAND, 19);
  EXPECT_EQ(s.par().SEED, -7);
  EXPECT_EQ(s.par().CONVRG, 1);
  EXPECT_TRUE(s.par().searching());
  Section plain("NAMES = X1 TO X4 ;");
  EXPECT_EQ(plain.par().NRAND, 0);
  EXPECT_EQ(plain.par().SEED, 1);
  EXPECT_EQ(plain.par().CONVRG, 0);
  EXPECT_FALSE(plain.par().searching());
}

// MAXVARS lifts the limit of NAMES and EXTNAMES together, for the lists that follow it.
TEST(SectionParse, MaxvarsLiftsTheLimitOfTheNameLists) {
  // 300 + 100 reaches the limit of 400 exactly and is accepted, while 101 external names make 401.
  Section lifted("MAXVARS = 400 ; NAMES = X1 TO X300 ; EXTNAMES = X1 TO X100 ;", 300);
  EXPECT_EQ(lifted.st->RUNCTL.NERR, 0) << lifted.messages;
  EXPECT_EQ(lifted.par().NV, 300);
  EXPECT_EQ(lifted.par().NEXTV, 100);
  EXPECT_TRUE(lifted.par().lifted());
  Section beyond("MAXVARS = 400 ; NAMES = X1 TO X300 ; EXTNAMES = X1 TO X101 ;", 300);
  EXPECT_TRUE(beyond.says(" **Error** : More than 400 variables in NAMES and EXTNAMES together"))
      << beyond.messages;
  // MAXVARS only affects lists read after it: these 201 names meet the classic 200.
  Section late("NAMES = X1 TO X201 ; MAXVARS = 400 ;", 300);
  EXPECT_TRUE(late.says(" **Error** : More than 200 variables in NAMES and EXTNAMES together"))
      << late.messages;
  // A MAXVARS below 200 does not lift anything, and 150 names still pass under the classic limit.
  Section small("MAXVARS = 100 ; NAMES = X1 TO X150 ;", 300);
  EXPECT_FALSE(small.par().lifted());
  EXPECT_EQ(small.par().NV, 150);
}

// The paragraph's options are separated by "/" and end at ";", so MAXDIM after it is read as its
// own sentence. FORMAT goes to OUTFMT and UNIT to FILUNI.
TEST(SectionParse, OutputParagraph) {
  Section s(
      "NAMES = X1 TO X3 ;\n OUTPUT COORD / DIST / FORMAT = '(5F8.3)' / UNIT = 12 ; MAXDIM = 2 ;");
  EXPECT_EQ(s.par().OUTCRD, 1);
  EXPECT_EQ(s.par().OUTDST, 1);
  EXPECT_EQ(s.par().OUTFAC, 0);
  EXPECT_EQ(s.par().OUTOPN, 0);
  EXPECT_EQ(s.st->OUTFMT, "(5F8.3)");
  EXPECT_EQ(s.st->RUNCTL.FILUNI, 12);
  EXPECT_EQ(s.par().MAXDIM, 2);
  Section plain("NAMES = X1 TO X3 ; OUTPUT COORD ;");
  // Without FORMAT the output format is (10F7.2).
  EXPECT_EQ(plain.st->OUTFMT, "(10F7.2)");
}

TEST(SectionParse, FacetProfilesAndDiagrams) {
  Section s(
      "NAMES = X1 TO X3 ; MAXDIM = 2 ;\n FACETS NFACETS = 2 / PROFILES = X1 1 2 X2 3 4 X3 5 6 /\n"
      " DIAGRAMS = 2 1 2 1 & 2 2 1 2 ;");
  ASSERT_EQ(s.st->RUNCTL.NERR, 0) << s.messages;
  EXPECT_EQ(s.par().NFACETS, 2);
  // Three names with two facets each give six profile words, 1 to 6, in the order X1, X2, X3.
  EXPECT_EQ(s.par().FACPRF, 37 + 3);
  const auto word = [&](int k) { return s.st->MATINP.AMAT(k); };
  for (int k = 0; k < 6; ++k) EXPECT_EQ(word(s.par().FACPRF + k), k + 1.0f);
  EXPECT_EQ(s.par().NFDIAG, 2);
  // The diagrams are stored right after the six profile words.
  EXPECT_EQ(s.par().FACDGR, s.par().FACPRF + 6);
  // The test expects the first group "2 1 2 1" stored as 2 1 1 2, and the second group as given.
  const float groups[] = {2, 1, 1, 2, 2, 2, 1, 2};
  for (int k = 0; k < 8; ++k) EXPECT_EQ(word(s.par().FACDGR + k), groups[k]) << k;
}

TEST(SectionParse, FacetDiagramComplaints) {
  // Diagram 1 asks for 3 axes where MAXDIM allows only 2, and repeats axis 1. Diagram 2 gives two
  // of its four parameters.
  Section s(
      "NAMES = X1 TO X3 ; MAXDIM = 2 ;\n FACETS NFACETS = 2 / PROFILES = X1 1 2 X2 3 4 X3 5 6 /\n"
      " DIAGRAMS = 3 1 1 1 & 2 1 ;");
  EXPECT_TRUE(
      s.says(" **Error** in Facet Diagram number  1\r\n           You submitted the following "
             "parameters :"));
  EXPECT_TRUE(s.says("           The dimensionality has to be in the range : [ 2, 2]"));
  EXPECT_TRUE(s.says("           Axis Nos. must be different"));
  EXPECT_TRUE(
      s.says(" **Error** in Facet Diagram number  2\r\n           You must supply 4 parameters :"));
}

TEST(SectionParse, MissingProfileIsReported) {
  // X2 gives one of its two values and X3 none, so two messages follow.
  Section s("NAMES = X1 TO X3 ; FACETS NFACETS = 2 / PROFILES = X1 1 2 X2 3 ;");
  EXPECT_TRUE(
      s.says(" **Error** in profile of X2      \r\n           The number of facets must be  2"))
      << s.messages;
  EXPECT_TRUE(
      s.says(" **Error** Facets have to be defined\r\n           for all the   3 variables"));
}

// The title is padded to 104 characters. 'A MAP' gets "63x", since (132 − 5) / 2 = 63.5 truncates
// to 63.
TEST(SectionParse, TitleIsCentred) {
  Section s("NAMES = X1 X2 ; TITLE = 'A MAP' ;");
  EXPECT_EQ(s.par().TITGIV, 1);
  EXPECT_EQ(s.par().SSATIT, "A MAP" + std::string(99, ' '));
  EXPECT_EQ(s.par().TITFMT, "( 63x,a  5)");
  struct Case {
    int length, linsiz;
    const char* format;
  };
  // A 104-character title on an 80-column line is cut to 79 after one space. An 80-character title
  // fills the line. An empty title counts as length 1, so (132 − 1) / 2 gives 65.
  const Case cases[] = {{104, 80, "(  1x,a 79)"}, {80, 80, "(  0x,a 80)"}, {0, 132, "( 65x,a  1)"}};
  for (const Case& c : cases) {
    s.st->SSAPAR.SSATIT = std::string(static_cast<size_t>(c.length), 'T') +
                          std::string(static_cast<size_t>(104 - c.length), ' ');
    s.st->RUNCTL.LINSIZ = c.linsiz;
    // SSATTL recomputes TITFMT from SSATIT and LINSIZ alone, without a new parse.
    engine::SSATTL(*s.st);
    EXPECT_EQ(s.par().TITFMT, c.format) << c.length;
  }
}

}  // namespace
