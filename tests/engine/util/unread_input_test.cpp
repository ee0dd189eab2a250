// Inputs that korva cannot read whole: a directory, an endless device, a
// read that fails, a file it may not read, a line longer than a record and a
// script larger than its limit. Each ends with the usual kind of message and
// a clean exit, with the program's memory limited where the input is endless.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "engine/globals/units.h"
#include "format/program.h"
#include "tests/engine/common/golden.h"

namespace enginetest {
namespace {

// Far above what korva needs (some 40 MB), far below what an endless record
// would take. AddressSanitizer reserves more address space than any such
// limit, so its builds run without one.
#if defined(__SANITIZE_ADDRESS__)
constexpr long kMemoryLimitKb = 0;
#else
constexpr long kMemoryLimitKb = 200 * 1024;
#endif

const std::string kLongRecord(format::kMaxRecord + 1, '4');

struct FileCase {
  const char* what;
  const char* section;  // the sentences before FILE
  const char* name;     // the FILE sentence's name
  std::string content;  // written to `name` in the run's directory when not empty
  const char* message;  // the listing's message ("" for none)
};

const FileCase kFileCases[] = {
    {"a directory", "$MATRINP NVARS=3;", ".", "", " **Error** : File  .        cannot be read."},
    {"an endless device", "$MATRINP NVARS=3;", "/dev/zero", "",
     " **Error** : File  /dev/zero        line 1 is longer than 1000000 characters."},
    {"a read that fails", "$MATRINP NVARS=3;", "/proc/self/mem", "",
     " **Error** : File  /proc/self/mem   cannot be read."},
    {"a line longer than a record", "$MATRINP NVARS=3;", "long",
     "1 2 3\r\n" + kLongRecord + "\r\n7 8 9\r\n",
     " **Error** : File  long     line 2 is longer than 1000000 characters."},
    {"a line exactly as long as a record", "$MATRINP NVARS=3;", "long",
     "1 2 3\r\n" + std::string(format::kMaxRecord - 5, ' ') + "4 5 6\r\n7 8 9\r\n", ""},
    {"an endless data file", "$DATA NAMES = A B C;", "/dev/zero", "",
     " **Error** : File  /dev/zero        line 1 is longer than 1000000 characters."},
    {"a data file with a long line", "$DATA NAMES = A B C;", "long",
     "1 2 3\n4 5 6\n" + kLongRecord + "\n",
     " **Error** : File  long     line 3 is longer than 1000000 characters."},
};

TEST(UnreadInput, SectionFilesEndInAListedError) {
  for (const FileCase& c : kFileCases) {
    SCOPED_TRACE(c.what);
    KorvaRun run;
    RunOptions options;
    if (!c.content.empty()) options.files[c.name] = c.content;
    options.memoryLimitKb = kMemoryLimitKb;
    runKorva(run, std::string(c.section) + " FILE='" + c.name + "';\n$END\n", options);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.errors, "");
    const std::vector<std::string> lines = splitLines(run.listing);
    ASSERT_GE(lines.size(), 2u);
    if (*c.message == '\0') {
      EXPECT_EQ(lines.back(), "  _No errors_    _Successful process_");
    } else {
      EXPECT_EQ(lines[lines.size() - 2], c.message);
      EXPECT_EQ(lines.back(), "  _   1 errors_");
    }
  }
}

// A file with read permission withheld. The permission does not bind the
// superuser, so there the case is left out.
TEST(UnreadInput, FileWithoutReadPermissionIsListed) {
  if (geteuid() == 0) GTEST_SKIP() << "read permission does not bind the superuser";
  std::string path = (fs::temp_directory_path() / "korva-locked-XXXXXX").string();
  const int fd = mkstemp(path.data());
  ASSERT_GE(fd, 0);
  close(fd);
  writeFile(path, "1 2 3\n4 5 6\n7 8 9\n");
  ASSERT_EQ(chmod(path.c_str(), 0), 0);
  KorvaRun run;
  runKorva(run, "$MATRINP NVARS=3; FILE='" + path + "';\n$END\n");
  fs::remove(path);
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.listing.find(" **Error** : File  " + path), std::string::npos) << run.listing;
  EXPECT_NE(run.listing.find(" cannot be read.\r\n  _   1 errors_"), std::string::npos);
}

struct ScriptCase {
  const char* what;
  const char* path;     // read as the script
  std::string content;  // written to `path` in the run's directory when not empty
  const char* error;    // standard error ("" for a script that is read)
};

// A script of exactly `size` characters: a RUN section, blank lines, $END.
std::string scriptOfSize(size_t size) {
  std::string script = "$RUN CHECK ;\n";
  const std::string end = "$END\n";
  const std::string blankLine(999, ' ');
  while (script.size() + end.size() + blankLine.size() + 1 <= size) script += blankLine + "\n";
  script += std::string(size - script.size() - end.size(), '\n');
  return script + end;
}

const ScriptCase kScriptCases[] = {
    {"a directory", ".", "", "korva: the script cannot be read: Is a directory\n"},
    {"an endless device", "/dev/zero", "",
     "korva: line 1 of the script is longer than 1000000 characters\n"},
    {"a line longer than a record", "script", "$RUN CHECK ;\n" + kLongRecord + "\n$END\n",
     "korva: line 2 of the script is longer than 1000000 characters\n"},
    {"a script larger than the limit", "script", scriptOfSize(engine::kMaxScriptChars + 1),
     "korva: the script is larger than 1048576 characters\n"},
    {"a script of exactly the limit", "script", scriptOfSize(engine::kMaxScriptChars), ""},
};

TEST(UnreadInput, ScriptThatCannotBeReadEndsWithStatusOne) {
  for (const ScriptCase& c : kScriptCases) {
    SCOPED_TRACE(c.what);
    KorvaRun run;
    RunOptions options;
    if (!c.content.empty()) options.files[c.path] = c.content;
    options.standardInput = c.path;
    options.memoryLimitKb = kMemoryLimitKb;
    runKorva(run, "", options);
    EXPECT_EQ(run.errors, c.error);
    const bool read = *c.error == '\0';
    EXPECT_EQ(run.status, read ? 0 : 1);
    // Nothing of a script that was not read whole runs.
    EXPECT_EQ(run.listing.find("_No errors_") != std::string::npos, read);
  }
}

}  // namespace
}  // namespace enginetest
