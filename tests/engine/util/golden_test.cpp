// Whole runs of korva on the scripts of util/golden: the reader, the
// listing and its pages, the RUN section and the data input sections.
#include <gtest/gtest.h>

#include "tests/engine/common/golden.h"

namespace enginetest {
namespace {

INSTANTIATE_TEST_SUITE_P(Util, GoldenScript, ::testing::ValuesIn(goldenCases("util")),
                         goldenCaseName);

}  // namespace
}  // namespace enginetest
