// The reading plan of a scan list: the record format, the buffer layout and
// the conversion format of each field.
#include <gtest/gtest.h>

#include <vector>

#include "engine/scanlist/scanplan.h"

namespace enginetest {
namespace {

using engine::ScanSpec;

constexpr int kChar = engine::SPDEC_CHARACTER;

struct Placed {
  int column, first, last;
  bool operator==(const Placed&) const = default;
};

std::vector<Placed> placed(const engine::ScanPlan& plan) {
  std::vector<Placed> out;
  for (const engine::ScanField& f : plan.fields) out.push_back({f.column, f.first, f.last});
  return out;
}

TEST(ScanPlan, RecordFormatAndBufferLayout) {
  struct Case {
    std::vector<ScanSpec> variables;
    int nrec;
    const char* format;
    std::vector<int> segments;
    std::vector<Placed> fields;
  } cases[] = {
      {{{1, 1, 3, kChar}, {1, 5, 6, 0}, {2, 10, 12, 0}},
       2,
       "(t1,a,/,t10,a)",
       {6, 3},
       {{1, 1, 3}, {2, 5, 6}, {3, 7, 9}}},
      {{{3, 1, 1, 0}}, 4, "(2(/),t1,a,/)", {1}, {{1, 1, 1}}},
      {{{2, 1, 2, 0}}, 2, "(/,t1,a)", {2}, {{1, 1, 2}}},
      {{{1, 5, 6, 0}, {1, 1, 2, 0}}, 1, "(t1,a)", {6}, {{1, 5, 6}, {2, 1, 2}}},
      // Out of record order: read in record order, stored in name order.
      {{{3, 1, 2, 0}, {1, 3, 4, 0}, {3, 7, 7, 0}},
       3,
       "(t3,a,2(/),t1,a)",
       {2, 7},
       {{2, 1, 2}, {1, 3, 4}, {3, 9, 9}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.format);
    const engine::ScanPlan plan = engine::SCNPLN(c.variables, c.nrec);
    EXPECT_EQ(plan.recordFormat, c.format);
    EXPECT_EQ(plan.segmentLengths, c.segments);
    EXPECT_EQ(placed(plan), c.fields);
  }
}

TEST(ScanPlan, ConversionFormats) {
  struct Case {
    ScanSpec field;
    const char* format;
  } cases[] = {
      {{1, 3, 10, 2}, "(f08.02)"},
      {{1, 1, 3, kChar}, "(a00003)"},
      {{1, 1, 100, 0}, "(f**.00)"},  // too wide to convert: every field is illegal
  };
  for (const Case& c : cases) EXPECT_EQ(engine::conversionFormat(c.field), c.format);
}

}  // namespace
}  // namespace enginetest
