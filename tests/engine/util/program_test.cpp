// The program korva as a whole: where its listing goes, the listing file's
// name, memory it cannot get, and inputs that are not scripts.
#include <gtest/gtest.h>

#include <sstream>

#include "engine/util/sections.h"
#include "tests/engine/common/golden.h"

namespace enginetest {
namespace {

const GoldenCase kRunSection{"util", "run_section"};

// With listingArgument off, the listing is written to the run's results rather than to a file. It
// must still match the golden .lst, and sameListing is the comparison used.
TEST(Program, WithoutArgumentTheListingGoesToStandardOutput) {
  KorvaRun run;
  RunOptions options;
  options.listingArgument = false;
  runKorva(run, readFile(kRunSection.path(".dsk")), options);
  EXPECT_EQ(run.status, 0);
  EXPECT_TRUE(sameListing(run.results, readFile(kRunSection.path(".lst"))));
}

// The 17-character name "averylongname.lst" is kept only up to its first 12 characters,
// "averylongnam". The listing still reaches that file and ends with "_No errors_".
TEST(Program, ListingNameIsCutToTwelveCharacters) {
  KorvaRun run;
  RunOptions options;
  options.listingName = "averylongname.lst";
  runKorva(run, "$END\n", options);
  EXPECT_TRUE(fs::exists(run.dir / "averylongnam"));
  EXPECT_FALSE(fs::exists(run.dir / "averylongname.lst"));
  EXPECT_NE(run.listing.find("_No errors_"), std::string::npos);
}

// A listing.lst of 10000 'x' characters exists before the run. Because none of its 'x' survives an
// empty script's run, the file is replaced, not appended to.
TEST(Program, ListingReplacesAnEarlierFile) {
  KorvaRun run;
  RunOptions options;
  options.files["listing.lst"] = std::string(10000, 'x');
  runKorva(run, "", options);
  EXPECT_EQ(run.listing.find('x'), std::string::npos);
}

// A memory request of SIZE_MAX / 2 cannot be met. The run still returns status 0, writes only the
// CRLF-ended message to the output stream, and leaves the listing stream untouched.
TEST(Program, InsufficientMemoryLeavesTheListingEmpty) {
  std::istringstream in("$RUN CHECK ;\n");
  std::ostringstream out, listing;
  int status = engine::runEngine(in, out, &listing, SIZE_MAX / 2);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(out.str(), " Insufficient memory\r\n");
  EXPECT_EQ(listing.str(), "");
}

// Inputs that are not scripts at all still give a listing and a clean end.
TEST(Program, AnyBytesGiveAListingAndACleanExit) {
  // The multiplier is odd, so every 256 consecutive values of k give all 256 byte values. The 4096
  // bytes therefore hold each byte value 16 times.
  std::string binary;
  for (int k = 0; k < 4096; ++k) binary += static_cast<char>((k * 7919 + 13) % 256);
  // The second input gives its length, 19, explicitly so that the embedded NUL characters are
  // kept. The other inputs cover a 100000-character quoted name, 100000 unclosed comment brackets,
  // numbers too large to hold, and a script with no final line end.
  const std::string inputs[] = {
      binary,
      std::string("$RUN\0NAME = '\0' ;\0", 19),
      "$RUN NAME = '" + std::string(100000, 'a') + "' ;",
      std::string(100000, '{') + "\n$END",
      "$RUN PAGESIZE = 1E99999999999999 ; LINESIZE = " + std::string(200, '9') + " ;",
      "$RUN CHECK ; $X",  // no final line end
  };
  for (const std::string& input : inputs) {
    KorvaRun run;
    runKorva(run, input);
    EXPECT_EQ(run.status, 0) << input.substr(0, 40);
    EXPECT_NE(run.listing.find("D R E S K"), std::string::npos) << input.substr(0, 40);
    // Any of three listing endings counts as a clean end: an error count, "_No errors_", or a "
    // Error : " line.
    bool ended = run.listing.find(" errors_") != std::string::npos ||
                 run.listing.find("_No errors_") != std::string::npos ||
                 run.listing.find(" Error : ") != std::string::npos;
    EXPECT_TRUE(ended) << input.substr(0, 40);
  }
}

}  // namespace
}  // namespace enginetest
