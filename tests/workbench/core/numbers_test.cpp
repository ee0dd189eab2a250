// Number conversion and fixed-point text: which cell texts are numbers, and how values print.
#include <gtest/gtest.h>

#include "tests/workbench/test_support.h"
#include "workbench/core/errors.h"
#include "workbench/core/numbers.h"

using namespace brixview::core;

namespace {

// Each case gives a cell text, whether TryStrToFloat must accept it and the value it must then
// hold. Surrounding spaces, tabs and carriage returns are accepted. Thousands separators, decimal
// commas, hex, inf, nan, non-ASCII digits and an exponent too large for a double (1e999) are all
// refused.
TEST(Numbers, OnlyPlainDecimalNotationConverts) {
  struct Case {
    const char* text;
    bool number;
    double value;
  };
  const Case cases[] = {
      {"12", true, 12},      {" -3.5 ", true, -3.5}, {"+.25", true, 0.25}, {"7.", true, 7},
      {"1.5e3", true, 1500}, {"2E-2", true, 0.02},   {"-0", true, 0},      {"\t4\r", true, 4},
      {"", false, 0},        {".", false, 0},        {"-", false, 0},      {"+-1", false, 0},
      {"1.2.3", false, 0},   {"1e", false, 0},       {"1e+", false, 0},    {"e5", false, 0},
      {"1,5", false, 0},     {"0x10", false, 0},     {"inf", false, 0},    {"nan", false, 0},
      {"1 000", false, 0},   {"1e999", false, 0},    {"\u0663", false, 0},  // an Arabic-Indic digit
                                                                            // is not a digit here
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Starting at -1 means an accepted case that left the value untouched fails the comparison
    // below.
    double value = -1;
    EXPECT_EQ(TryStrToFloat(QString::fromUtf8(c.text), value), c.number);
    if (c.number) {
      EXPECT_DOUBLE_EQ(value, c.value);
    }
  }
  // StrToFloat is the throwing form: on text that does not convert it raises EConvertError, with
  // the text quoted in the message.
  try {
    StrToFloat("x1");
    ADD_FAILURE() << "converted";
  } catch (const EConvertError& error) {
    EXPECT_EQ(error.message(), "'x1' is not a valid floating point value");
  }
}

// FixedText drops the minus sign only when the rounded text is all zeros. -0.001 at 2 decimals
// rounds to 0.00 and prints unsigned, while -0.005 at 3 decimals keeps its digits and its sign.
TEST(Numbers, FixedTextHasNoMinusOnZero) {
  struct Case {
    double value;
    int decimals;
    const char* text;
  };
  const Case cases[] = {
      {-0.001, 2, "0.00"}, {-0.0, 3, "0.000"}, {-0.005, 3, "-0.005"},
      {-12.5, 1, "-12.5"}, {0.875, 2, "0.88"}, {-1, 0, "-1"},
  };
  for (const Case& c : cases) EXPECT_EQ(FixedText(c.value, c.decimals), c.text) << c.value;
}

// ShortestText gives the shortest text that reads back as the same double. 1e6 stays plain, while
// 1e-7 and 1e20 switch to exponent form with a signed two-digit exponent.
TEST(ShortestText, NumbersReadBackExactly) {
  const struct {
    double value;
    const char* text;
  } cases[] = {{0.1, "0.1"},     {1e6, "1000000"},         {-2.5, "-2.5"},
               {1.0 / 3, "0.3333333333333333"},             {1e-7, "1e-07"},
               {1e20, "1e+20"},  {123456789012345.6, "123456789012345.6"}};
  for (const auto& c : cases) EXPECT_EQ(ShortestText(c.value), c.text) << c.value;
}

}  // namespace
