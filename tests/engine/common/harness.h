// The in-process harness of the engine tests: an engine state over a script
// held in memory, with its listing and results captured, that reads the
// script, runs it whole (in a temporary directory holding its input files)
// or runs its FOR blocks; and the procedure's work area for the numerical
// routines.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/globals/engine_state.h"
#include "engine/korva/fit.h"

namespace enginetest {

// Input files by name, placed in the run's directory.
using Files = std::map<std::string, std::string>;

class EngineRun {
 public:
  // A state without a script, for tests that set up records themselves.
  EngineRun();
  // The script read into symbols, as a run starts (DRKSET).
  static EngineRun reading(std::string_view script);
  // The whole script run as the program runs it (CMDRUN), in a fresh
  // temporary directory that holds `files`; a halt ends it there.
  static EngineRun running(std::string_view script, const Files& files = {});

  EngineRun(EngineRun&& other) noexcept;
  EngineRun& operator=(EngineRun&&) = delete;
  ~EngineRun();

  // Codes and runs every outermost FOR block of the script read. Each pass
  // is recorded as the symbols it hands to the sections, up to the next
  // block code (symbolText); with `realSections` the passes go to the
  // engine's dispatcher instead.
  void runForBlocks(bool realSections = false);

  // The listing lines after the echo of the script (after the mark, when
  // one was set); a listing without an echo from its start.
  std::vector<std::string> messages() const;
  // The messages, each ended by a newline, for readable comparisons.
  std::string messageText() const;
  // Later messages() start with what is written from now on.
  void markMessages();
  // The whole listing and the records of the results unit.
  std::string listing() const { return listing_->str(); }
  std::vector<std::string> results() const;

  // The symbols: a number as "#value" (%g), others trimmed.
  std::vector<std::string> symbols() const;
  // Symbols from..to: words trimmed, numbers as their value, separated by
  // single blanks ("$ RUN NAME = X1 ; $").
  std::string symbolText(int from, int to) const;
  // Position of the first symbol equal to `word` at or after `from`; 0 when none.
  int find(const std::string& word, int from = 1) const;
  // The FOR block codes ("{1", "}1" ...) in the symbols, in order.
  std::vector<std::string> codes() const;
  // What runForBlocks recorded, and whether the run halted.
  const std::vector<std::string>& passes() const { return passes_; }
  bool halted() const { return halted_; }

  // Element (i, j) of the input matrix; case i, variable j of the data; a
  // scalar's value (-12345 when there is none).
  float matrix(int i, int j) const { return st->MATINP.element(i, j); }
  float data(int i, int j) const;
  float scalar(const std::string& name) const;

  std::unique_ptr<engine::EngineState> st;

 private:
  explicit EngineRun(std::string_view script);
  // Runs `step` in a fresh temporary directory that holds `files`.
  void inDirectory(const Files& files, const std::function<void()>& step);

  std::unique_ptr<std::istringstream> in_;
  std::unique_ptr<std::ostringstream> out_;
  std::unique_ptr<std::ostringstream> listing_;
  std::filesystem::path dir_;
  size_t mark_ = std::string::npos;
  std::vector<std::string> passes_;
  bool halted_ = false;
};

// The names of a table, trimmed.
std::vector<std::string> trimmed(std::span<const engine::Name8> names);

// An n x n matrix written with "(10F8.4)", as the preprocessor writes it:
// row i holds value(i, j) for j = 1..n on ceil(n / 10) records ending in CR LF.
std::string matrixFile(int n, const std::function<double(int, int)>& value);

// The procedure's work area for NV points and MAXDIM axes, owned by a test.
struct WorkArea {
  engine::SSAPAR par;
  engine::korva::WorkLayout layout;
  std::vector<float> area;
  engine::korva::FitStorage storage;
  engine::korva::SsaWork w;

  WorkArea(int nv, int maxdim, int ltie = 0);
  // The views point into the area itself.
  WorkArea(const WorkArea&) = delete;
  WorkArea& operator=(const WorkArea&) = delete;

  enum class Metric { Euclidean, Squared, CityBlock };
  // Coefficients of every pair from the points' coordinates, all present.
  void coefficientsFromPoints(const std::vector<std::vector<double>>& pts, Metric metric);
  // The start configuration and ranks, kept in XINI as the procedure does.
  engine::korva::SymegOutcome start();
};

}  // namespace enginetest
