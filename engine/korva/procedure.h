// The body of the procedure after its section has been parsed: the listing
// of the parameters, the preparation of the coefficients, the start and the
// fit of each dimensionality with its results page.
#pragma once

#include <algorithm>
#include <cmath>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/globals/engine_state.h"
#include "engine/korva/symeg.h"
#include "engine/korva/work.h"

namespace engine::korva {

// Runs the procedure on the matrix area from word AFREE on, which holds the
// NV x NV matrix of the chosen variables in its first words.
void SSAMAI(EngineState& st);

// True when X lies in one of the missing-value intervals of the input matrix.
bool ISMISS(const MATINP& m, float X);
// The pair (I, J) of pair number K; a K outside 1..NPAIR ends the run.
void FNDIJ(EngineState& st, int K, int& I, int& J);
// The display label of input-matrix column C, blank-padded to WIDTH, with
// every "&" turned into a blank.
std::string SSALBL(const EngineState& st, int C, int WIDTH);
// The widest label of the NAMES and EXTNAMES variables, at least 8.
int LBLWID(const EngineState& st);

// Packs the coefficients, marks missing ones, lists them and finds the tie
// classes (built in SQMAT). Ends the run when a variable has no present
// coefficient.
void SSAPRP(EngineState& st, SsaWork& w);
void SSATIE(SSAPAR& par, SsaWork& w);
// Reports every variable (from 1) whose count of present coefficients in
// PRESENT is 0 and ends the run when there is one.
void checkPresentCoefficients(EngineState& st, const std::vector<int32_t>& PRESENT);
// NMISS and, when there are missing cells, their count and list (the points
// i and j of each after the other).
void listMissingCells(EngineState& st, const std::vector<int32_t>& CELLS);
// The number of tie classes.
void listTieClasses(EngineState& st);

// The listing of the procedure up to its work: banner and parameters, then
// (LISTOPTIONS) the treatment of ties, the locality weighting and the facets.
void listParameters(EngineState& st);
void listOptions(EngineState& st);
// True when the present coefficients COEF(i, j), 1 <= i < j <= NV, are all 0.
template <class Coefficient>
bool allZero(const EngineState& st, const Coefficient& COEF);
// Ends the procedure with the message that the matrix has no coefficient but 0.
void reportZeroMatrix(EngineState& st);

// The start, then the fit of each dimensionality from MINDIM to MAXDIM.
void SSARUN(EngineState& st, SsaWork& w);
// The fits of the dimensionalities from the start configuration in XCUR.
void fitDimensionalities(EngineState& st, SsaWork& w);
// The fit of dimensionality M with its results page and output records.
void SSADIM(EngineState& st, SsaWork& w, int M);

// Writes SYMEG's messages on the results unit; ends the run after a fatal one.
void reportEigen(EngineState& st, const SymegOutcome& outcome);
// The heading of a table of points on the results unit: HEADFMT with the
// axis numbers 1..M, then its rule.
void pointTableHeading(EngineState& st, std::string_view HEADFMT, int M);
// Ends the run after the messages of the variables that have no present
// coefficient.
[[noreturn]] void abortForMissingCoefficients(EngineState& st);

template <class Coefficient>
bool allZero(const EngineState& st, const Coefficient& COEF) {
  float largest = -1.0f;
  for (int j = 2; j <= st.SSAPAR.NV; ++j) {
    for (int i = 1; i < j; ++i) {
      const float x = COEF(i, j);
      if (!ISMISS(st.MATINP, x)) largest = std::max(largest, std::fabs(x));
    }
  }
  return largest == 0.0f;
}

}  // namespace engine::korva
