// Progress lines of the procedure for a program that watches a long run: the
// share of the work done as lines "percent P" (P from 0 to 100, rising)
// appended to the file that the PROGRESS sentence names.
#pragma once

#include <fstream>
#include <string>

namespace engine::korva {

class FitProgress {
 public:
  // FITS fits follow the preparation (dimensionalities times starts); a fit
  // under CONVERGE goes on longer. An empty path writes nothing.
  FitProgress(const std::string& path, int fits, bool converge);

  // The preparation's steps: the coefficients with their tie classes, then
  // the start configuration.
  void prepared();
  void started();
  // The fit in progress has made CYCLES cycles of rank images.
  void cycle(int cycles);
  // The fit in progress is over; the next one begins.
  void fitDone();

 private:
  void reach(double percent);

  std::ofstream out_;
  int fits_ = 1;
  int fitsDone_ = 0;
  int cycleBudget_ = 20;
  int written_ = -1;
};

}  // namespace engine::korva
