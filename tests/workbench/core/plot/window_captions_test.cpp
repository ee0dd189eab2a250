// Captions of plot and text windows, saved and unsaved, and the export prefix they give.
#include <gtest/gtest.h>

#include "workbench/core/plot/window_captions.h"
#include "tests/workbench/test_support.h"

using namespace brixview::core;

namespace {

// Each case gives the text caption that the plot caption and plot count should yield. When the
// plot caption carries a number, that number is used and the count is ignored: "Plot 3" with a
// count of 7 still gives "Text 3". A saved plot's caption has no number, so the count is used
// instead and lands directly before the dash with no space, as in "Text 5- /maps/a.bmp".
TEST(WindowCaptions, TextWindowCaptionFollowsThePlotCaption) {
  struct Case {
    QString plotCaption;
    int plotCount;
    QString textCaption;
  };
  const Case cases[] = {
      {"Plot 3 - /data/judges.tbl", 7, "Text 3 - /data/judges.tbl"},
      {"Plot 12 - NONAME1", 12, "Text 12 - NONAME1"},
      {"Plot - /maps/a.bmp", 5, "Text 5- /maps/a.bmp"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TextWindowCaption(c.plotCaption, c.plotCount), c.textCaption);
}

// The first two cases are built by the functions under test, so each one is a round trip. A file
// name is returned only for the exact "Plot - " or "Text - " form. Numbered captions, the "Text
// 5-" form and a bare "Plot" all give an empty string.
TEST(WindowCaptions, SavedCaptionNamesTheFile) {
  struct Case {
    QString caption;
    QString file;
  };
  const Case cases[] = {
      {SavedPlotCaption("/maps/a.bmp"), "/maps/a.bmp"},
      {SavedTextCaption("/out/t 1.txt"), "/out/t 1.txt"},
      {"Plot 3 - /data/judges.tbl", ""},
      {"Text 3 - /data/judges.tbl", ""},
      {"Text 5- /maps/a.bmp", ""},
      {"Plot", ""},
  };
  EXPECT_EQ(SavedPlotCaption("a.bmp"), "Plot - a.bmp");
  EXPECT_EQ(SavedTextCaption("a.txt"), "Text - a.txt");
  for (const Case& c : cases) EXPECT_EQ(SavedFileOf(c.caption), c.file) << c.caption.toStdString();
}

// Only the first dash counts. In "Plot 12 - /data/judge-ratings.tbl" it sits at index 8, so the
// prefix starts at index 10 and keeps the dash inside the file name.
TEST(WindowCaptions, ExportPrefixStartsTwoCharactersAfterTheFirstDash) {
  struct Case {
    QString caption;
    QString prefix;
  };
  const Case cases[] = {
      {"Plot 12 - /data/judge-ratings.tbl", "/data/judge-ratings.tbl"},
      {"Plot - /maps/a.bmp", "/maps/a.bmp"},
      {"Plot 1 - NONAME1", "NONAME1"},
  };
  for (const Case& c : cases) EXPECT_EQ(ExportPrefix(c.caption), c.prefix);
}

}  // namespace
