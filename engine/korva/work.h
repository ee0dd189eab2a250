// The procedure's work arrays: their layout in the matrix area behind the
// input matrix, views of them, and the numbering of pairs of points.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/globals/views.h"
#include "engine/korva/shells.h"
#include "engine/korva/ssapar.h"

namespace engine::korva {

class FitProgress;

// Word positions (from 1 at AFREE) of the work arrays; I7 to I11 are known
// once the tie classes are.
struct WorkLayout {
  int64_t NPAIR = 0, LW = 0, MD3 = 0;
  int64_t I4 = 0, I6 = 0, I7 = 0, I8 = 0, I9 = 0, I10 = 0, I11 = 0;
};

// The layout for NV points and MAXDIM axes; LTIE words of tie classes.
WorkLayout layoutWork(int NV, int MAXDIM, int LTIE);

struct SsaWork {
  int NV = 0;
  int NPAIR = 0;
  Span1<float> PCOEF, PWGT, PSCR;
  MatView<float> SQMAT, XCUR, XNEW, XDIR, XINI;
  Span1<float> TIECLS;
  // Scratch of the sorts, for NPAIR elements.
  Span1<int32_t> PERM;
  SortScratch* SORT = nullptr;
  // During a fit the distances (DIST) and rank images (RIMG) are kept packed
  // in pair order, where the loops over the pairs read them one after the
  // other, and go to the triangles of SQMAT when the fit ends (storeFit).
  Span1<float> DIST, RIMG;
  // In the fit on pairs (pairs.h): the pairs in the order of their ranks,
  // where DIST, RIMG and PWGT (empty: every weight 1) follow them, and the
  // sorts' second buffer. Empty otherwise.
  std::span<uint32_t> PAIRS;
  std::span<float> SPARE;
  // The first place of each tie class among them: the first CLASSES_OF_TWO
  // are those of the classes of two.
  std::span<const uint32_t> CLASSES;
  size_t CLASSES_OF_TWO = 0;
  // No pair has the weight 0 (set with the weights, by SSAINI).
  bool WEIGHTED = false;
  // The gradient's sums for each point and axis, in extended precision
  // (classic) or double precision (fast); three rows of NV words of scratch.
  long double* GSUM = nullptr;
  double* FSUM = nullptr;
  float* ROWS = nullptr;
  // Where the fit reports its cycles; null when nobody watches.
  FitProgress* PROGRESS = nullptr;
};

// What the fit keeps outside the matrix area, taken once per run of the
// procedure.
struct FitStorage {
  FitStorage(int NV, int MD3);
  std::vector<int32_t> perm;
  SortScratch sort;
  std::vector<float> dist, image;
  std::vector<long double> sums;
  std::vector<double> fastSums;
  std::vector<float> rows;
};

// Views of the arrays of the preparation (PCOEF, PWGT, PSCR, SQMAT) in AREA
// (word 1 is AREA[0]); the area must hold I6 - 1 words.
SsaWork bindPreparation(std::span<float> AREA, const WorkLayout& layout, int NV);
// Views of all arrays of LAYOUT and of STORAGE; the area must hold I11 - 1 words.
SsaWork bindWork(std::span<float> AREA, const WorkLayout& layout, int NV, int LTIE,
                 FitStorage& STORAGE);
// The sorts' arrays of STORAGE in W.
void bindSorts(SsaWork& w, FitStorage& STORAGE);

// The number of pair (I, J), I < J, among NV points: the packed upper half
// numbered row by row.
inline int pairNumber(int NV, int I, int J) {
  return (2 * NV - I) * (I - 1) / 2 + (J - I);
}

// The pair (I, J) of pair number K, 1 <= K <= NV(NV-1)/2.
void pairOf(int NV, int K, int& I, int& J);

}  // namespace engine::korva
