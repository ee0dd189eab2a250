// trel as a program on inputs that are no table file: a directory, endless
// input, a file that cannot be read, a line of millions of characters. Each
// ends with one diagnostic and exit status 1, within a memory and time limit.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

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

}  // namespace
