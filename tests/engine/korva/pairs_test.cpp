// The fit of many points on their pairs in the order of their ranks: the same map on one thread
// or several (also for the starts of a search), the same figures as the fit on the square matrix (missing cells, tie classes and
// about the same coefficient of alienation), and its sorts against the standard ones.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/korva/shells.h"
#include "engine/util/sections.h"
#include "tests/engine/common/harness.h"

namespace enginetest {
namespace {

// The workbench's script for n points with extra $KORVA sentences and the limits lifted to n.
std::string script(int n, const std::string& extra, const std::string& matrinp = "") {
  const std::string lift = " MAXVARS = " + std::to_string(n) + " ;\n";
  return "$FOR XN = X" + std::to_string(n) + "\n$MATRINP" + lift + matrinp +
         "NAMES= X1 TO XN ;\nFILE= '__trel2';\nFORMAT = '(10F8.4)';\n$KORVA" + lift +
         "NAMES = X1 TO XN ;\nDATA = DISSIM ;\nMINDIM = 2 ;\nMAXDIM = 2 ;\n" + extra +
         "OUTPUT COORD / FILE = '__trel3' ;\n$ENDFOR\n$END\n";
}

// Distances of n scattered points in four variables, with two decimals (so that many pairs
// tie) and, where asked, the value 9 of a missing cell at a few pairs.
Files scattered(int n, bool withMissing) {
  return {{"__trel2", matrixFile(n, [=](int i, int j) {
             if (withMissing && i != j && (i + j) % 97 == 0) return 9.0;
             const auto x = [](int p, int a) { return std::sin(p * (a + 1.3) * 12.9898) * 3; };
             double d = 0;
             for (int a = 0; a < 4; ++a) d += (x(i, a) - x(j, a)) * (x(i, a) - x(j, a));
             return std::round(std::sqrt(d) * 100) / 100;
           })}};
}

float alienation(const std::vector<std::string>& page) {
  for (const std::string& line : page)
    if (line.find("Coefficient of Alienation") != std::string::npos)
      return std::stof(line.substr(41));
  return -1.0f;
}

// The page without its banner, whose clock may differ from run to run.
std::vector<std::string> pageOf(const EngineRun& run) {
  std::vector<std::string> page = run.results();
  page.erase(page.begin(), page.begin() + std::min<size_t>(6, page.size()));
  return page;
}

// Lines of the page that start with `start`.
std::vector<std::string> linesStarting(const std::vector<std::string>& page, const char* start) {
  std::vector<std::string> found;
  for (const std::string& line : page)
    if (line.find(start) != std::string::npos) found.push_back(line);
  return found;
}

// The map does not depend on how many threads share the pairs (with enough of them to share)
// or the starts of a search.
TEST(Pairs, OneThreadOrFourGiveTheSameMapAndPage) {
  struct Case {
    int n;
    const char* sentences;
  };
  for (const Case& c : {Case{400, ""}, Case{400, "RANDOM = 2 ;\nCONVERGE ;\n"},
                        Case{60, "RANDOM = 6 ;\nCONVERGE ;\n"}}) {
    SCOPED_TRACE(c.sentences);
    std::vector<std::vector<std::string>> pages;
    for (const char* threads : {"1", "4"}) {
      ::setenv("KORVA_THREADS", threads, 1);
      const EngineRun run = EngineRun::running(script(c.n, c.sentences), scattered(c.n, false));
      EXPECT_EQ(run.messageText(), "");
      pages.push_back(pageOf(run));
    }
    ::unsetenv("KORVA_THREADS");
    EXPECT_EQ(pages[0], pages[1]);
    EXPECT_GT(alienation(pages[0]), 0.0f);
  }
}

// Writing the distances out keeps the fit on the square matrix: both fits list the same missing
// cells and tie classes and reach the same coefficient.
TEST(Pairs, AgreeWithTheFitOnTheSquareMatrix) {
  const std::string missings = "MISSINGS = 9 ;\n";
  const EngineRun pairs = EngineRun::running(script(260, "", missings), scattered(260, true));
  std::string withDistances = script(260, "", missings);
  withDistances.replace(withDistances.find("OUTPUT COORD /"), 14, "OUTPUT COORD / DIST /");
  const EngineRun square = EngineRun::running(withDistances, scattered(260, true));
  EXPECT_EQ(pairs.messageText(), "");
  EXPECT_EQ(square.messageText(), "");
  const std::vector<std::string> a = pageOf(pairs), b = pageOf(square);
  for (const char* line : {"Missing cells", " (", "Number of tied Classes"}) {
    SCOPED_TRACE(line);
    EXPECT_FALSE(linesStarting(a, line).empty());
    EXPECT_EQ(linesStarting(a, line), linesStarting(b, line));
  }
  // The same fit in another order of sums: the same local least, to the page's digits nearly.
  EXPECT_NEAR(alienation(a), alienation(b), 0.0003f);
}

// The sorts of the large arrays against the standard library's, on the inputs that choose their
// different paths: few or many elements, all equal, a narrow or a very wide spread of values,
// many equal keys whose order must stay.
TEST(Pairs, SortsAgreeWithTheStandardOnes) {
  struct Case {
    const char* what;
    size_t n;
    float low, high;
    int distinct;  // 0: any value; negative: mostly these few, one in a hundred spread in pairs
  };
  // From 2^18 elements the sorts go by buckets.
  const Case cases[] = {{"one", 1, 1, 1, 0},
                        {"a few", 7, 0.5f, 2, 0},
                        {"all equal", 5000, 3, 3, 0},
                        {"narrow", 100000, 1, 1.001f, 0},
                        {"wide", 200000, 1e-10f, 1e30f, 0},
                        {"many ties", 150000, 1, 100, 40},
                        {"buckets, narrow", 300000, 1, 1.0001f, 0},
                        {"buckets, wide", 400000, 1e-10f, 1e30f, 0},
                        {"buckets, many ties", 300000, 1, 100, 40},
                        {"buckets, sparse ties", 300000, 1e-10f, 1e30f, -3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::mt19937 random(static_cast<unsigned>(c.n));
    std::uniform_real_distribution<double> spread(std::log(c.low), std::log(c.high));
    std::uniform_int_distribution<int> pick(0, std::max(std::abs(c.distinct) - 1, 0));
    std::vector<float> values(c.n);
    for (size_t k = 0; k < c.n; ++k) {
      const bool wide = c.distinct == 0 || (c.distinct < 0 && k % 200 == 0);
      values[k] = c.distinct < 0 && k % 200 == 1 ? values[k - 1]  // the same value twice
                  : wide ? static_cast<float>(std::exp(spread(random)))
                           : 1.0f + pick(random);
    }
    std::vector<float> sorted(c.n), spare(c.n), expected = values;
    engine::korva::sortPositiveValues(c.n, values.data(), sorted.data(), spare.data());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(sorted, expected);

    std::vector<uint64_t> packed(c.n), room(c.n);
    for (size_t k = 0; k < c.n; ++k)
      packed[k] = uint64_t{engine::korva::orderedBits(values[k])} << 32 | k;
    std::vector<uint64_t> stable = packed;
    std::stable_sort(stable.begin(), stable.end(),
                     [](uint64_t a, uint64_t b) { return (a >> 32) < (b >> 32); });
    engine::korva::sortPackedByKey(packed, room, c.n);
    EXPECT_EQ(packed, stable);
  }
}

// However little memory is left, a run ends with its page or a message and an exit status,
// never by a crash: the whole program runs again and again with its address space limited to
// what it holds at its start plus 0, 1, 2 ... MiB until it gives its page, so that memory runs
// out in turn at every place a run takes some (its work area, the pairs, a search's copies for
// other threads, the threads' stacks).
TEST(Pairs, RunningOutOfMemoryEndsTheRunWithAMessage) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "AddressSanitizer reserves more address space than the memory limit allows";
#endif
  const int n = 300;
  const std::string text = script(n, "RANDOM = 3 ;\nCONVERGE ;\n");
  const Files files = scattered(n, false);
  const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                    ("engine-memory-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "__trel2", std::ios::binary) << files.at("__trel2");
  enum Outcome {
    kPage = 10,
    kNotStarted,
    kWorkAreaRefused,
    kTooManyVariables,
    kStoppedShort,
    kStoppedUntold,
    kOther
  };
  std::vector<int> seen;
  for (int extra = 0; extra <= 512 && (seen.empty() || seen.back() != kPage); ++extra) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::setenv("KORVA_THREADS", "4", 1);
      if (::chdir(dir.c_str()) != 0) ::_exit(kOther);
      long pages = 0;
      std::ifstream("/proc/self/statm") >> pages;
      const rlim_t limit = static_cast<rlim_t>(pages) * ::sysconf(_SC_PAGESIZE) +
                           static_cast<rlim_t>(extra) * (1 << 20);
      const rlimit bound{limit, limit};
      ::setrlimit(RLIMIT_AS, &bound);
      std::istringstream in(text);
      std::ostringstream out, errors;
      int status = -1;
      try {
        status = engine::runEngine(in, out, nullptr, engine::Workspace::MAXMEM, &errors);
      } catch (...) {
        ::_exit(kOther);  // never back into the test program
      }
      const std::string page = out.str();
      const auto has = [&](const char* words) { return page.find(words) != std::string::npos; };
      if (status == 0 && has("Coefficient of Alienation")) ::_exit(kPage);
      if (status == 0 && has("Insufficient memory")) ::_exit(kWorkAreaRefused);
      if (status == 0 && has("Too many variables")) ::_exit(kTooManyVariables);
      if (status == 1 && errors.str() == "korva: insufficient memory; the run stopped\n") {
        if (page.empty()) ::_exit(kNotStarted);
        // The page's last line needs memory as well, which may be gone.
        ::_exit(page.ends_with(" Insufficient memory\r\n") ? kStoppedShort : kStoppedUntold);
      }
      ::_exit(kOther);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "with " << extra << " MiB more: signal "
                                   << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    ASSERT_NE(WEXITSTATUS(status), kOther) << "with " << extra << " MiB more";
    seen.push_back(WEXITSTATUS(status));
  }
  std::filesystem::remove_all(dir);
  ASSERT_EQ(seen.back(), kPage) << "no page with 512 MiB more";
  // The sweep met the shortage in the middle of a run too.
  EXPECT_NE(std::find(seen.begin(), seen.end(), kStoppedShort), seen.end());
}

}  // namespace
}  // namespace enginetest
