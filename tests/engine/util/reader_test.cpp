// The command stream reader: how scripts become symbols.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/engine/common/harness.h"

namespace enginetest {
namespace {

using ::testing::ElementsAreArray;

// Each case pairs a script with the exact symbol texts expected, with the appended "$" "END"
// included when it is added.
struct TokenCase {
  const char* script;
  std::vector<std::string> symbols;  // numbers as "#value"
};

// The table shows these rules. Names are cut to 8 characters, and "**" pairs off. Only an
// upper-case E makes an exponent, even after a blank: "1E 2" gives 100, while "1e2" gives 1 and
// e2. A minus sign after E is not part of the number. A tab stays inside a symbol. Braces nest and
// hide quotes and numbers. Quoted text is split into 8-character pieces, and a doubled quote
// becomes one. A \x1a character ends reading at once. A script whose reading ends on END, or on a
// bare "end", gets no extra "$" "END".
TEST(Tokenizer, CutsScriptsIntoSymbols) {
  const TokenCase cases[] = {
      {"", {"$", "END"}},
      {"$FOR XN=X12", {"$", "FOR", "XN", "=", "X12", "$", "END"}},
      {"a,b", {"a", "b", "$", "END"}},
      {"ABCDEFGHIJ K", {"ABCDEFGH", "K", "$", "END"}},
      {"** *** *", {"**", "**", "*", "*", "$", "END"}},
      {".5 .A ..", {"#0.5", ".A", "..", "$", "END"}},
      {"1E2 1E 2 1e2", {"#100", "#100", "#1", "e2", "$", "END"}},
      {"12X 1.5.3", {"#12", "X", "#1.5", "#0.3", "$", "END"}},
      {"1E-3", {"#1", "-", "#3", "$", "END"}},
      {"A\tB", {"A\tB", "$", "END"}},
      {"it's", {"it's", "$", "END"}},
      {"x=(a+b);", {"x", "=", "(", "a", "+", "b", ")", ";", "$", "END"}},
      {"$RUN ; END ; more", {"$", "RUN", ";", "END"}},
      {"end", {"end"}},
      {"End x", {"End", "x", "$", "END"}},
      {"A {comment} B", {"A", "B", "$", "END"}},
      {"A {x {nested} y} B", {"A", "B", "$", "END"}},
      {"A {open\n'quoted' 12\nclose} B", {"A", "B", "$", "END"}},
      {"'abc'", {"'", "abc", "'", "$", "END"}},
      {"'it''s'", {"'", "it's", "'", "$", "END"}},
      {"'' 12", {"'", "12", "$", "END"}},
      {"'0123456789'", {"'", "01234567", "89", "'", "$", "END"}},
      {"\x1a$RUN\nX", {"$", "END"}},
      {"A\n\x1a X\nB", {"A", "$", "END"}},
      {"A\r\nB\rC", {"A", "B", "C", "$", "END"}},
  };
  // Each script is only tokenized, and its whole symbol list is compared in order.
  for (const TokenCase& c : cases) {
    auto e = EngineRun::reading(c.script);
    EXPECT_THAT(e.symbols(), ElementsAreArray(c.symbols)) << "script: " << c.script;
  }
}

TEST(Tokenizer, QuotedTextKeepsPieceCountInFirstPiece) {
  // Symbols 1 to 3 are NAME, "=" and the quote. The 25-character text needs 4 pieces (8+8+8+1), so
  // symbols 4 to 7 are the pieces and symbol 8 is the closing quote.
  auto e = EngineRun::reading("NAME = 'a rather long title text!'");
  const engine::SymbolTable& s = e.st->SYMTAB;
  ASSERT_EQ(s.SYM(3), engine::Name8("'"));
  // The piece count, 4, is kept in the first piece's SYMVAL, and later pieces hold 0. The last
  // piece is the lone "!" padded with blanks.
  EXPECT_EQ(s.SYMVAL(4), 4.0f);
  EXPECT_EQ(s.SYMVAL(5), 0.0f);
  EXPECT_EQ(s.SYM(7), engine::Name8("!       "));
  EXPECT_EQ(s.SYM(8), engine::Name8("'"));
}

TEST(Tokenizer, OnlyTheFirst80ColumnsCount) {
  // The 79 blanks put A in column 80, which is read, and B in column 81, which is dropped.
  std::string line(79, ' ');
  line += "AB";  // A in column 80, B in column 81
  auto e = EngineRun::reading(line + "\nC");
  EXPECT_THAT(e.symbols(), ElementsAreArray({"A", "C", "$", "END"}));
}

TEST(Tokenizer, QuotedTextContinuesOnTheNextLineAfterBlanks) {
  // The quote sits in column 73, so "abc" occupies columns 74 to 76 and columns 77 to 80 add four
  // blanks. The next line's leading " , " is skipped before "def". The 16 characters fill two
  // pieces, so SYMVAL(2) is 2.
  std::string line(72, ' ');
  line += "'abc";  // the text runs on to column 80
  auto e = EngineRun::reading(line + "\n , def'");
  const engine::SymbolTable& s = e.st->SYMTAB;
  ASSERT_EQ(s.SYMVAL(2), 2.0f);
  EXPECT_EQ(std::string(s.SYM(2).view()) + std::string(s.SYM(3).view()), "abc    def      ");
}

TEST(Tokenizer, PeriodInColumn80LooksAtTheNextLine) {
  // A period alone in column 80 depends on the next line. Before a digit it becomes the number 0,
  // and the digit is read separately as 5. Before a letter it stays a "." symbol.
  std::string line(79, ' ');
  line += ".";
  auto number = EngineRun::reading(line + "\n5 X");
  EXPECT_THAT(number.symbols(), ElementsAreArray({"#0", "#5", "X", "$", "END"}));
  auto word = EngineRun::reading(line + "\nA");
  EXPECT_THAT(word.symbols(), ElementsAreArray({".", "A", "$", "END"}));
  // The line read ahead is still echoed once, with its own number.
  auto echo = EngineRun::reading(line + "\n5");
  EXPECT_NE(echo.listing().find(" _  2_ 5"), std::string::npos);
}

TEST(Tokenizer, LinesAreNumberedInLinsta) {
  auto e = EngineRun::reading("A B\nC\n\nD");
  const engine::SymbolTable& s = e.st->SYMTAB;
  EXPECT_EQ(s.LINSTA(1), 0);
  EXPECT_EQ(s.LINSTA(2), 2);
  EXPECT_EQ(s.LINSTA(3), 3);
  EXPECT_EQ(s.LINSTA(4), 3);
  EXPECT_EQ(s.LINSTA(5), 6);  // after the closing "$" END
  EXPECT_EQ(s.NLINE, 5);
}

TEST(Tokenizer, SymbolLimitStopsReading) {
  std::string script;
  for (int k = 0; k < 18005; ++k) script += (k % 10 == 9) ? "A\n" : "A ";
  auto e = EngineRun::reading(script);
  const engine::SymbolTable& s = e.st->SYMTAB;
  EXPECT_EQ(s.NSYM, 18000);
  EXPECT_EQ(e.st->RUNCTL.NERR, 1);
  EXPECT_NE(e.listing().find(" **Error** : Command Language error\r\n"
                             "             Too many symbols or missing\r\n"
                             "             right comment bracket(s)\r\n"),
            std::string::npos);
  // Reading stopped in line 1801: no later line is echoed.
  std::string listing = e.listing();
  size_t echoed = 0;
  // The loop steps one character past each match so that every "\n _" echo prefix is counted once.
  for (size_t at = 0; (at = listing.find("\n _", at)) != std::string::npos; ++at) ++echoed;
  EXPECT_EQ(echoed, 1801u);
}

TEST(Tokenizer, ExactlyTheLimitStillEndsWithDollarEnd) {
  // Exactly 18000 symbols fit. The closing "$" and "END" are still added as symbols 18001 and
  // 18002, with no error.
  std::string script;
  for (int k = 0; k < 18000; ++k) script += "A\n";
  auto e = EngineRun::reading(script);
  const engine::SymbolTable& s = e.st->SYMTAB;
  EXPECT_EQ(s.NSYM, 18002);
  EXPECT_EQ(s.SYM(18001), engine::Name8("$"));
  EXPECT_EQ(s.SYM(18002), engine::Name8("END"));
  EXPECT_EQ(e.st->RUNCTL.NERR, 0);
}

TEST(Tokenizer, QuotedTextThatDoesNotFitStopsReading) {
  // The opening quote is symbol 17998. The 16-character text needs two pieces plus a closing
  // quote, which would make symbol 18001, so reading stops after the quote with one error.
  std::string script;
  for (int k = 0; k < 17997; ++k) script += "A\n";
  auto e = EngineRun::reading(script + "'0123456789abcdef'");
  EXPECT_EQ(e.st->RUNCTL.NERR, 1);
  EXPECT_EQ(e.st->SYMTAB.NSYM, 17998);  // the opening quote
}

}  // namespace
}  // namespace enginetest
