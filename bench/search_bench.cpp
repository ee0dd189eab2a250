// The search for better maps and the large tables, side by side in one run, through the whole
// console pipeline (trel, korva, fendex as brixel.sh runs them):
//   quality - on the tables of a data folder and on random 8-D data of 50 to 200 points, the
//             coefficient of alienation K of the classic fit, of "search harder" (20 starts,
//             full convergence), of the best of 100 random starts of the fit (with its classic
//             rule and another seed: the check that "search harder" comes within 0.0005 of it
//             and never above the classic fit) and, for comparison, of the best of those 100
//             starts each fitted to convergence; each K computed here from the map and the
//             dissimilarities alone;
//   time    - "search harder" at n = 200 and 2,000, and single starts of 500 to 2,000
//             observations of 8 variables (5,000 and 10,000 when asked), the median wall and
//             processor time and the peak memory of the programs.
// Usage: search_bench [program directory] [data folder of *.tbl files] [largest n] [time]
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

#include "bench_support.h"

namespace {

namespace fs = std::filesystem;

struct Table {
  std::string name;
  int n = 0, k = 0;
  std::vector<double> x;  // row after row
};

bool isNumber(const std::string& text) {
  char* end = nullptr;
  std::strtod(text.c_str(), &end);
  return !text.empty() && *end == '\0';
}

// A table file: ';' comment lines; a first line whose first cell is "Name" names the columns; a
// line whose first cell is not a number names its observation; lines with an empty cell ("_")
// are left out, as a user marks them Out.
Table readTableFile(const fs::path& path) {
  Table t;
  t.name = path.stem().string();
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::istringstream cells(line);
    std::vector<std::string> row;
    for (std::string cell; cells >> cell;) row.push_back(cell);
    if (row.empty() || row[0][0] == ';' || row[0] == "Name") continue;
    if (std::find(row.begin(), row.end(), "_") != row.end()) continue;
    if (!isNumber(row[0])) row.erase(row.begin());
    t.k = static_cast<int>(row.size());
    for (const std::string& cell : row) t.x.push_back(std::strtod(cell.c_str(), nullptr));
    ++t.n;
  }
  return t;
}

Table gaussianTable(int n, int k, unsigned long long seed) {
  Table t{"random 8-D #" + std::to_string(seed), n, k, {}};
  bench::Values values(seed);
  for (int v = 0; v < n * k; ++v) {
    const double u1 = 1.0 - values.next(), u2 = values.next();
    t.x.push_back(std::sqrt(-2.0 * std::log(u1)) * std::cos(2.0 * M_PI * u2));
  }
  return t;
}

// The preprocessor input as the workbench writes it: counts above 999 behind "***".
void writeInput(const fs::path& path, const Table& t) {
  std::ofstream out(path, std::ios::binary);
  char head[64];
  if (t.n <= 999)
    std::snprintf(head, sizeof head, "%3d%3d%3d        bench", t.n, t.k, 1);
  else
    std::snprintf(head, sizeof head, "***%3d%3d   %5dbench", t.k, 1, t.n);
  out << head << "\r\n(" << t.k << "f16.6)\r\n";
  char field[32];
  for (int i = 0; i < t.n; ++i) {
    for (int j = 0; j < t.k; ++j) {
      std::snprintf(field, sizeof field, "%16.6f", t.x[static_cast<size_t>(i * t.k + j)]);
      out << field;
    }
    out << "\r\n";
  }
}

// The workbench's script with its extra sentences, the coordinates written with eight
// decimals for the computation of K here.
void writeScript(const fs::path& path, int n, const std::string& sentences) {
  const std::string lift = n > 200 ? " MAXVARS = " + std::to_string(n) + " ;\r\n         " : " ";
  std::ofstream out(path, std::ios::binary);
  out << "$FOR XN = X" << n << "\r\n$MATRINP" << lift << "NAMES= X1 TO XN ;\r\n"
      << "         FILE= '__trel2';\r\n         FORMAT = '" << (n > 999 ? "BINARY" : "(10F8.4)")
      << "';\r\n$KORVA" << lift
      << "NAMES = X1 TO XN ;\r\n         DATA = DISSIM ;\r\n         MINDIM = 2 ;\r\n"
      << "         MAXDIM = 2 ;\r\n"
      << sentences << "         OUTPUT COORD / FILE = '__trel3' / FORMAT = '(2F16.8)' ;\r\n"
      << "$ENDFOR\r\n$END\r\n";
}

struct Measure {
  double wallMs = -1;  // negative: the run failed
  double cpuMs = 0;
  long peakKb = 0;
};

// The pipeline script on dir/run, with the time and peak memory of it and its programs.
Measure runPipeline(const fs::path& bin, const fs::path& dir) {
  std::fflush(stdout);  // or the child would write the parent's pending output again
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    if (!std::freopen("/dev/null", "w", stdout) || !std::freopen("/dev/null", "w", stderr))
      _exit(127);
    const std::string script = (bin / "brixel.sh").string(), base = (dir / "run").string(),
                      work = dir.string() + "/";
    execl("/bin/sh", "sh", script.c_str(), base.c_str(), work.c_str(), "",
          static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  const std::chrono::duration<double, std::milli> wall = std::chrono::steady_clock::now() - start;
  Measure m;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || !fs::exists(dir / "run.out")) return m;
  m.wallMs = wall.count();
  m.cpuMs = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
            (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
  m.peakKb = usage.ru_maxrss;
  return m;
}

// The coefficient of alienation of the map in __trel3 for the dissimilarities in __trel2,
// computed afresh: distances of the map, rank images with tied dissimilarities ordered by
// distance, K = sqrt(1 - mu^2) with mu = sum d d* / sum d^2.
double independentK(const fs::path& dir, int n) {
  std::ifstream matrix(dir / "__trel2", std::ios::binary), map(dir / "__trel3");
  std::vector<double> delta(static_cast<size_t>(n) * n), x(static_cast<size_t>(n)),
      y(static_cast<size_t>(n));
  if (n > 999) {
    // The binary matrix: a 16-byte head, then the rows of 32-bit reals.
    matrix.seekg(16);
    std::vector<float> row(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
      matrix.read(reinterpret_cast<char*>(row.data()), static_cast<std::streamsize>(4 * n));
      for (int j = 0; j < n; ++j) delta[static_cast<size_t>(i) * n + j] = row[j];
    }
  }
  std::string line;
  for (int i = 0, j = 0; n <= 999 && i < n && std::getline(matrix, line);) {
    for (size_t c = 0; c + 8 <= line.size() && j < n; c += 8, ++j)
      delta[static_cast<size_t>(i) * n + j] = std::strtod(line.substr(c, 8).c_str(), nullptr);
    if (j == n) ++i, j = 0;
  }
  for (int i = 0; i < n; ++i) map >> x[static_cast<size_t>(i)] >> y[static_cast<size_t>(i)];
  std::vector<double> d, dis;
  for (int i = 0; i < n; ++i)
    for (int j = i + 1; j < n; ++j) {
      d.push_back(std::hypot(x[i] - x[j], y[i] - y[j]));
      dis.push_back(delta[static_cast<size_t>(i) * n + j]);
    }
  std::vector<size_t> byDissimilarity(d.size()), byDistance(d.size());
  std::iota(byDissimilarity.begin(), byDissimilarity.end(), 0);
  std::iota(byDistance.begin(), byDistance.end(), 0);
  std::sort(byDissimilarity.begin(), byDissimilarity.end(),
            [&](size_t a, size_t b) { return dis[a] != dis[b] ? dis[a] < dis[b] : d[a] < d[b]; });
  std::sort(byDistance.begin(), byDistance.end(), [&](size_t a, size_t b) { return d[a] < d[b]; });
  double dd = 0, d2 = 0;
  for (size_t r = 0; r < d.size(); ++r) {
    dd += d[byDissimilarity[r]] * d[byDistance[r]];
    d2 += d[byDistance[r]] * d[byDistance[r]];
  }
  const double mu = dd / d2;
  return std::sqrt(std::max(0.0, 1.0 - mu * mu));
}

// K as the results page gives it, where the computation here would need too much memory.
double pageK(const fs::path& dir) {
  std::ifstream out(dir / "run.out");
  for (std::string line; std::getline(out, line);)
    if (line.find("Coefficient of Alienation") != std::string::npos)
      return std::strtod(line.substr(line.rfind(' ')).c_str(), nullptr);
  return -1.0;
}

const std::string kSearchHarder = "         RANDOM = 19 ;\r\n         CONVERGE ;\r\n";
const std::string kHundredStarts = "         RANDOM = 100 ;\r\n         SEED = 2 ;\r\n";
const std::string kHundredConverged = kHundredStarts + "         CONVERGE ;\r\n";

// One fit of the table: K computed here (0 when not asked for), and the pipeline's measure.
double fitK(const fs::path& bin, const fs::path& dir, const Table& t, const std::string& sentences,
            Measure* measure = nullptr, bool computeK = true) {
  writeInput(dir / "run.in", t);
  writeScript(dir / "run.dsk", t.n, sentences);
  fs::remove(dir / "run.out");
  const Measure m = runPipeline(bin, dir);
  if (measure) *measure = m;
  if (m.wallMs < 0) return -1.0;
  if (!computeK) return 0.0;
  return t.n <= 5000 ? independentK(dir, t.n) : pageK(dir);
}

bool quality(const fs::path& bin, const fs::path& dir, const std::vector<Table>& tables) {
  std::printf("Quality: K of each map, computed from the map and the dissimilarities alone\n");
  std::printf("%-22s %5s %9s %9s %9s %11s %9s %11s  %s\n", "table", "n", "classic", "harder",
              "best 100", "harder-best", "100 conv.", "harder-conv", "checks");
  bool all = true;
  for (const Table& t : tables) {
    const double classic = fitK(bin, dir, t, "");
    const double harder = fitK(bin, dir, t, kSearchHarder);
    const double best = fitK(bin, dir, t, kHundredStarts);
    const double converged = fitK(bin, dir, t, kHundredConverged);
    const bool ok = classic >= 0 && harder >= 0 && best >= 0 && harder <= best + 0.0005 &&
                    harder <= classic + 1e-9;
    all = all && ok;
    std::printf("%-22s %5d %9.5f %9.5f %9.5f %+11.5f %9.5f %+11.5f  %s\n", t.name.c_str(), t.n,
                classic, harder, best, harder - best, converged, harder - converged,
                ok ? "ok" : "FAILED");
  }
  return all;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// Median wall and processor time of RUNS runs, the peak memory, and K of the last map.
bool timing(const fs::path& bin, const fs::path& dir, const std::string& what, const Table& t,
            const std::string& sentences, int runs) {
  std::vector<double> wall, cpu;
  long peak = 0;
  double K = 0;
  for (int r = 0; r < runs; ++r) {
    Measure m;
    if ((K = fitK(bin, dir, t, sentences, &m, r == runs - 1)) < 0) {
      std::printf("%-34s failed\n", what.c_str());
      return false;
    }
    wall.push_back(m.wallMs);
    cpu.push_back(m.cpuMs);
    peak = std::max(peak, m.peakKb);
  }
  std::printf("%-34s %10.0f %10.0f %10ld %9.5f  (%d runs)\n", what.c_str(), median(wall),
              median(cpu), peak / 1024, K, runs);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const fs::path bin = fs::absolute(argc > 1 ? fs::path(argv[1]) : fs::path(BRIX_BIN_DIR));
  const fs::path data = argc > 2 ? fs::path(argv[2]) : fs::path(BRIX_SOURCE_DIR) / "examples";
  const int largest = argc > 3 ? std::atoi(argv[3]) : 2000;
  const fs::path dir = fs::temp_directory_path() / ("search-bench-" + std::to_string(getpid()));
  fs::create_directories(dir);

  std::vector<Table> tables;
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(data))
    if (entry.path().extension() == ".tbl") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  for (const fs::path& file : files) tables.push_back(readTableFile(file));
  for (int n : {50, 100, 150, 200})
    for (unsigned long long seed : {1ULL, 2ULL}) {
      tables.push_back(gaussianTable(n, 8, seed * 1000 + n));
      tables.back().name = "random 8-D, seed " + std::to_string(seed);
    }
  // "time" as the fourth argument leaves out the comparison of the maps' quality.
  const bool timeOnly = argc > 4 && std::string(argv[4]) == "time";
  bool ok = timeOnly || quality(bin, dir, tables);

  std::printf("\nTime of the whole pipeline (ms) and peak memory (MiB)\n");
  std::printf("%-34s %10s %10s %10s %9s\n", "case", "wall", "cpu", "peak", "K");
  ok = timing(bin, dir, "single start, n = 200", gaussianTable(200, 8, 7), "", 5) && ok;
  ok = timing(bin, dir, "search harder, n = 200", gaussianTable(200, 8, 7), kSearchHarder, 5) && ok;
  for (int n : {500, 1000, 2000, 5000, 10000})
    if (n <= largest)
      ok = timing(bin, dir, "single start, n = " + std::to_string(n), gaussianTable(n, 8, 7), "",
                  n <= 5000 ? 3 : 1) &&
           ok;
  if (largest >= 2000)
    ok = timing(bin, dir, "search harder, n = 2000", gaussianTable(2000, 8, 7), kSearchHarder, 1) &&
         ok;
  fs::remove_all(dir);
  return ok ? 0 : 1;
}
