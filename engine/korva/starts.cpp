// The search for a better map: the fit of one dimensionality from the
// eigenvector start and from random configurations, each on to convergence
// when asked, keeping the best.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/korva/chunks.h"
#include "engine/korva/fit.h"
#include "engine/korva/progress.h"
#include "engine/korva/random.h"
#include "engine/korva/start_work.h"

namespace engine::korva {

namespace {

// The ranks of the pairs of the tie classes, which a fit reorders: every
// start begins from those of the dimensionality's beginning, and the kept
// fit brings back its own. On pairs in the order of their ranks, those are
// the order of the pairs themselves.
class TieRanks {
 public:
  explicit TieRanks(const SSAPAR& par) : classes_(par.NTIECL) {}
  void save(const SsaWork& w, std::vector<int32_t>& ranks) const {
    ranks.clear();
    if (classes_ > 0 && !w.PAIRS.empty()) {
      ranks.assign(w.PAIRS.begin(), w.PAIRS.end());
      return;
    }
    forEachMember(w, [&](int k) { ranks.push_back(wholeOf(w.PCOEF(k))); });
  }
  void restore(SsaWork& w, const std::vector<int32_t>& ranks) const {
    if (classes_ > 0 && !w.PAIRS.empty()) {
      std::copy(ranks.begin(), ranks.end(), w.PAIRS.begin());
      return;
    }
    size_t next = 0;
    forEachMember(w, [&](int k) { w.PCOEF(k) = wholeWord(ranks[next++]); });
  }

 private:
  template <class F>
  void forEachMember(const SsaWork& w, F f) const {
    int pos = 1;
    for (int c = 1; c <= classes_; ++c) {
      const int size = wholeOf(w.TIECLS(pos));
      for (int p = 1; p <= size; ++p) f(wholeOf(w.TIECLS(pos + p)));
      pos += size + 1;
    }
  }
  int classes_;
};

// A fitted configuration with what restores its fit's state.
struct KeptFit {
  int start = 0;  // 0 while nothing is kept
  float K = 0.0f;
  int32_t NRI = 0, NIT = 0;
  std::vector<float> X;        // NV x M, column after column
  std::vector<int32_t> ranks;  // of the tie classes
};

void keep(const SSAPAR& par, const SsaWork& w, int M, int start, const TieRanks& ties,
          KeptFit& kept) {
  kept.start = start;
  kept.K = par.ALIEN;
  kept.NRI = par.NRI;
  kept.NIT = par.NIT;
  kept.X.assign(w.XCUR.data(), w.XCUR.data() + static_cast<size_t>(w.NV) * M);
  ties.save(w, kept.ranks);
}

// The kept fit in XCUR and XNEW with its distances, rank images and figures,
// as its own fit left them. The distances are those of the classic arithmetic
// where it applies: a map of the classic fit then comes back to the last bit.
void bringBack(SSAPAR& par, SsaWork& w, int M, const TieRanks& ties, const KeptFit& kept) {
  const FitKernels& kernels = kernelsFor(w);
  const MatView<const float> X(kept.X.data(), w.NV, M);
  copyColumns(X, w.XCUR, w.NV, M);
  copyColumns(X, w.XNEW, w.NV, M);
  ties.restore(w, kept.ranks);
  kernels.distances(w, w.XCUR, M);
  kernels.rankImages(par, w);
  kernels.alienation(par, w);
  par.NRI = kept.NRI;
  par.NIT = kept.NIT;
  par.ALIEN = kept.K;
}

// The fit goes on from its present state until its least K settles; the
// configuration of the least K is left in place. False when a line search
// found no root.
bool continueToConvergence(SSAPAR& par, SsaWork& w, int M, int start, const TieRanks& ties,
                           const FitKernels& kernels, KeptFit& least) {
  keep(par, w, M, start, ties, least);
  float settledK = least.K;
  for (int cycle = par.NRI, lastGain = cycle;
       cycle < kMostCycles && least.K >= EPSK && cycle - lastGain < kSettleCycles; ++cycle) {
    if (!fitCycle(par, w, M, kernels, kSettleSteps)) return false;
    if (par.ALIEN < least.K) keep(par, w, M, start, ties, least);
    if (least.K <= settledK - kSettled) {
      settledK = least.K;
      lastGain = cycle;
    }
  }
  if (least.K < par.ALIEN) bringBack(par, w, M, ties, least);
  return true;
}

// One start fitted under the classic rule and, with CONVERGE, on to
// convergence: false when a line search found no root.
bool fitOneStart(SSAPAR& par, SsaWork& w, int M, int start, const TieRanks& ties,
                 KeptFit& scratch) {
  // The eigenvector start is fitted with the classic arithmetic first, as it
  // is without these sentences.
  const bool classic = start == 1 && w.NV <= MATINP::MAXCOL;
  if (!fitFrom(par, w, M, classic ? kClassicKernels : fastKernelsFor(w))) return false;
  return par.CONVRG == 0 ||
         continueToConvergence(par, w, M, start, ties, fastKernelsFor(w), scratch);
}

}  // namespace

void randomStart(int32_t SEED, int M, int START, MatView<float> XCUR, int NV) {
  SplitMix64 random = streamFor(static_cast<uint32_t>(SEED), static_cast<uint64_t>(M),
                                static_cast<uint64_t>(START));
  for (int a = 1; a <= M; ++a) {
    for (int i = 1; i <= NV; ++i) XCUR.at(i, a) = random.symmetric();
  }
  for (int a = 1; a <= M; ++a) {
    double sum = 0.0;
    for (int i = 1; i <= NV; ++i) sum += XCUR.at(i, a);
    const auto mean = static_cast<float>(sum / NV);
    double squares = 0.0;
    for (int i = 1; i <= NV; ++i) {
      XCUR.at(i, a) = XCUR.at(i, a) - mean;
      squares += static_cast<double>(XCUR.at(i, a)) * XCUR.at(i, a);
    }
    const auto length = static_cast<float>(std::sqrt(squares));
    if (length > 0.0f) {
      for (int i = 1; i <= NV; ++i) XCUR.at(i, a) = XCUR.at(i, a) / length;
    }
  }
}

namespace {

// The starts that NEXT hands out, in ascending order, up to LAST, fitted on W: the best of them
// (the least K, the earliest start of equal ones) in BEST; DONE is called after each.
template <class Next, class Done>
void fitStarts(SSAPAR& par, SsaWork& w, int M, const TieRanks& ties,
               const std::vector<int32_t>& startRanks, const Next& next, int last, KeptFit& best,
               const Done& done) {
  KeptFit scratch;
  for (int start = next(); start <= last; start = next()) {
    ties.restore(w, startRanks);
    if (start == 1) {
      copyColumns(w.XINI, w.XCUR, w.NV, M);
    } else {
      randomStart(par.SEED, M, start, w.XCUR, w.NV);
    }
    // A start whose line search finds no root is left out; an earlier start
    // keeps its place when a later one only equals it.
    const bool fitted = fitOneStart(par, w, M, start, ties, scratch);
    done();
    if (!fitted) continue;
    if (best.start == 0 || par.ALIEN < best.K) keep(par, w, M, start, ties, best);
  }
}

// The starts shared by THREADS threads, each taking the next start as it is free, on its own
// copy of the arrays that a fit changes (the first on W itself). A start's fit depends on
// nothing but the start, so the best of each thread's bests is the one a single thread finds;
// the fits are reported as they end.
void fitStartsOnThreads(const SSAPAR& par, SsaWork& w, int M, const TieRanks& ties,
                        const std::vector<int32_t>& startRanks, int threads,
                        std::vector<KeptFit>& best) {
  std::vector<std::unique_ptr<StartWork>> copies;
  for (int t = 1; t < threads; ++t) copies.push_back(std::make_unique<StartWork>(w));
  FitProgress* progress = std::exchange(w.PROGRESS, nullptr);
  std::mutex reporting;
  const auto done = [&] {
    const std::lock_guard<std::mutex> lock(reporting);
    if (progress) progress->fitDone();
  };
  std::atomic<int> following{1};
  const auto next = [&] { return following++; };
  const auto share = [&](int t) {
    const OnThisThreadOnly alone;
    SSAPAR own = par;
    SsaWork& work = t == 0 ? w : copies[static_cast<size_t>(t - 1)]->work();
    fitStarts(own, work, M, ties, startRanks, next, 1 + par.NRAND, best[static_cast<size_t>(t)],
              done);
  };
  format::shareOut(threads, share);
  w.PROGRESS = progress;
}

}  // namespace

bool fitBestOfStarts(SSAPAR& par, SsaWork& w, int M) {
  const TieRanks ties(par);
  std::vector<int32_t> startRanks;
  ties.save(w, startRanks);
  const int threads = std::min(pairThreads(), 1 + par.NRAND);
  std::vector<KeptFit> best(static_cast<size_t>(threads));
  if (threads == 1) {
    int following = 1;
    fitStarts(
        par, w, M, ties, startRanks, [&] { return following++; }, 1 + par.NRAND, best[0],
        [&] {
          if (w.PROGRESS) w.PROGRESS->fitDone();
        });
  } else {
    fitStartsOnThreads(par, w, M, ties, startRanks, threads, best);
  }
  const KeptFit* chosen = nullptr;
  for (const KeptFit& b : best) {
    if (b.start != 0 && (!chosen || b.K < chosen->K || (b.K == chosen->K && b.start < chosen->start)))
      chosen = &b;
  }
  if (!chosen) return false;
  bringBack(par, w, M, ties, *chosen);
  par.BEST = chosen->start;
  storeFit(w);
  return true;
}

}  // namespace engine::korva
