// The options: the plot defaults' all-or-nothing loading, the search setting, and the Options
// command's partial updates, in memory and through the user's settings file.
#include <gtest/gtest.h>

#include "tests/workbench/test_support.h"
#include "workbench/core/options.h"
#include "workbench/core/settings_store.h"

using namespace brixview::core;

namespace {

// Compares the three plot option fields at once, so each case states the whole expected set.
void ExpectOptions(const PlotOptions& options, int pointSize, int arrowSize, bool proportional) {
  EXPECT_EQ(options.pointSize, pointSize);
  EXPECT_EQ(options.arrowSize, arrowSize);
  EXPECT_EQ(options.proportionalArrows, proportional);
}

// LoadPlotOptions takes the stored values only when all three keys are present and readable.
// Otherwise it returns the defaults 4, 30 and true, so a lone key, or one unreadable value such as
// "x", discards the readable ones too.
TEST(Options, LoadTakesAllThreeOrTheDefaults) {
  struct Case {
    const char* name;
    QHash<QString, QVariant> stored;
    int pointSize, arrowSize;
    bool proportional;
  };
  const Case cases[] = {
      {"nothing stored", {}, 4, 30, true},
      {"only DefaultPointSize = 7", {{"DefaultPointSize", 7}}, 4, 30, true},
      {"all three",
       {{"DefaultPointSize", "7"}, {"DefaultArrowSize", "20"}, {"ProportionalArrows", "0"}},
       7,
       20,
       false},
      {"one unreadable",
       {{"DefaultPointSize", "7"}, {"DefaultArrowSize", "x"}, {"ProportionalArrows", "0"}},
       4,
       30,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from a fresh in-memory store holding only its own stored values.
    MemorySettings settings;
    settings.values = c.stored;
    ExpectOptions(LoadPlotOptions(settings), c.pointSize, c.arrowSize, c.proportional);
  }
}

// SaveOptions reads the point size, then the arrow size. At the first unreadable one it returns
// false: what it took before stays in the options in memory, and nothing reaches the store. With
// "8" then "x", the point size becomes 8 while the arrow size stays 30. A failing sync still
// updates memory and the store's values but returns false.
TEST(Options, SaveStopsAtTheFirstFailureKeepingWhatItTook) {
  struct Case {
    const char* name;
    OptionsReply reply;
    bool failSync;
    bool saved;
    int pointSize, arrowSize;
    bool proportional;
    bool searchHarder;
    bool written;
  };
  const Case cases[] = {
      {"both numbers", {"9", " 40", false, true}, false, true, 9, 40, false, true, true},
      {"point size 8, arrow radius x",
       {"8", "x", false, true},
       false,
       false,
       8,
       30,
       true,
       false,
       false},
      {"point size x", {"x", "40", false, true}, false, false, 4, 30, true, false, false},
      {"empty point size", {"", "40", false, true}, false, false, 4, 30, true, false, false},
      {"storage fails", {"9", "40", false, true}, true, false, 9, 40, false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MemorySettings settings;
    settings.failSync = c.failSync;
    PlotOptions options;
    bool searchHarder = false;
    EXPECT_EQ(SaveOptions(c.reply, options, searchHarder, settings), c.saved);
    ExpectOptions(options, c.pointSize, c.arrowSize, c.proportional);
    EXPECT_EQ(searchHarder, c.searchHarder);
    // With failSync set the values are still written to the store; only the sync reports failure,
    // which is why that case expects written to be true.
    EXPECT_EQ(!settings.values.isEmpty(), c.written);
  }
}

// Each block opens its own UserSettings, so a later block sees only what an earlier one synced to
// the file.
TEST(Options, RoundTripThroughTheUserSettingsFile) {
  ScratchDir dir;
  {
    UserSettings settings;
    settings.setValue(kPointSizeKey, 7);
    ASSERT_TRUE(settings.sync());
    // A single stored key is not enough here either, as in the in-memory case.
    ExpectOptions(LoadPlotOptions(settings), 4, 30, true);  // only DefaultPointSize = 7
  }
  {
    UserSettings settings;
    PlotOptions options;
    bool searchHarder = false;
    ASSERT_TRUE(SaveOptions({"8", "25", false, true}, options, searchHarder, settings));
  }
  {
    UserSettings settings;
    PlotOptions options = LoadPlotOptions(settings);
    bool searchHarder = SearchHarder(settings);
    // The point size 9 is taken before the arrow size "x" stops the save. So 9 holds in memory
    // while the file keeps 8 from the previous block, and proportional and search keep their
    // loaded values.
    EXPECT_FALSE(SaveOptions({"9", "x", true, false}, options, searchHarder, settings));
    ExpectOptions(options, 9, 25, false);  // the point size holds in memory only
    EXPECT_TRUE(searchHarder);
  }
  UserSettings reread;
  // The reread shows the second block's values, untouched by the failed save above.
  ExpectOptions(LoadPlotOptions(reread), 8, 25, false);
  EXPECT_EQ(reread.value(kProportionalArrowsKey).toString(), "0");  // stored as an integer
  EXPECT_TRUE(SearchHarder(reread));
}

// SearchHarder is on only for a stored true or the text "true"; "yes" and anything else count as
// off.
TEST(Options, SearchHarderIsOffUnlessStoredAsTrue) {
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

}  // namespace
