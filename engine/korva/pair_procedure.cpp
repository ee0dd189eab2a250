// The procedure on the rank-ordered pairs: the chosen coefficients read from
// the input matrix where they are, sorted once into the order of their ranks
// with their tie classes marked, then the start and the fits as on the square
// matrix.
#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <new>

#include "engine/korva/chunks.h"
#include "engine/korva/messages.h"
#include "engine/korva/pairs.h"
#include "engine/korva/procedure.h"
#include "engine/korva/progress.h"
#include "engine/korva/section.h"
#include "engine/korva/shells.h"
#include "engine/util/listing.h"

namespace engine::korva {

bool fitsOnPairs(const SSAPAR& par) {
  return par.NV > MATINP::MAXCOL && par.NV <= kMostPairedPoints && par.NEXTV == 0 &&
         par.OUTDST == 0 && par.TYING <= 0.0f;
}

namespace {

// Ranks ascend from the smallest dissimilarity or the largest similarity.
uint32_t rankKey(const SSAPAR& par, float coef) {
  const uint32_t bits = orderedBits(coef);
  return par.PROXIM == 1 ? ~bits : bits;
}

float coefficientOf(const SSAPAR& par, uint32_t key) {
  const uint32_t bits = par.PROXIM == 1 ? ~key : key;
  return std::bit_cast<float>((bits & 0x80000000u) ? (bits & 0x7fffffffu) : ~bits);
}

// A missing pair's key: after every present one, so that the sort leaves the
// missing pairs at the end, where they are cut off.
constexpr uint64_t kMissingKey = uint64_t{0xffffffffu} << 32;

struct Coefficients {
  std::vector<uint64_t> keys;    // rank key and pair word of each pair
  std::vector<float> columns;    // every pair's coefficient, NaN for a missing one
  std::vector<int32_t> present;  // each point's present coefficients
  std::vector<int32_t> cells;    // the missing ones, i and j after each other
  float lowest = 1.0E38f, highest = -1.0E38f;  // of the present ones
};

// What a chunk of the columns finds besides the keys and coefficients.
struct ColumnsRead {
  std::vector<int32_t> present;
  std::vector<std::pair<int32_t, int32_t>> missing;
  float lowest = 1.0E38f, highest = -1.0E38f;
};

// Every pair's key and coefficient, column after column of the chosen
// variables (the order that equal keys keep), and the missing cells in the
// order of the pairs.
Coefficients readCoefficients(const EngineState& st) {
  const SSAPAR& par = st.SSAPAR;
  const int n = par.NV;
  std::vector<int> column(static_cast<size_t>(n) + 1);
  for (int i = 1; i <= n; ++i) column[static_cast<size_t>(i)] = par.namesColumn(i);
  const size_t pairs = static_cast<size_t>(n) * static_cast<size_t>(n - 1) / 2;
  Coefficients c;
  c.keys.resize(pairs);
  c.columns.resize(pairs);
  ColumnsRead read[kChunks];
  for (ColumnsRead& mine : read) mine.present.assign(static_cast<size_t>(n), 0);
  forEachTriangleColumn(static_cast<size_t>(n), [&](int chunk, size_t jFromZero, size_t first) {
    ColumnsRead& mine = read[chunk];
    const int j = static_cast<int>(jFromZero) + 1;
    for (int i = 1; i < j; ++i) {
      const size_t k = first + static_cast<size_t>(i - 1);
      const float coef = st.MATINP.element(column[static_cast<size_t>(i)], column[static_cast<size_t>(j)]);
      if (ISMISS(st.MATINP, coef)) {
        mine.missing.emplace_back(i, j);
        c.columns[k] = std::numeric_limits<float>::quiet_NaN();
        c.keys[k] = kMissingKey | pairWord(i, j);
        continue;
      }
      c.columns[k] = coef;
      c.keys[k] = uint64_t{rankKey(par, coef)} << 32 | pairWord(i, j);
      mine.lowest = std::min(mine.lowest, coef);
      mine.highest = std::max(mine.highest, coef);
      ++mine.present[static_cast<size_t>(i - 1)];
      ++mine.present[static_cast<size_t>(j - 1)];
    }
  });
  c.present.assign(static_cast<size_t>(n), 0);
  std::vector<std::pair<int32_t, int32_t>> missing;
  for (const ColumnsRead& mine : read) {
    for (size_t p = 0; p < mine.present.size(); ++p) c.present[p] += mine.present[p];
    missing.insert(missing.end(), mine.missing.begin(), mine.missing.end());
    c.lowest = std::min(c.lowest, mine.lowest);
    c.highest = std::max(c.highest, mine.highest);
  }
  std::sort(missing.begin(), missing.end());
  for (const auto& [i, j] : missing) c.cells.insert(c.cells.end(), {i, j});
  return c;
}

// The classes of two before the larger ones, so that the rank images order
// them in one loop without a branch; each kind in the order of its places.
void putClassesOfTwoFirst(PairStore& store) {
  std::vector<uint32_t>& classes = store.classes;
  const auto tiedAt = [&](size_t place) {
    return place < store.pairs.size() && (store.pairs[place] & kTiedWithBefore);
  };
  std::vector<uint32_t> larger;
  size_t twos = 0;
  for (const uint32_t first : classes) {
    if (tiedAt(first + 2)) {
      larger.push_back(first);
    } else {
      classes[twos++] = first;
    }
  }
  std::copy(larger.begin(), larger.end(), classes.begin() + static_cast<ptrdiff_t>(twos));
  store.classesOfTwo = twos;
}

// The pairs in the order of their ranks, their coefficients on the common
// scale in the places of the rank images, and the tie classes counted (with
// ties treated, equal coefficients form a class).
void storeInRankOrder(SSAPAR& par, const CommonScale& scale, std::vector<uint64_t>& keys,
                      PairStore& store) {
  {
    std::vector<uint64_t> spare(keys.size());
    sortPackedByKey(keys, spare, keys.size());
  }
  size_t m = keys.size();
  while (m > 0 && (keys[m - 1] & kMissingKey) == kMissingKey) --m;
  store.pairs.resize(m);
  store.image.resize(m);
  par.NTIECL = 0;
  par.LTIE = 0;
  for (size_t r = 0; r < m; ++r) {
    const auto key = static_cast<uint32_t>(keys[r] >> 32);
    const bool tied = par.TYING == 0.0f && r > 0 && key == static_cast<uint32_t>(keys[r - 1] >> 32);
    store.pairs[r] = static_cast<uint32_t>(keys[r]) | (tied ? kTiedWithBefore : 0u);
    if (tied && (r == 1 || !(store.pairs[r - 1] & kTiedWithBefore)))
      store.classes.push_back(static_cast<uint32_t>(r - 1));
    store.image[r] = scale(coefficientOf(par, key));
  }
  par.NTIECL = static_cast<int32_t>(store.classes.size());
  keys = std::vector<uint64_t>();
  putClassesOfTwoFirst(store);
}

// The configurations and the scratch of the rotation and the eigenvalues.
void takeConfigurations(const SSAPAR& par, PairStore& store) {
  const int n = par.NV;
  const int md3 = std::max(par.MAXDIM, 3);
  store.configs.resize(4 * static_cast<size_t>(n) * static_cast<size_t>(md3));
  store.scratch.resize(static_cast<size_t>(std::max(n, 2 * md3 * (md3 + 5))));
}

// The start configuration from the coefficients on the common scale, read
// column after column.
SymegOutcome start(const SSAPAR& par, const CommonScale& scale, std::vector<float>& columns,
                   PairStore& store) {
  for (float& coef : columns) coef = std::isnan(coef) ? 0.0f : scale(coef);
  const SymegOutcome outcome =
      startFromColumns(par, columns, MatView<float>(store.configs.data(), par.NV, std::max(par.MAXDIM, 3)),
                       Span1<float>(store.scratch.data(), static_cast<int>(store.scratch.size())));
  columns = std::vector<float>();
  return outcome;
}

SsaWork bindPairs(const SSAPAR& par, PairStore& store) {
  const int n = par.NV;
  const int md3 = std::max(par.MAXDIM, 3);
  const auto m = store.pairs.size();
  const auto block = static_cast<size_t>(n) * static_cast<size_t>(md3);
  store.dist.resize(m);
  store.spare.resize(m);
  store.weight.resize(par.WEIGHT != 0 ? m : 0);
  SsaWork w;
  w.NV = n;
  w.NPAIR = static_cast<int>(m);
  w.PAIRS = store.pairs;
  w.CLASSES = store.classes;
  w.CLASSES_OF_TWO = store.classesOfTwo;
  w.SPARE = store.spare;
  w.DIST = Span1<float>(store.dist.data(), w.NPAIR);
  w.RIMG = Span1<float>(store.image.data(), w.NPAIR);
  w.PWGT = Span1<float>(store.weight.data(), static_cast<int>(store.weight.size()));
  w.PSCR = Span1<float>(store.scratch.data(), static_cast<int>(store.scratch.size()));
  float* x = store.configs.data();
  w.XCUR = MatView<float>(x, n, md3);
  w.XNEW = MatView<float>(x + block, n, md3);
  w.XDIR = MatView<float>(x + 2 * block, n, md3);
  w.XINI = MatView<float>(x + 3 * block, n, md3);
  return w;
}

// The preparation up to the bound work arrays and the start configuration
// (its outcome in START); false after the message that ends the procedure.
bool prepare(EngineState& st, PairStore& store, SsaWork& w, SymegOutcome& START) {
  SSAPAR& par = st.SSAPAR;
  const auto column = [&](int i) { return par.namesColumn(i); };
  if (allZero(st, [&](int i, int j) { return st.MATINP.element(column(i), column(j)); })) {
    reportZeroMatrix(st);
    return false;
  }
  Coefficients c = readCoefficients(st);
  checkPresentCoefficients(st, c.present);
  listMissingCells(st, c.cells);
  const CommonScale scale = commonScale(par, c.lowest, c.highest);
  takeConfigurations(par, store);
  START = start(par, scale, c.columns, store);
  storeInRankOrder(par, scale, c.keys, store);
  if (par.TYING >= 0.0f) listTieClasses(st);
  w = bindPairs(par, store);
  return true;
}

}  // namespace

void SSAMAIPairs(EngineState& st) {
  SSAPAR& par = st.SSAPAR;
  listParameters(st);
  par.NPAIR = static_cast<int32_t>(int64_t{par.NV} * (par.NV - 1) / 2);
  listOptions(st);
  par.LBLWID = LBLWID(st);
  PairStore store;
  SsaWork w;
  SymegOutcome outcome;
  try {
    if (!prepare(st, store, w, outcome)) return;
  } catch (const std::bad_alloc&) {
    errorAt(st, kTooManyForKorvaFmt, Fields(), 1, st.SYMTAB.IPOS);
    return;
  }
  FitProgress progress(par.PRGFIL, (par.MAXDIM - par.MINDIM + 1) * (1 + par.NRAND),
                       par.CONVRG == 1);
  progress.prepared();
  w.PROGRESS = &progress;
  reportEigen(st, outcome);
  weighPairs(par, w);
  fitDimensionalities(st, w);
  if (par.OUTOPN == 1) st.UNITS.close(st.RUNCTL.FILUNI);
}

}  // namespace engine::korva
