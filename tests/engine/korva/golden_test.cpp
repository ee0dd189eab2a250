// Whole results pages of the procedure on the scripts of korva/golden, each
// checked column by column against the layouts of the diagrams and tables:
//   similarities33  30 internal variables (two column blocks of the external
//                   matrix), three external ones (one with all coefficients
//                   equal), factor 100, external table, the header entry in
//                   the labels, the title under the diagram;
//   facets8         dimensionalities 2 and 3: one and three space diagrams,
//                   each facet diagram on the page of its dimensionality,
//                   facet values outside -9..99 as asterisks;
//   points60        60 points: two label columns, rows 1 to 9 listing two points;
//   narrow13        LINESIZE 80: narrow headings, diagram and scale, divided
//                   by 100 with the note on two records;
//   missing5        an external variable without any present coefficient:
//                   its row of the external matrix shows "Mis" throughout,
//                   then the messages end the run;
//   workbench       the workbench's analysis script (see workbench_test.cpp).
#include <gtest/gtest.h>

#include "tests/engine/common/golden.h"

namespace enginetest {
namespace {

INSTANTIATE_TEST_SUITE_P(Korva, GoldenScript, ::testing::ValuesIn(goldenCases("korva")),
                         goldenCaseName);

}  // namespace
}  // namespace enginetest
