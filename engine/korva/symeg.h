// SYMEG: eigenvalues and eigenvectors of a real symmetric matrix in single
// precision, and the messages it reports.
#pragma once

#include <cstdint>

#include "engine/globals/views.h"

namespace format {
class RecordSink;
}

namespace engine::korva {

// What a SYMEG call has to report, with the message numbers of the routine:
// ParameterError and WronglyDefinite are fatal; OneByOne (the element is
// returned without a vector) and NotConverged (vectors that failed are zero)
// are not.
enum class SymegMessage : int {
  None = 0,
  ParameterError = 1,
  OneByOne = 2,
  NotConverged = 5,
  WronglyDefinite = 6,
};

inline bool isFatal(SymegMessage m) {
  return m == SymegMessage::ParameterError || m == SymegMessage::WronglyDefinite;
}

// The message and, for a parameter error, which parameters were wrong.
struct SymegOutcome {
  SymegMessage message = SymegMessage::None;
  bool badNN = false;
  bool badMode = false;
  bool badNum = false;
};

// The parameter tests of SYMEG: a ParameterError outcome with the wrong
// parameters marked, or None.
SymegOutcome symegParameters(int NN, int IA, int MODE, int NUM);

// The NUM eigenvalues of the symmetric NN x NN matrix A (lower triangle and
// diagonal read, lower triangle overwritten) into D, and with |MODE| = 1 their
// unit eigenvectors into the columns of Z. MODE > 0 takes the algebraically
// largest (D descending), MODE < 0 the smallest. TYPE 1 declares A positive
// definite, -1 negative definite. IA is the leading dimension of A and Z.
// WORK holds 9 NN words. On return NUM is the number found.
SymegOutcome SYMEG(int NN, int IA, MatView<float> A, int MODE, MatView<float> Z, Span1<float> D,
                   int TYPE, int& NUM, Span1<float> WORK);

// Writes the messages of a SYMEG outcome to OUT, counting non-fatal messages
// in NONFATAL (a run-wide count). True when the run has to end: a fatal
// message, or the tenth non-fatal one.
bool reportSymeg(const SymegOutcome& outcome, format::RecordSink& OUT, int32_t& NONFATAL);

}  // namespace engine::korva
