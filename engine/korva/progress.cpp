// The shares: the preparation (tie classes, then the start) takes the first
// quarter of the scale, which is about its share of the time for large tables;
// the fits share the rest equally, each by its cycles against the most that
// the classic rule allows (more under CONVERGE).
#include "engine/korva/progress.h"

#include <algorithm>
#include <cmath>

#include "engine/korva/fit.h"

namespace engine::korva {
namespace {

constexpr double kPrepared = 10.0;
constexpr double kStarted = 25.0;
// The share of a fit that its cycles may show before the fit ends.
constexpr double kMostOfAFit = 0.95;
// The cycles that a fit under CONVERGE is taken to need.
constexpr int kConvergeBudget = 3 * MAXRI;

}  // namespace

FitProgress::FitProgress(const std::string& path, int fits, bool converge)
    : fits_(std::max(fits, 1)), cycleBudget_(converge ? kConvergeBudget : MAXRI) {
  if (!path.empty()) out_.open(path, std::ios::app);
}

void FitProgress::prepared() {
  reach(kPrepared);
}

void FitProgress::started() {
  reach(kStarted);
}

void FitProgress::cycle(int cycles) {
  const double part = std::min(static_cast<double>(cycles) / cycleBudget_, kMostOfAFit);
  reach(kStarted + (100.0 - kStarted) * (fitsDone_ + part) / fits_);
}

void FitProgress::fitDone() {
  fitsDone_ = std::min(fitsDone_ + 1, fits_);
  reach(kStarted + (100.0 - kStarted) * fitsDone_ / fits_);
}

void FitProgress::reach(double percent) {
  const int whole = static_cast<int>(std::floor(percent));
  if (!out_.is_open() || whole <= written_) return;
  written_ = whole;
  out_ << "percent " << whole << '\n' << std::flush;
}

}  // namespace engine::korva
