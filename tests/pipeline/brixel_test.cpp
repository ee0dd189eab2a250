// The pipeline script: with stand-in engines, what it runs, in which
// directory, what the output holds on success and on each stage's failure;
// then the real programs end to end on an example table.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/pipeline/output_scan.h"
#include "tests/preprocessor/scratch_dir.h"

namespace {

namespace fs = std::filesystem;

// Four observations on the corners of a square; variables x + y and -x.
const char* kInput =
    "  4  2  1        square\r\n"
    "(2F5.0)\r\n"
    "    1    0\r\n"
    "   11  -10\r\n"
    "   11    0\r\n"
    "   21  -10\r\n";
// The good engine copies what it gets on standard input to korva.stdin, which the first test
// compares with this script.
const char* kScript = "$FOR XN = X4\r\n$END\r\n";
// Four points, one per observation of kInput, which the good engine copies to __trel3 for fendex.
const char* kCoordinates =
    "  10.00  10.00\r\n  20.00  10.00\r\n  10.00  20.00\r\n  20.00  20.00\r\n";
// The good engine prints this page on standard output; a successful output starts with it
// verbatim.
const char* kPage =
    " Number of variables ....................    4\r\n"
    " Coefficient of Alienation .............. 0.00000\r\n"
    " Serial    Distance from    Plotted Coordinates\r\n"
    " Number    Centroid            1        2\r\n"
    "    1           7.07          10.00    10.00\r\n"
    "    2           7.07          20.00    10.00\r\n"
    "    3           7.07          10.00    20.00\r\n"
    "    4           7.07          20.00    20.00\r\n";
// The arrow report for kInput and kCoordinates: the gravity is the mean of the four points, (10 +
// 20 + 10 + 20) / 4 = 15 on each axis.
const char* kArrows =
    " VARIABLES    2\r\n"
    " GRAVITY    15.0000   15.0000\r\n"
    " CORRELATIONS\r\n"
    "    1    1.0000   45.0000\r\n"
    "    2    1.0000  180.0000\r\n"
    " AVERAGE    1.0000\r\n";
// Planted in the output and the intermediate files, so finding "STALE" after a run means an
// earlier run's file survived.
const char* kStale = "STALE variables 9 Alienation 0.5 VARIABLES 9\r\n";

// Stand-in engines: each is a shell script installed as korva.
const char* kGoodEngine =
    "#!/bin/sh\n"
    "[ -f __trel2 ] || { echo \"korva: no __trel2 in $(pwd)\" >&2; exit 9; }\n"
    "cat >korva.stdin\n"
    "printf '%s\\n' \"$#\" \"$1\" >korva.args\n"
    "here=$(dirname \"$0\")\n"
    "cat \"$here/page\"\n"
    "cp \"$here/coordinates\" __trel3\n";
// Exit status 3 and this diagnostic are what the failure test expects in the output.
const char* kCrashingEngine = "#!/bin/sh\necho 'korva: out of memory' >&2\nexit 3\n";
// Says which process it is, then waits to be killed.
const char* kHangingEngine = "#!/bin/sh\necho $$ >korva.pid\nexec sleep 60\n";
// Exits 0 but writes no __trel3; the errors it writes into its listing, the file named by its
// first argument, must be quoted in the output.
const char* kEngineWithErrors =
    "#!/bin/sh\n"
    "printf ' Number of variables ....................    4\\r\\n'\n"
    "printf ' **Error** Unknown keyword\\r\\n           ---- At line No. _  3_\\r\\n"
    "  all well\\r\\n' >\"$1\"\n";

// True only for non-empty text that ends in LF with a CR before every LF; the at == 0 test keeps
// text[at - 1] from reading before the start.
bool endsEveryLineWithCrLf(const std::string& text) {
  for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1))
    if (at == 0 || text[at - 1] != '\r') return false;
  return !text.empty() && text.back() == '\n';
}

// Each test gets a fresh scratch directory; the work directory's name holds a space, so every path
// the script handles holds one too.
class Brixel : public testing::Test {
 protected:
  // The failure test calls this again after removing both directories, to start each case afresh.
  void SetUp() override {
    fs::create_directories(dir / "bin");
    fs::create_directories(dir / "my work");
    fs::copy_file(fs::path(BRIX_BIN_DIR) / "brixel.sh", dir / "bin/brixel.sh");
    for (const char* program : {"trel", "fendex"})
      fs::create_symlink(fs::path(BRIX_BIN_DIR) / program, dir / "bin" / program);
    dir.write("my work/run one.in", kInput);
    dir.write("my work/run one.dsk", kScript);
    // Stale output and intermediates that a run must replace or clear.
    dir.write("my work/run one.out", kStale);
    dir.write("my work/__trel2", kStale);
    dir.write("my work/__trel3", kStale);
    dir.write("my work/__progress", kStale);
    dir.write("bin/page", kPage);
    dir.write("bin/coordinates", kCoordinates);
  }

  void installEngine(const char* script) {
    dir.write("bin/korva", script);
    fs::permissions(dir / "bin/korva", fs::perms::owner_all);
  }

  // Runs the script from `cwd` (relative to the scratch directory) with the
  // base and work directory arguments; returns its exit status.
  int runScript(const std::string& cwd, const std::string& base, const std::string& workdir) {
    // Every path is single-quoted for the space in it, standard error is discarded and the third
    // argument is empty.
    const std::string command = "cd '" + (dir / cwd).string() + "' && /bin/sh '" +
                                (dir / "bin/brixel.sh").string() + "' '" + base + "' '" + workdir +
                                "' '' 2>/dev/null";
    const int status = std::system(command.c_str());
    // -1 when the shell did not exit by itself, as when a signal ended it.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  // The base is the input's path without extension; work("") ends in a separator.
  int runInWorkDir() { return runScript(".", work("run one"), work("")); }

  std::string work(const std::string& name) const { return (dir / "my work" / name).string(); }
  std::string output() const { return dir.read("my work/run one.out"); }

  ScratchDir dir;
};

TEST_F(Brixel, ChainsTheStagesIntoOneOutput) {
  installEngine(kGoodEngine);
  ASSERT_EQ(runInWorkDir(), 0) << output();
  EXPECT_EQ(output(), std::string(kPage) + kArrows);
  EXPECT_EQ(dir.read("my work/korva.stdin"), kScript);
  // The engine got one argument, the listing's name relative to the work directory.
  EXPECT_EQ(dir.read("my work/korva.args"), "1\n__korva.lst\n");
  // A watcher sees each stage begin; an earlier run's lines are gone.
  EXPECT_EQ(dir.read("my work/__progress"), "stage distances\nstage mapping\nstage arrows\n");
  // The temporary output and the error file must not outlast a run.
  for (const char* gone : {"run one.out.tmp", "run one.err"})
    EXPECT_FALSE(dir.exists(std::string("my work/") + gone)) << gone;
}

TEST_F(Brixel, EmptyWorkDirectoryMeansTheCurrentOne) {
  installEngine(kGoodEngine);
  // From inside the work directory the base can be relative and the work directory empty.
  ASSERT_EQ(runScript("my work", "run one", ""), 0) << output();
  EXPECT_EQ(output(), std::string(kPage) + kArrows);
}

TEST_F(Brixel, FailingStageLeavesItsDiagnosticAndNothingEarlier) {
  struct Case {
    const char* name;
    const char* engine;
    std::string input;
    const char* coordinates;
    std::vector<std::string> expectedLines;
  };
  const std::string header = std::string(kInput).substr(0, std::string(kInput).find('\n') + 1);
  const std::string bad = header + "(2Q5.0)\r\n";
  const Case cases[] = {
      {"trel",
       kGoodEngine,
       bad,
       kCoordinates,
       {"brixel.sh: trel failed (exit status 1):",
        "trel: " + work("run one.in") + ":2: the data format is not valid"}},
      {"korva",
       kCrashingEngine,
       kInput,
       kCoordinates,
       {"brixel.sh: korva failed (exit status 3):", "korva: out of memory"}},
      {"korva without coordinates",
       kEngineWithErrors,
       kInput,
       kCoordinates,
       {" Number of variables ....................    4",
        "brixel.sh: korva wrote no coordinates (__trel3); see its listing " + work("__korva.lst"),
        " **Error** Unknown keyword", "           ---- At line No. _  3_"}},
      {"fendex",
       kGoodEngine,
       kInput,
       "  10.00  10.00\r\n  20.00  10.00\r\n",
       {" Number of variables ....................    4",
        "brixel.sh: fendex failed (exit status 1):",
        "fendex: __trel3: holds 2 points but " + work("run one.in") + " has 4 observations"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Rebuilding both directories lets every case start again with the stale files and the good
    // page.
    fs::remove_all(dir / "bin");
    fs::remove_all(dir / "my work");
    SetUp();
    installEngine(c.engine);
    dir.write("my work/run one.in", c.input);
    dir.write("bin/coordinates", c.coordinates);
    // Each stage's failure makes the script exit with status 1.
    EXPECT_EQ(runInWorkDir(), 1);
    const std::string out = output();
    EXPECT_EQ(out.find("STALE"), std::string::npos) << out;
    // from moves past each line found, so the expected lines must appear in order; after a miss it
    // stays put and the later lines are still looked for.
    size_t from = 0;
    for (const std::string& line : c.expectedLines) {
      const size_t at = out.find(line, from);
      EXPECT_NE(at, std::string::npos) << "missing, in order: " << line << "\nin:\n" << out;
      if (at != std::string::npos) from = at + line.size();
    }
    // Diagnostics from every stage must reach the output with CRLF line ends too.
    EXPECT_TRUE(endsEveryLineWithCrLf(out)) << out;
    // Whatever the run leaves in the intermediates must not be the planted stale text.
    for (const char* intermediate : {"my work/__trel2", "my work/__trel3"})
      EXPECT_EQ(dir.read(intermediate).find("STALE"), std::string::npos) << intermediate;
    EXPECT_FALSE(dir.exists("my work/run one.out.tmp"));
    EXPECT_FALSE(dir.exists("my work/run one.err"));
  }
}

TEST_F(Brixel, MissingFilesAndProgramsAreStageFailures) {
  installEngine(kGoodEngine);
  // Without the script file the korva stage fails, and its diagnostic names the file.
  fs::remove(dir / "my work/run one.dsk");
  EXPECT_EQ(runInWorkDir(), 1);
  EXPECT_NE(output().find("brixel.sh: korva failed"), std::string::npos) << output();
  EXPECT_NE(output().find("run one.dsk"), std::string::npos) << output();

  dir.write("my work/run one.dsk", kScript);
  // With fendex's link gone the shell reports status 127, command not found.
  fs::remove(dir / "bin/fendex");
  EXPECT_EQ(runInWorkDir(), 1);
  EXPECT_NE(output().find("brixel.sh: fendex failed (exit status 127)"), std::string::npos);
}

TEST_F(Brixel, UsageAndWorkDirectoryErrors) {
  installEngine(kGoodEngine);
  // An empty base is a usage error, status 2; a work directory that does not exist is a run
  // failure, status 1.
  EXPECT_EQ(runScript(".", "", ""), 2);
  EXPECT_EQ(runScript(".", work("run one"), work("nowhere")), 1);
  EXPECT_NE(output().find("brixel.sh: cannot enter the work directory"), std::string::npos);
}

// Whether a process still runs: it exists and is not a zombie waiting for
// its parent.
bool running(pid_t pid) {
  // The stat line begins with the pid, the name in parentheses and the state letter; a process
  // that is gone has no file, so the reads fail and the result is false.
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string pidField, name, state;
  return stat >> pidField >> name >> state && state != "Z";
}

// Waits up to ten seconds for a child; its wait status, or -1 when it still runs.
int waitForExit(pid_t pid) {
  using namespace std::chrono_literals;
  // Polls every 10 ms; with WNOHANG waitpid returns 0 while the child still runs.
  for (auto waited = 0ms; waited < 10s; waited += 10ms) {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) return status;
    std::this_thread::sleep_for(10ms);
  }
  return -1;
}

// The workbench ends a run on its time limit or a cancel by terminating the
// run's process group; a stage can also die alone (the system ends it for
// memory, say). Either way no program of the run stays behind and no output
// under construction passes for a result.
TEST_F(Brixel, RunEndsCleanlyWhenKilled) {
  struct Case {
    const char* name;
    bool wholeGroup;  // else only the engine, with SIGKILL
    int exitStatus;
    const char* output;  // what the output holds; nullptr: there is none
  };
  // A shell reports a command killed by SIGKILL as 128 + 9 = 137; a terminated group makes the
  // script exit 130 and leave no output.
  const Case cases[] = {
      {"engine killed", false, 1, "brixel.sh: korva failed (exit status 137):\r\n"},
      {"run's process group terminated", true, 130, nullptr},
  };
  installEngine(kHangingEngine);
  const std::string script = (dir / "bin/brixel.sh").string();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Otherwise the poll below could read the previous case's engine pid.
    fs::remove(dir / "my work/korva.pid");
    const pid_t shell = fork();
    if (shell == 0) {
      // Both parent and child set the group, so it exists before the kill whichever of them runs
      // first.
      setpgid(0, 0);
      const int null = open("/dev/null", O_WRONLY);
      dup2(null, 2);
      execl("/bin/sh", "sh", script.c_str(), work("run one").c_str(), work("").c_str(), nullptr);
      // Reached only when exec fails.
      _exit(127);
    }
    setpgid(shell, shell);
    pid_t engine = 0;
    // Up to ten seconds; while the file is missing or empty the read fails and leaves engine at 0.
    for (int tries = 0; tries < 1000 && engine == 0; ++tries) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      std::ifstream(dir / "my work/korva.pid") >> engine;
    }
    ASSERT_NE(engine, 0) << "the engine never started";
    // A negative pid sends the signal to the whole process group.
    kill(c.wholeGroup ? -shell : engine, c.wholeGroup ? SIGTERM : SIGKILL);
    const int status = waitForExit(shell);
    // A shell still running after ten seconds is killed with its group so nothing lingers; the
    // next assertion then fails, since -1 is no exit status.
    if (status == -1) kill(-shell, SIGKILL);
    ASSERT_TRUE(WIFEXITED(status)) << "status " << status;
    EXPECT_EQ(WEXITSTATUS(status), c.exitStatus);
    // The engine pid is the sleep it execs into; it must be gone, not even a zombie.
    EXPECT_FALSE(running(engine));
    EXPECT_FALSE(dir.exists("my work/run one.out.tmp"));
    // Only the case with the engine killed alone leaves an output, and only its start is compared.
    EXPECT_EQ(dir.exists("my work/run one.out"), c.output != nullptr);
    if (c.output) {
      EXPECT_EQ(output().substr(0, std::string(c.output).size()), c.output);
    }
  }
}

// The real programs on an example table: the output holds everything the
// workbench reads, where it reads it.
TEST(BrixelEndToEnd, ExampleTableGivesACompleteOutput) {
  ScratchDir dir;
  for (const char* ext : {".in", ".dsk"})
    fs::copy_file(fs::path(BRIX_SOURCE_DIR) / "examples" / (std::string("stackloss") + ext),
                  dir / (std::string("stackloss") + ext));
  // The work directory is passed with a trailing slash and the third argument empty.
  const std::string command = "/bin/sh '" + std::string(BRIX_BIN_DIR) + "/brixel.sh' '" +
                              (dir / "stackloss").string() + "' '" + dir.path().string() +
                              "/' '' 2>/dev/null";
  const int status = std::system(command.c_str());
  const std::string out = dir.read("stackloss.out");
  // A build whose engine is still the stand-in program cannot run the
  // script; every other failure counts.
  if (status != 0 && out.find("korva: not built yet") != std::string::npos)
    GTEST_SKIP() << "korva is not built yet; the output says:\n" << out;
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << out;

  // An output the scan cannot read fails the test.
  const std::optional<ScannedOutput> scanned = OutputScan(out).scan();
  ASSERT_TRUE(scanned.has_value()) << out;
  const ScannedOutput& s = *scanned;
  // The example table has 21 observations and four variables.
  ASSERT_EQ(s.pointCount, 21);
  EXPECT_GE(s.alienation, 0.0);
  EXPECT_LE(s.alienation, 1.0);
  EXPECT_EQ(s.axes[0], 1.0);
  EXPECT_EQ(s.axes[1], 2.0);
  double sumX = 0, sumY = 0;
  for (int i = 0; i < s.pointCount; ++i) {
    EXPECT_EQ(s.serial[i], i + 1);
    // Plotted coordinates lie between 0 and 100 on both axes.
    EXPECT_GE(s.x[i], 0.0);
    EXPECT_LE(s.x[i], 100.0);
    EXPECT_GE(s.y[i], 0.0);
    EXPECT_LE(s.y[i], 100.0);
    sumX += s.x[i];
    sumY += s.y[i];
  }
  ASSERT_EQ(s.variableCount, 4);
  // The gravity is the mean of the plotted points, to within 0.01.
  EXPECT_NEAR(s.gravity[0], sumX / 21, 0.01);
  EXPECT_NEAR(s.gravity[1], sumY / 21, 0.01);
  double sum = 0;
  for (int j = 0; j < 4; ++j) {
    EXPECT_GE(s.correlation[j], 0.0);
    EXPECT_LE(s.correlation[j], 1.0);
    EXPECT_GE(s.angle[j], 0.0);
    EXPECT_LT(s.angle[j], 360.0);
    sum += s.correlation[j];
  }
  // The average is the mean of the four correlations.
  EXPECT_NEAR(s.average, sum / 4, 1e-4);
}

}  // namespace
