// Layout of the procedure's work arrays and the numbering of pairs.
#include "engine/korva/work.h"

#include <algorithm>

namespace engine::korva {

// The offsets are 1-based word positions in one float area. PCOEF starts at 1, PWGT at NPAIR+1,
// and PSCR (LW words) at 2 NPAIR+1. SQMAT (NV x NV) sits at I4, four NV x MD3 blocks at I6..I9,
// and the tie classes (LTIE words) at I10; I11 is one past the end. For example, NV=4 and MAXDIM=2
// give NPAIR=6, LW=max(10,28)=28, MD3=3, I4=41, I6=57, I7=69, I8=81, I9=93 and I10=105.
WorkLayout layoutWork(int NV, int MAXDIM, int LTIE) {
  WorkLayout w;
  // The 64-bit values keep NV*NV and the offsets from overflowing int.
  const int64_t nv = NV;
  const int64_t maxdim = MAXDIM;
  w.NPAIR = nv * (nv - 1) / 2;
  w.LW = std::max(nv * (nv + 1) / 2, 2 * maxdim * (maxdim + 5));
  // At least three columns are kept even when MAXDIM is smaller.
  w.MD3 = std::max<int64_t>(maxdim, 3);
  w.I4 = 2 * w.NPAIR + w.LW + 1;
  w.I6 = w.I4 + nv * nv;
  w.I7 = w.I6 + nv * w.MD3;
  w.I8 = w.I7 + nv * w.MD3;
  w.I9 = w.I8 + nv * w.MD3;
  w.I10 = w.I9 + nv * w.MD3;
  w.I11 = w.I10 + LTIE;
  return w;
}

SsaWork bindPreparation(std::span<float> AREA, const WorkLayout& l, int NV) {
  // Maps a 1-based word position to its address in AREA.
  auto word = [&](int64_t i) { return AREA.data() + (i - 1); };
  const int npair = static_cast<int>(l.NPAIR);
  SsaWork w;
  w.NV = NV;
  w.NPAIR = npair;
  w.PCOEF = Span1<float>(word(1), npair);
  w.PWGT = Span1<float>(word(l.NPAIR + 1), npair);
  w.PSCR = Span1<float>(word(2 * l.NPAIR + 1), static_cast<int>(l.LW));
  w.SQMAT = MatView<float>(word(l.I4), NV, NV);
  return w;
}

// Each per-pair vector holds at least one element, so NV below 2 (no pairs) still gets storage.
// The sort scratch takes the true pair count.
FitStorage::FitStorage(int NV, int MD3)
    : perm(static_cast<size_t>(std::max(NV * (NV - 1) / 2, 1))),
      sort(NV * (NV - 1) / 2),
      dist(perm.size()),
      image(perm.size()),
      sums(static_cast<size_t>(std::max(NV, 1)) * static_cast<size_t>(std::max(MD3, 1))),
      fastSums(static_cast<size_t>(std::max(NV, 1))),
      rows(3 * static_cast<size_t>(std::max(NV, 1))) {}

void bindSorts(SsaWork& w, FitStorage& STORAGE) {
  w.PERM = Span1<int32_t>(STORAGE.perm.data(), static_cast<int>(STORAGE.perm.size()));
  w.SORT = &STORAGE.sort;
}

// Adds the configuration blocks and tie classes from AREA, and the per-pair arrays and sums from
// STORAGE, to the preparation bindings. The views stay valid only while both live unresized.
SsaWork bindWork(std::span<float> AREA, const WorkLayout& l, int NV, int LTIE,
                 FitStorage& STORAGE) {
  auto word = [&](int64_t i) { return AREA.data() + (i - 1); };
  const int md3 = static_cast<int>(l.MD3);
  SsaWork w = bindPreparation(AREA, l, NV);
  w.XCUR = MatView<float>(word(l.I6), NV, md3);
  w.XNEW = MatView<float>(word(l.I7), NV, md3);
  w.XDIR = MatView<float>(word(l.I8), NV, md3);
  w.XINI = MatView<float>(word(l.I9), NV, md3);
  w.TIECLS = Span1<float>(word(l.I10), LTIE);
  bindSorts(w, STORAGE);
  w.DIST = Span1<float>(STORAGE.dist.data(), static_cast<int>(STORAGE.dist.size()));
  w.RIMG = Span1<float>(STORAGE.image.data(), static_cast<int>(STORAGE.image.size()));
  w.GSUM = STORAGE.sums.data();
  w.FSUM = STORAGE.fastSums.data();
  w.ROWS = STORAGE.rows.data();
  return w;
}

void pairOf(int NV, int K, int& I, int& J) {
  for (I = 1; I < NV; ++I) {
    J = K + I - (2 * NV - I) * (I - 1) / 2;
    if (J <= NV) return;
  }
}

}  // namespace engine::korva
