// Preparation of the coefficients: packing, missing cells, variables without
// any present coefficient, tie classes; and the labels of the variables.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/korva/procedure.h"
#include "engine/util/listing.h"

namespace engine::korva {

namespace {

constexpr std::string_view kBadKFmt = "('  ERROR IN ARGUMENT K GIVEN TO SUB. FNDIJ')";
constexpr std::string_view kAllMissingFmt =
    "(' **Error** : Variable ',A,' has missing coefficients',/,"
    "'             with all the other variables. Please,',/,"
    "'             check your data or suppress this variable',/,"
    "'             from the process of KORVA.')";
constexpr std::string_view kAbortedFmt = "('             The execution is aborted.')";
constexpr std::string_view kMissingCountFmt = "(/,' There are',I6,'  Missing cells')";
constexpr std::string_view kMissingListFmt =
    "(' List of Missing cells',/,10(' (',I3,',',I3,')  '))";
// The same with room for the points of a lifted limit.
constexpr std::string_view kWideMissingListFmt =
    "(' List of Missing cells',/,10(' (',I4,',',I4,')  '))";
constexpr std::string_view kTieClassesFmt = "(/,' Number of tied Classes ',17('.'),I4)";
// A count that four columns cannot hold takes eight instead of asterisks.
constexpr std::string_view kManyTieClassesFmt = "(/,' Number of tied Classes ',17('.'),I8)";

// The number of present coefficients of each variable with the others.
std::vector<int32_t> presentCounts(const SsaWork& w) {
  std::vector<int32_t> present(static_cast<size_t>(w.NV), 0);
  int k = 0;
  for (int i = 1; i < w.NV; ++i) {
    for (int j = i + 1; j <= w.NV; ++j) {
      if (w.PWGT(++k) == 0.0f) continue;
      ++present[static_cast<size_t>(i - 1)];
      ++present[static_cast<size_t>(j - 1)];
    }
  }
  return present;
}

std::vector<int32_t> missingCells(EngineState& st, const SsaWork& w) {
  std::vector<int32_t> cells;
  for (int k = 1; k <= w.NPAIR; ++k) {
    if (w.PWGT(k) != 0.0f) continue;
    int i = 0, j = 0;
    FNDIJ(st, k, i, j);
    cells.push_back(i);
    cells.push_back(j);
  }
  return cells;
}

}  // namespace

void checkPresentCoefficients(EngineState& st, const std::vector<int32_t>& PRESENT) {
  const SSAPAR& par = st.SSAPAR;
  bool reported = false;
  for (int j = 1; j <= par.NV; ++j) {
    if (PRESENT[static_cast<size_t>(j - 1)] != 0) continue;
    LSTWR(st, kAllMissingFmt, Fields().a(st.MATINP.MCNAME(par.namesColumn(j))));
    ERRCNT(st, 4);
    reported = true;
  }
  if (reported) abortForMissingCoefficients(st);
}

void listMissingCells(EngineState& st, const std::vector<int32_t>& CELLS) {
  SSAPAR& par = st.SSAPAR;
  par.NMISS = static_cast<int32_t>(CELLS.size() / 2);
  if (par.NMISS == 0) return;
  writeResults(st, kMissingCountFmt, Fields().i(par.NMISS));
  writeResults(st, par.NV > 999 ? kWideMissingListFmt : kMissingListFmt, Fields().ints(CELLS));
}

void listTieClasses(EngineState& st) {
  const SSAPAR& par = st.SSAPAR;
  writeResults(st, par.NTIECL > 9999 ? kManyTieClassesFmt : kTieClassesFmt, Fields().i(par.NTIECL));
}

void abortForMissingCoefficients(EngineState& st) {
  LSTWR(st, kAbortedFmt);
  mystop(st, "Errrors in KORVA");
}

bool ISMISS(const MATINP& m, float X) {
  for (int k = 1; k <= m.MNMIS; ++k) {
    if (m.MMIS(k)[0] <= X && X <= m.MMIS(k)[1]) return true;
  }
  return false;
}

void FNDIJ(EngineState& st, int K, int& I, int& J) {
  if (K < 1 || K > st.SSAPAR.NPAIR) {
    writeResults(st, kBadKFmt);
    mystop(st, " ");
  }
  pairOf(st.SSAPAR.NV, K, I, J);
}

void SSAPRP(EngineState& st, SsaWork& w) {
  SSAPAR& par = st.SSAPAR;
  for (int i = 1; i < w.NV; ++i) {
    for (int j = i + 1; j <= w.NV; ++j) w.PCOEF(pairNumber(w.NV, i, j)) = w.SQMAT.at(i, j);
  }
  for (int k = 1; k <= w.NPAIR; ++k) w.PWGT(k) = ISMISS(st.MATINP, w.PCOEF(k)) ? 0.0f : 1.0f;
  checkPresentCoefficients(st, presentCounts(w));
  listMissingCells(st, missingCells(st, w));
  par.NTIECL = 0;
  par.LTIE = 0;
  if (par.TYING < 0.0f) return;
  SSATIE(par, w);
  listTieClasses(st);
}

namespace {

// The classes of SSATIE for the tolerance 0: each run of equal coefficients
// in the sorted order (scratch.packed[0..m), equal ones in the order of their
// pairs) is a class anchored at its first pair, and the classes follow in the
// order of their anchors, as the walk over the pairs would find them.
void exactTieClasses(SSAPAR& par, SsaWork& w, size_t m) {
  SortScratch& s = *w.SORT;
  std::vector<std::pair<size_t, size_t>>& runs = s.ties;
  runs.clear();
  for (size_t first = 0, end = 1; first < m; first = end++) {
    while (end < m && (s.packed[end] >> 32) == (s.packed[first] >> 32)) ++end;
    if (end - first > 1) runs.emplace_back(s.packed[first] & 0xffffffffu, first);
  }
  std::sort(runs.begin(), runs.end());
  float* out = w.SQMAT.data();
  par.NTIECL = 0;
  par.LTIE = 0;
  for (const auto& [anchor, first] : runs) {
    size_t end = first + 1;
    while (end < m && (s.packed[end] >> 32) == (s.packed[first] >> 32)) ++end;
    float* record = out + par.LTIE;
    const auto size = static_cast<int>(end - first);
    record[0] = wholeWord(size);
    for (size_t q = first; q < end; ++q)
      record[1 + (q - first)] = wholeWord(static_cast<int32_t>(s.packed[q] & 0xffffffffu));
    par.NTIECL += 1;
    par.LTIE += 1 + size;
  }
}

}  // namespace

// Pairs are taken in their order; each still free pair anchors a class of
// the later free pairs within TYING of it. Those lie next to it in the order
// of the coefficients, so the free pairs are kept in that order in a linked
// list and each class is found by walking out from its anchor.
void SSATIE(SSAPAR& par, SsaWork& w) {
  SortScratch& s = *w.SORT;
  size_t m = 0;
  bool unordered = false;
  for (int k = 1; k <= w.NPAIR; ++k) {
    w.PERM(k) = 0;
    if (w.PWGT(k) == 0.0f) continue;
    unordered = unordered || std::isnan(w.PCOEF(k));
    s.packed[m++] = (uint64_t{orderedBits(w.PCOEF(k))} << 32) | static_cast<uint32_t>(k);
  }
  // Built in the order of the pairs, so the stable sort leaves equal
  // coefficients in that order.
  sortPackedByKey(m, s);
  if (par.TYING == 0.0f && !unordered) return exactTieClasses(par, w, m);
  std::vector<int32_t>& before = s.position;
  std::vector<int32_t>& after = s.next;
  const auto pairAt = [&](int32_t q) {
    return static_cast<int>(s.packed[static_cast<size_t>(q)] & 0xffffffffu);
  };
  for (size_t q = 0; q < m; ++q) {
    before[q] = static_cast<int32_t>(q) - 1;
    after[q] = q + 1 < m ? static_cast<int32_t>(q + 1) : -1;
    w.PERM(pairAt(static_cast<int32_t>(q))) = static_cast<int32_t>(q) + 1;
  }
  const auto unlink = [&](int32_t q) {
    if (before[q] >= 0) after[static_cast<size_t>(before[q])] = after[q];
    if (after[q] >= 0) before[static_cast<size_t>(after[q])] = before[q];
  };
  float* out = w.SQMAT.data();
  par.NTIECL = 0;
  par.LTIE = 0;
  for (int i = 1; i <= w.NPAIR; ++i) {
    if (w.PERM(i) == 0) continue;
    const int32_t anchor = w.PERM(i) - 1;
    float* record = out + par.LTIE;
    int size = 1;
    const auto take = [&](int32_t q) {
      record[++size] = wholeWord(pairAt(q));
      w.PERM(pairAt(q)) = 0;
      unlink(q);
    };
    for (int32_t q = before[anchor];
         q >= 0 && !(std::fabs(w.PCOEF(i) - w.PCOEF(pairAt(q))) > par.TYING); q = before[q])
      take(q);
    for (int32_t q = after[anchor];
         q >= 0 && !(std::fabs(w.PCOEF(i) - w.PCOEF(pairAt(q))) > par.TYING); q = after[q])
      take(q);
    w.PERM(i) = 0;
    unlink(anchor);
    if (size < 2) continue;
    record[1] = wholeWord(i);
    std::sort(record + 2, record + size + 1,
              [](float a, float b) { return wholeOf(a) < wholeOf(b); });
    record[0] = wholeWord(size);
    par.NTIECL += 1;
    par.LTIE += 1 + size;
  }
}

std::string SSALBL(const EngineState& st, int C, int WIDTH) {
  const Name8& name = st.MATINP.MCNAME(C);
  int v = 0;
  for (int k = 1; k <= st.VARDIC.NVAR; ++k) {
    if (st.VARDIC.VNAME(k) == name) v = k;
  }
  std::string text(name.trimmed());
  if (v > 0 && st.DATINP.VLFRST(v) > 0) {
    const DATINP::Label& label = st.DATINP.VLTEXT(st.DATINP.VLFRST(v));
    text.assign(label.data(), label.size());
  }
  text.resize(static_cast<size_t>(std::max(WIDTH, 0)), ' ');
  std::replace(text.begin(), text.end(), '&', ' ');
  return text;
}

int LBLWID(const EngineState& st) {
  const SSAPAR& par = st.SSAPAR;
  int width = 8;
  for (int k = 1; k <= par.NV + par.NEXTV; ++k) {
    const std::string label = SSALBL(st, par.NAMLST[static_cast<size_t>(k - 1)], DATINP::LABLEN);
    width = std::max(width, static_cast<int>(label.find_last_not_of(' ') + 1));
  }
  return width;
}

}  // namespace engine::korva
