// The setting "SearchHarder": off unless stored as true, and stored for the next start.
#include <gtest/gtest.h>

#include "tests/workbench/test_support.h"
#include "workbench/core/analysis_settings.h"

using namespace brixview::core;

namespace {

TEST(AnalysisSettings, SearchHarderIsOffUnlessStoredAsTrue) {
  struct Case {
    QVariant stored;  // invalid: nothing stored
    bool on;
  };
  // QSettings gives a stored boolean back as its text.
  const Case cases[] = {{QVariant(), false}, {true, true},     {"true", true},
                        {false, false},      {"false", false}, {"yes", false}};
  for (const Case& c : cases) {
    MemorySettings settings;
    if (c.stored.isValid()) settings.setValue(kSearchHarderKey, c.stored);
    EXPECT_EQ(SearchHarder(settings), c.on) << c.stored.toString().toStdString();
  }
}

TEST(AnalysisSettings, SetSearchHarderStoresAndReportsAFailedWrite) {
  MemorySettings settings;
  EXPECT_TRUE(SetSearchHarder(settings, true));
  EXPECT_TRUE(SearchHarder(settings));
  settings.failSync = true;
  EXPECT_FALSE(SetSearchHarder(settings, false));
  EXPECT_FALSE(SearchHarder(settings));
}

}  // namespace
