// trel as a program on inputs that are no table file: a directory, endless
// input, a file that cannot be read, a line of millions of characters; and a
// large table with less and less memory. Each ends with one diagnostic and exit
// status 1, within a memory and time limit.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/preprocessor/child_process.h"
#include "tests/preprocessor/scratch_dir.h"

namespace {

struct Case {
  const char* file;  // relative to the run's directory, or absolute
  const char* problem;
};

const Case kCases[] = {
    {"folder.in", "the file cannot be read: Is a directory"},
    {"/dev/zero", "line 1 is longer than 1000000 characters"},
    {"/proc/self/mem", "the file cannot be read: Input/output error"},
    {"long.in", "line 4 is longer than 1000000 characters"},
};

TEST(TrelInputBounds, UnreadableOrEndlessInputIsOneDiagnostic) {
  ScratchDir dir;
  std::filesystem::create_directory(dir / "folder.in");
  dir.write("long.in", "  2  1  1\r\n(F4.0)\r\n   1\r\n" + std::string(2'000'000, '7') + "\r\n");
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.file);
    const ChildOutcome out = runChild("trel", {c.file}, dir);
    EXPECT_EQ(out.signal, 0);
    EXPECT_EQ(out.exitStatus, 1);
    EXPECT_EQ(out.err, std::string("trel: ") + c.file + ": " + c.problem + "\n");
    EXPECT_FALSE(dir.exists("__trel2"));
  }
}

// A table beyond the text matrix's size (its distances are written in blocks by several
// threads) with less and less memory: under every limit trel ends with its matrix or with one
// diagnostic and no matrix, never by a crash, also where it cannot have its threads.
TEST(TrelInputBounds, RunningOutOfMemoryIsOneDiagnostic) {
  if (!BRIX_TEST_ADDRESS_LIMIT) GTEST_SKIP() << "no address-space limit under AddressSanitizer";
  ScratchDir dir;
  std::string table = "***  2  1    1000bench\r\n(2F8.2)\r\n";
  for (int i = 0; i < 1000; ++i) {
    char line[32];
    std::snprintf(line, sizeof line, "%8.2f%8.2f\r\n", (i * 37 % 101) / 3.0, (i * 53 % 89) / 7.0);
    table += line;
  }
  dir.write("big.in", table);
  const std::vector<ChildOutcome> outcomes =
      sweepAddressSpace("trel", {"big.in"}, dir, 64 << 10, 64);
  EXPECT_TRUE(endCleanly(outcomes, "trel: big.in: not enough memory for this table\n"));
  EXPECT_EQ(std::filesystem::file_size(dir / "__trel2"), 16 + 1000 * 1000 * 4);
}

}  // namespace
