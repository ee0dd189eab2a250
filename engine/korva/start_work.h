// The arrays of a fit that a start changes, copied for a start fitted on a
// thread of its own; what a fit only reads (weights, tie classes, the start
// configuration) stays shared with the original.
#pragma once

#include <memory>
#include <vector>

#include "engine/korva/work.h"

namespace engine::korva {

class StartWork {
 public:
  explicit StartWork(const SsaWork& w);
  SsaWork& work() { return w_; }

 private:
  SsaWork w_;
  std::vector<float> pcoef_, pscr_, configs_, dist_, image_, spare_, rows_;
  std::vector<uint32_t> pairs_;
  std::vector<int32_t> perm_;
  std::vector<long double> gsum_;
  std::vector<double> fsum_;
  std::unique_ptr<SortScratch> sort_;
};

}  // namespace engine::korva
