// fendex as a program on inputs that are no table or coordinates file: a
// directory, endless input, a file that cannot be read, a line of millions
// of characters, millions of points; and a table with less and less memory.
// Each ends with one diagnostic and exit status 1, within a memory and time
// limit.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/preprocessor/child_process.h"
#include "tests/preprocessor/scratch_dir.h"

namespace {

struct Case {
  const char* input;
  const char* coordinates;
  const char* diagnostic;  // after "fendex: "
};

const Case kCases[] = {
    {"folder", "coords", "folder: the file cannot be read: Is a directory"},
    {"/dev/zero", "coords", "/dev/zero: line 1 is longer than 1000000 characters"},
    {"/proc/self/mem", "coords", "/proc/self/mem: the file cannot be read: Input/output error"},
    {"run.in", "folder", "folder: the file cannot be read: Is a directory"},
    {"run.in", "/dev/zero", "/dev/zero: line 1 is longer than 1000000 characters"},
    {"run.in", "/proc/self/mem", "/proc/self/mem: the file cannot be read: Input/output error"},
    {"run.in", "long", "long: line 2 is longer than 1000000 characters"},
    {"run.in", "millions", "millions: holds more than 4 points but run.in has 4 observations"},
};

TEST(FendexInputBounds, UnreadableOrEndlessInputIsOneDiagnostic) {
  ScratchDir dir;
  std::filesystem::create_directory(dir / "folder");
  dir.write("run.in", "  4  1  1\r\n(F5.0)\r\n    1\r\n    2\r\n    3\r\n    5\r\n");
  dir.write("coords", "0 0\n1 0\n0 1\n1 1\n");
  dir.write("long", "0 0\n" + std::string(2'000'000, ' ') + "1 0\n0 1\n1 1\n");
  {
    std::ofstream millions(dir / "millions", std::ios::binary);
    for (int i = 0; i < 5'000'000; ++i) millions << "1 2\n";
  }
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.input) + " " + c.coordinates);
    const ChildOutcome out = runChild("fendex", {c.input, c.coordinates}, dir);
    EXPECT_EQ(out.signal, 0);
    EXPECT_EQ(out.exitStatus, 1);
    EXPECT_EQ(out.err, std::string("fendex: ") + c.diagnostic + "\n");
  }
}

// A table of 1,000 observations of 40 variables with less and less memory: under every limit
// fendex ends with its arrows or with one diagnostic, never by a crash.
TEST(FendexInputBounds, RunningOutOfMemoryIsOneDiagnostic) {
  if (!BRIX_TEST_ADDRESS_LIMIT) GTEST_SKIP() << "no address-space limit under AddressSanitizer";
  ScratchDir dir;
  std::string table = "*** 40  1    1000bench\r\n(40F8.2)\r\n", coordinates;
  for (int i = 0; i < 1000; ++i) {
    char field[40];
    for (int j = 0; j < 40; ++j) {
      std::snprintf(field, sizeof field, "%8.2f", ((i + 1) * (j + 37) % 101) / 3.0);
      table += field;
    }
    table += "\r\n";
    std::snprintf(field, sizeof field, "%7.2f%7.2f\r\n", (i * 41 % 97) / 5.0, (i * 29 % 83) / 4.0);
    coordinates += field;
  }
  dir.write("big.in", table);
  dir.write("__trel3", coordinates);
  const std::vector<ChildOutcome> outcomes =
      sweepAddressSpace("fendex", {"big.in", "__trel3"}, dir, 16 << 10, 32);
  EXPECT_TRUE(endCleanly(outcomes, "fendex: big.in: not enough memory for this table\n"));
}

}  // namespace
