// The messages of SYMEG on the results unit and its run-wide count of
// non-fatal messages.
#include <array>
#include <string_view>

#include "engine/korva/symeg.h"
#include "format/format.h"

namespace engine::korva {

namespace {

constexpr std::string_view kWarningFmt = "('0*****WARNING*****',/)";
constexpr std::string_view kParameterFmt = "('0ERROR IN PARAMETER  ',A8)";
constexpr std::string_view kOneByOneFmt =
    "('01X1 MATRIX',/,' 1 EIGENVALUE RETURNED, BUT OTHER PARAMETERS IGNORED ')";
constexpr std::string_view kNotConvergedFmt =
    "('0NOT ALL THE EIGENVALUES/','EIGENVECTORS OF YOUR MATRIX CONVERGED.',/,"
    "' (EIGENVECTORS WHICH FAILED TO CONVERGE',' HAVE BEEN RETURNED ZERO)')";
constexpr std::string_view kWronglyDefiniteFmt =
    "('0MATRIX WRONGLY DECLARED TO BE POSITIVE/','NEGATIVE DEFINITE.')";
constexpr std::string_view kEndOfMessageFmt = "('0*****END OF MESSAGE*****',/,/)";
constexpr std::string_view kNonFatalCountFmt = "('0',I3,' NON-FATAL ERRORS =')";
constexpr std::string_view kFatalFmt =
    "('0********** FATAL ERROR  *****  ','PROGRAMME TERMINATED **********')";

// Writes TEXT as a format through FMTWR with VALUES, none by default.
void put(format::RecordSink& out, std::string_view text,
         std::span<const format::Value> values = {}) {
  format::FMTWR(out, format::Format::cached(text), values);
}

// The text of a message that names no parameter.
std::string_view messageFmt(SymegMessage m) {
  switch (m) {
    case SymegMessage::OneByOne:
      return kOneByOneFmt;
    case SymegMessage::NotConverged:
      return kNotConvergedFmt;
    default:
      return kWronglyDefiniteFmt;
  }
}

}  // namespace

bool reportSymeg(const SymegOutcome& outcome, format::RecordSink& OUT, int32_t& NONFATAL) {
  // No message writes nothing and does not end the run.
  if (outcome.message == SymegMessage::None) return false;
  put(OUT, kWarningFmt);
  if (outcome.message == SymegMessage::ParameterError) {
    // Each name is padded to eight characters for the A8 field. Every marked parameter gets its
    // own line, in the order NN, MODE, NUM, and one outcome may mark several.
    const std::array<std::pair<bool, std::string_view>, 3> marks{
        {{outcome.badNN, "*NN*    "}, {outcome.badMode, "*MODE*  "}, {outcome.badNum, "*NUM*   "}}};
    for (const auto& [marked, name] : marks) {
      const format::Value v = format::Value::text(name);
      if (marked) put(OUT, kParameterFmt, {&v, 1});
    }
  } else {
    put(OUT, messageFmt(outcome.message));
  }
  // A non-fatal message is counted. The first nine close with the end-of-message line and return
  // false. On the tenth (NONFATAL going from 9 to 10), the count is written and control falls
  // through to the fatal line, so true is returned.
  if (!isFatal(outcome.message)) {
    NONFATAL = NONFATAL + 1;
    if (NONFATAL < 10) {
      put(OUT, kEndOfMessageFmt);
      return false;
    }
    const format::Value v = format::Value::integers(&NONFATAL);
    put(OUT, kNonFatalCountFmt, {&v, 1});
  }
  // Fatal messages come straight here and are not counted.
  put(OUT, kFatalFmt);
  return true;
}

}  // namespace engine::korva
