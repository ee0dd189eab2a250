// The in-process harness of the engine tests.
#include "tests/engine/common/harness.h"

#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>

#include "engine/for/for_blocks.h"
#include "engine/globals/views.h"
#include "engine/util/listing.h"
#include "engine/util/reader.h"
#include "engine/util/sections.h"
#include "tests/engine/common/golden.h"

namespace enginetest {

namespace fs = std::filesystem;

namespace {

// A blank followed by 79 dashes is the rule that messages() searches for in the listing.
const std::string kRule = " " + std::string(79, '-');

// A FOR block code is a symbol such as "{1" or "}11", recognised by w(1).
bool isBlockCode(const engine::Name8& w) {
  return w(1) == '{' || w(1) == '}';
}

// Where the recording dispatcher writes; set while runForBlocks runs.
EngineRun* gRecording = nullptr;
// These are globals because the dispatcher is handed over as a plain function that receives only
// the engine state; runForBlocks sets both and clears them afterwards.
std::vector<std::string>* gPasses = nullptr;

// Takes the place of SECDSP: records the pass's symbols up to the next block
// code and leaves IPOS on it, as the dispatcher does.
void recordingDispatch(engine::EngineState& st) {
  // For the symbols "$ RUN ; $ }1" with IPOS on the first "$", the pass "$ RUN ; $" is recorded
  // and IPOS is left on "}1". When IPOS already stands on a block code, "" is recorded.
  engine::SymbolTable& s = st.SYMTAB;
  const int from = s.IPOS;
  while (s.IPOS <= s.NSYM && !isBlockCode(s.SYM(s.IPOS))) s.IPOS += 1;
  gPasses->push_back(gRecording->symbolText(from, s.IPOS - 1));
}

// With %g, 1.0 prints as "1" and 0.5 as "0.5", so whole numbers appear without decimals.
std::string numberText(float v) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(v));
  return text;
}

}  // namespace

EngineRun::EngineRun() : EngineRun(std::string_view()) {}

// The streams live on the heap because the state is built over references to them, and the
// addresses must stay fixed when an EngineRun is moved.
EngineRun::EngineRun(std::string_view script)
    : in_(std::make_unique<std::istringstream>(std::string(script))),
      out_(std::make_unique<std::ostringstream>()),
      listing_(std::make_unique<std::ostringstream>()) {
  st = std::make_unique<engine::EngineState>(*in_, *out_, listing_.get());
}

// dir_ is exchanged with an empty path so that the moved-from object's destructor does not remove
// the directory.
EngineRun::EngineRun(EngineRun&& other) noexcept
    : st(std::move(other.st)),
      in_(std::move(other.in_)),
      out_(std::move(other.out_)),
      listing_(std::move(other.listing_)),
      dir_(std::exchange(other.dir_, fs::path())),
      mark_(other.mark_),
      passes_(std::move(other.passes_)),
      halted_(other.halted_) {}

EngineRun::~EngineRun() {
  // st is declared before the streams, so without this reset it would be destroyed after them.
  st.reset();  // it writes to the streams as it goes
  std::error_code ec;
  if (!dir_.empty()) fs::remove_all(dir_, ec);
}

EngineRun EngineRun::reading(std::string_view script) {
  EngineRun e(script);
  engine::DRKSET(*e.st);
  return e;
}

// The halt is caught inside the directory, and UNITS is flushed whether or not the run halted.
EngineRun EngineRun::running(std::string_view script, const Files& files) {
  EngineRun e(script);
  e.st->WORK.take();
  e.inDirectory(files, [&] {
    try {
      engine::CMDRUN(*e.st);
    } catch (const engine::EngineHalt&) {
      e.halted_ = true;
    }
    e.st->UNITS.flush();
  });
  return e;
}

// The process's current directory changes for the duration of step, so the engine opens files by
// bare name. The directory stays until the destructor.
void EngineRun::inDirectory(const Files& files, const std::function<void()>& step) {
  std::string templ = (fs::temp_directory_path() / "engine-test-XXXXXX").string();
  dir_ = mkdtemp(templ.data());
  for (const auto& [name, text] : files) writeFile(dir_ / name, text);
  const fs::path home = fs::current_path();
  fs::current_path(dir_);
  step();
  fs::current_path(home);
}

// FNDFOR returns 0 when no FOR remains. When CODFOR leaves end at 0, as it does for an unbalanced
// block, max(end, k) + 1 moves the search to just past that FOR.
void EngineRun::runForBlocks(bool realSections) {
  gRecording = this;
  gPasses = &passes_;
  engine::EngineState& e = *st;
  engine::SymbolTable& s = e.SYMTAB;
  try {
    for (int k = engine::FNDFOR(e, s.IPOS); k > 0; k = engine::FNDFOR(e, s.IPOS)) {
      int end = 0;
      engine::CODFOR(e, k, end);
      if (realSections) {
        engine::DOFOR(e, k, end);
      } else {
        engine::DOFOR(e, k, end, recordingDispatch);
      }
      s.IPOS = std::max(end, k) + 1;
    }
  } catch (const engine::EngineHalt&) {
    halted_ = true;
  }
  gRecording = nullptr;
  gPasses = nullptr;
}

std::vector<std::string> EngineRun::messages() const {
  const std::string text = listing_->str();
  // mark_ is a byte offset, so the lines start exactly where markMessages left off.
  if (mark_ != std::string::npos) return splitLines(std::string_view(text).substr(mark_));
  const std::vector<std::string> lines = splitLines(text);
  const auto firstRule = std::find(lines.begin(), lines.end(), kRule);
  const auto secondRule =
      firstRule == lines.end() ? lines.end() : std::find(firstRule + 1, lines.end(), kRule);
  // With no rule at all, the listing has no echo and all its lines count as messages. With only
  // one rule, there are none.
  if (secondRule == lines.end())
    return firstRule == lines.end() ? lines : std::vector<std::string>();
  // Lines after a third rule are not messages of the sections.
  return std::vector<std::string>(secondRule + 1, std::find(secondRule + 1, lines.end(), kRule));
}

std::string EngineRun::messageText() const {
  std::string text;
  for (const std::string& line : messages()) text += line + "\n";
  return text;
}

void EngineRun::markMessages() {
  // The current size of the listing marks where later messages begin.
  mark_ = listing_->str().size();
}

std::vector<std::string> EngineRun::results() const {
  return splitLines(out_->str());
}

std::vector<std::string> EngineRun::symbols() const {
  std::vector<std::string> out;
  const engine::SymbolTable& s = st->SYMTAB;
  for (int i = 1; i <= s.NSYM; ++i)
    out.push_back(s.isNumber(i) ? "#" + numberText(s.SYMVAL(i)) : std::string(s.SYM(i).trimmed()));
  return out;
}

std::string EngineRun::symbolText(int from, int to) const {
  const engine::SymbolTable& s = st->SYMTAB;
  std::string text;
  for (int p = from; p <= to; ++p) {
    if (!text.empty()) text += ' ';
    text += s.isNumber(p) ? numberText(s.SYMVAL(p)) : std::string(s.SYM(p).trimmed());
  }
  return text;
}

// Positions start at 1, so 0 cannot be confused with a found symbol; the word is compared as a
// Name8, the same way the symbols are stored.
int EngineRun::find(const std::string& word, int from) const {
  const engine::SymbolTable& s = st->SYMTAB;
  for (int i = from; i <= s.NSYM; ++i)
    if (s.SYM(i) == engine::Name8(word)) return i;
  return 0;
}

std::vector<std::string> EngineRun::codes() const {
  std::vector<std::string> found;
  const engine::SymbolTable& s = st->SYMTAB;
  for (int p = 1; p <= s.NSYM; ++p)
    if (isBlockCode(s.SYM(p))) found.emplace_back(s.SYM(p).trimmed());
  return found;
}

float EngineRun::data(int i, int j) const {
  const int cases = st->DATINP.DNCASE;
  return engine::MatView<const float>(st->WORK.data(), cases, st->VARDIC.NVAR).at(i, j);
}

float EngineRun::scalar(const std::string& name) const {
  float value = 0.0f;
  bool found = false;
  st->SCLTAB.SCLGET(engine::Name8(name), value, found);
  // -12345 stands for both a missing scalar and a scalar whose value is -12345.
  return found ? value : -12345.0f;
}

std::vector<std::string> trimmed(std::span<const engine::Name8> names) {
  std::vector<std::string> out;
  for (const engine::Name8& n : names) out.emplace_back(n.trimmed());
  return out;
}

std::string matrixFile(int n, const std::function<double(int, int)>& value) {
  std::string text;
  char field[32];
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n; ++j) {
      std::snprintf(field, sizeof field, "%8.4f", value(i, j));
      text += field;
      // With n = 12, each row is written as 10 fields and CR LF, then 2 fields and CR LF.
      if (j % 10 == 0 || j == n) text += "\r\n";
    }
  }
  return text;
}

// The storage has at least 3 axes even when maxdim is smaller. NPAIR counts the pairs i < j, for
// example 10 for nv = 5.
WorkArea::WorkArea(int nv, int maxdim, int ltie) : storage(nv, std::max(maxdim, 3)) {
  par.NV = nv;
  par.MAXDIM = maxdim;
  par.NPAIR = nv * (nv - 1) / 2;
  par.LTIE = ltie;
  layout = engine::korva::layoutWork(nv, maxdim, ltie);
  area.assign(static_cast<size_t>(layout.I11), 0.0f);
  // The views are bound into area and storage, so neither may be resized or moved afterwards.
  w = engine::korva::bindWork(area, layout, nv, ltie, storage);
}

// Point i is pts[i - 1], and every point needs as many coordinates as pts[0]. For the points (0,0)
// and (3,4), the coefficient is 5 for Euclidean, 25 for Squared and 7 for CityBlock; every pair
// gets weight 1.
void WorkArea::coefficientsFromPoints(const std::vector<std::vector<double>>& pts, Metric metric) {
  const bool cityBlock = metric == Metric::CityBlock;
  for (int i = 1; i < w.NV; ++i) {
    for (int j = i + 1; j <= w.NV; ++j) {
      double s = 0.0;
      for (size_t a = 0; a < pts[0].size(); ++a) {
        const double diff = pts[i - 1][a] - pts[j - 1][a];
        s += cityBlock ? std::fabs(diff) : diff * diff;
      }
      const int k = engine::korva::pairNumber(w.NV, i, j);
      w.PCOEF(k) = static_cast<float>(metric == Metric::Euclidean ? std::sqrt(s) : s);
      w.PWGT(k) = 1.0f;
    }
  }
}

engine::korva::SymegOutcome WorkArea::start() {
  const engine::korva::SymegOutcome out = engine::korva::SSAINI(par, w);
  for (int a = 1; a <= par.MAXDIM; ++a) {
    // The start configuration is copied from XCUR into XINI for every axis up to MAXDIM.
    for (int i = 1; i <= w.NV; ++i) w.XINI.at(i, a) = w.XCUR.at(i, a);
  }
  return out;
}

}  // namespace enginetest
