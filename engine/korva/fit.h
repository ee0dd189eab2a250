// The numerical core of the procedure: the start configuration from the
// coefficients, the fit of one dimensionality by rank images and gradient
// steps, and the rotation and scaling of the fitted map.
#pragma once

#include "engine/korva/ssapar.h"
#include "engine/korva/symeg.h"
#include "engine/korva/work.h"

namespace engine::korva {

inline constexpr float EPSK = 1.0E-10f;  // a coefficient of alienation below this is a perfect fit
inline constexpr float EPSC = 1.0E-4f;   // the fit stops when K changes by less
inline constexpr int MAXRI = 20;         // cycles of steps and rank images
inline constexpr int NSTEP = 2;          // gradient steps per cycle
inline constexpr float kFloor = 1.0E-10f;  // the smallest distance

// CONVERGE: the fit goes on past the classic rule, in cycles of kSettleSteps
// steps, until its least K has not improved by kSettled within kSettleCycles
// cycles, or kMostCycles cycles have been made in all. More steps between
// the rank images bring each cycle nearer the least loss for its images, so
// a fit settles in fewer cycles and sorts.
inline constexpr float kSettled = 1.0E-5f;
inline constexpr int kSettleSteps = 8;
inline constexpr int kSettleCycles = 5;
inline constexpr int kMostCycles = 500;

// The start: coefficients to dissimilarities from 1 to 2 (SSATRF), their
// double-centred matrix (SSADBC), its MAXDIM largest eigenvectors into XCUR,
// locality weights (SSAWGT) and the ranks of the pairs into PCOEF. Returns
// SYMEG's outcome; after a fatal one the ranks are not made.
SymegOutcome SSAINI(const SSAPAR& par, SsaWork& w);
// The MAXDIM leading eigenvectors of the double-centred matrix in SQMAT into
// XCUR: SYMEG up to MATINP::MAXCOL points, Lanczos iteration beyond.
SymegOutcome startConfiguration(const SSAPAR& par, SsaWork& w);
void SSATRF(const SSAPAR& par, SsaWork& w);
// The map b + a x of SSATRF for the present coefficients from LO to HI.
struct CommonScale {
  float a = 0.0f, b = 1.0f;
  float operator()(float x) const { return b + a * x; }
};
CommonScale commonScale(const SSAPAR& par, float LO, float HI);
// The locality weight of SSAWGT for a coefficient on the common scale.
float localityWeight(const SSAPAR& par, float COEF);
void SSADBC(SsaWork& w);
void SSAWGT(const SSAPAR& par, SsaWork& w);

// Distances of the configuration X in M dimensions into DIST, never below
// 1.0E-10.
void DISTAN(SsaWork& w, MatView<const float> X, int M);
// The distances and rank images of the fit into the upper and lower
// triangles of SQMAT.
void storeFit(SsaWork& w);
// True when no pair has the weight 0.
bool allWeighted(const SsaWork& w);
// Rank images of the distances of XCUR, which DIST holds, into RIMG.
void RIMAGE(const SSAPAR& par, SsaWork& w);
// Ranks of the pairs of each tie class in the order of their distances.
void TIERNK(const SSAPAR& par, SsaWork& w);
// The scale SCALFK, the norm QNORM and the coefficient of alienation ALIEN.
void ALIENC(SSAPAR& par, const SsaWork& w);

// Real roots of a t^3 + b t^2 + c t + d = 0: count 0 to 3, or 999 when every
// t is a root.
struct CubicRoots {
  int count = 0;
  float t[3] = {0.0f, 0.0f, 0.0f};
};
CubicRoots CUBSOL(float a, float b, float c, float d);
// Index (0-based) of the root with the least value of the quartic
// q4 t^4 + q3 t^3 + q2 t^2 + q1 t; a later root wins a tie.
int QRTMIN(float q4, float q3, float q2, float q1, const CubicRoots& roots);

// The pull w (s d* - d) / d of each pair into PSCR, for the gradient's sums.
void pulls(const SSAPAR& par, SsaWork& w);
// Half the gradient of the loss at XCUR into XDIR.
void SSAGRD(const SSAPAR& par, SsaWork& w, int M);
struct Quartic {
  float q4 = 0, q3 = 0, q2 = 0, q1 = 0;
};
// The weighted sums of the products of J (the change of a distance along the
// direction), H and e (the residual) over pairs.
struct QuarticSums {
  double JJ = 0.0, HJ = 0.0, HH = 0.0, JE = 0.0, HE = 0.0;
  QuarticSums& operator+=(const QuarticSums& o) {
    JJ += o.JJ;
    HJ += o.HJ;
    HH += o.HH;
    JE += o.JE;
    HE += o.HE;
    return *this;
  }
};
// The quartic's coefficients from those sums.
Quartic quarticFromSums(long double JJ, long double HJ, long double HH, long double JE,
                        long double HE);
// The loss along XCUR - t XDIR as a quartic in t (without its constant).
Quartic SSAQRT(const SSAPAR& par, const SsaWork& w, int M);
// The line search along a quartic q of the loss normalised by Q: the step t
// at a root of its derivative with the least loss, 0.001 in place of a
// negative one, 0 when every t is a root. False when the derivative has no root.
bool stepLength(const Quartic& q, float Q, float& t);
// One step from XCUR into XNEW; false when the line search found no root.
bool SSASTP(const SSAPAR& par, SsaWork& w, int M);

// The arithmetic of a fit. The classic routines above are what every script
// without the search sentences gets, to the last bit; the fast ones, with
// double-precision sums over loops that the processor can run several
// elements at a time, serve random starts, convergence and large tables.
struct FitKernels {
  void (*distances)(SsaWork& w, MatView<const float> X, int M);
  void (*gradient)(const SSAPAR& par, SsaWork& w, int M);
  Quartic (*quartic)(const SSAPAR& par, const SsaWork& w, int M);
  void (*alienation)(SSAPAR& par, const SsaWork& w);
  void (*rankImages)(const SSAPAR& par, SsaWork& w);
  // The distances of X and the gradient there in one pass; null where the
  // arithmetic has no such pass.
  void (*distancesAndGradient)(const SSAPAR& par, SsaWork& w, MatView<const float> X, int M) =
      nullptr;
};
extern const FitKernels kClassicKernels;
extern const FitKernels kFastKernels;
// The fast arithmetic for the layout of W: on its pairs when it has them.
const FitKernels& fastKernelsFor(const SsaWork& w);
// The arithmetic of a classic fit: the classic routines up to
// MATINP::MAXCOL points, the fast ones beyond.
const FitKernels& kernelsFor(const SsaWork& w);
// SCALFK, QNORM and ALIEN from the weighted sums P of d d*, S of d^2 and
// SSTAR of d*^2: the loss s^2 S* - 2 s P + S with s = S / P.
void alienationFromSums(SSAPAR& par, double P, double S, double SSTAR);

// SSASTP with the given arithmetic.
bool takeStep(const SSAPAR& par, SsaWork& w, int M, const FitKernels& kernels);
// The step's line search from XCUR along the gradient in XDIR, to XNEW; false
// when it found no root.
bool moveAlongGradient(const SSAPAR& par, SsaWork& w, int M, const FitKernels& kernels);
// The beginning of a fit from XCUR: XNEW = XCUR, the distances, rank images
// and K; NRI 1 and NIT 0.
void fitStart(SSAPAR& par, SsaWork& w, int M, const FitKernels& kernels);
// One cycle: STEPS steps, then the rank images and K. False when a line
// search found no root.
bool fitCycle(SSAPAR& par, SsaWork& w, int M, const FitKernels& kernels, int steps = NSTEP);
// The fit of dimensionality M from the configuration in XCUR under the
// classic rule: NRI, NIT and ALIEN of PAR; XNEW (and XCUR) the fitted
// configuration, its distances and rank images in DIST and RIMG. False when
// a line search found no root.
bool fitFrom(SSAPAR& par, SsaWork& w, int M, const FitKernels& kernels);
// The classic fit of dimensionality M from XINI, ending with storeFit; the
// classic arithmetic up to MATINP::MAXCOL points.
bool fitDimensionality(SSAPAR& par, SsaWork& w, int M);
// The fit of dimensionality M from XINI and from NRAND random starts, each
// under the classic rule and, when CONVRG asks for it, on to convergence;
// the start with the least K is kept, as if it had been the only one, and
// BEST names it. The eigenvector start is first fitted exactly as without
// these sentences, so the map kept is never worse than that one. False when
// no start could be fitted (a line search found no root in each).
bool fitBestOfStarts(SSAPAR& par, SsaWork& w, int M);
// A random configuration of start START (2 and on) of dimensionality M into
// XCUR: centred, each axis of unit length.
void randomStart(int32_t SEED, int M, int START, MatView<float> XCUR, int NV);
// Columns 1 to M of FROM into TO.
void copyColumns(MatView<const float> from, MatView<float> to, int rows, int M);

// XNEW = XDIR turned to its principal axes (unchanged for M = 1). Returns
// SYMEG's outcome.
SymegOutcome SSAROT(SsaWork& w, int M);
// Shifts every axis of X (ROWS rows) to start at 0 and scales all by one
// factor so that the largest coordinate is 100; SHIFT(a) receives the
// position of the former origin.
void SSANRM(MatView<float> X, Span1<float> SHIFT, int ROWS, int M);

}  // namespace engine::korva
