// The sentences of the MATRINP section and their effect on MATINP.
#include "engine/util/matrinp.h"

#include <array>
#include <string_view>

#include "engine/addutil/sentence.h"
#include "engine/scanlist/scanparse.h"
#include "engine/util/inputsec.h"
#include "engine/util/listing.h"
#include "engine/util/lists.h"
#include "engine/util/messages.h"

namespace engine {
namespace {

using std::string_view_literals::operator""sv;

constexpr std::string_view kIllegalKeywordFmt =
    "(' **Error** : Illegal keyword in MATRINP Section :',A)";
// Shared by NVARS and NROWS when a count was already set; the new count is still stored.
constexpr std::string_view kAlreadySetFmt =
    "(' **Caution** : from sentence NVARS of section MATRINP.',/,'               Number of "
    "variables has been already set.',/,'               Last redefinition will be kept together "
    "with',/,'               preassigned variable names.')";
// The two I4 fields are the new count and the count set before.
constexpr std::string_view kConflictFmt =
    "(' **Caution** : from sentence NAMES of section MATRINP',/,'               There is a "
    "conflict between number of variables',/,'               computed in ''NAMES'' sentence "
    ":',I4,/,'               and number of variables defined previously :',I4,/,'              "
    " Last redefinition will be kept.')";
// Used by both NROWS and ROWNAMES; A is the sentence name, then the count and the limit.
constexpr std::string_view kTooManyRowsFmt =
    "(' **Error** : The number of rows defined in sentence',/,'            ',A,' : ',I5,' is "
    "greater than : ',I5)";

// The default names prefix1 .. prefixN.
void defaultNames(Vec1<Name8>& names, std::string_view prefix, int n) {
  // Writes positions 1..n, overwriting any names a NAMES or ROWNAMES sentence stored there before.
  NAMGEN(names.all(), 1, Name8(prefix), static_cast<int>(prefix.size()), 1, n);
}

void conflictCaution(EngineState& st, int count, int previous) {
  // A previous count of 0 means none was set, so there is no caution.
  if (previous != 0 && previous != count)
    warningAt(st, kConflictFmt, Fields().i(count).i(previous), 5, st.SYMTAB.IPOS);
}

// The format text FREE, upper case, followed only by blanks.
bool isFree(std::string_view text) {
  // MFMT is fixed length and blank-padded, so the text must match exactly in upper case with only
  // blanks after it; "FREEX" does not match.
  return text.substr(0, 4) == "FREE" && text.find_first_not_of(' ', 4) == std::string_view::npos;
}

// The format text BINARY, upper case, followed only by blanks: the matrix
// file holds the binary form that the preprocessor writes for large tables.
bool isBinary(std::string_view text) {
  return text.substr(0, 6) == "BINARY" &&
         text.find_first_not_of(' ', 6) == std::string_view::npos;
}

int unitSentence(EngineState& st) {
  return readUnitSentence(st, st.MATINP.MUNIT);
}

int nvarsSentence(EngineState& st) {
  MATINP& m = st.MATINP;
  int32_t n = 0;
  int err = 0;
  NUMSN(st, n, "NVARS or NCOLS", err);
  if (err != 0) return err;
  // An oversized count leaves MNVAR and the names unchanged; returning 0 lets the section go on.
  if (n > m.MLIMIT) {
    errorAt(st, kTooManyVariablesFmt, Fields().a("NVARS"sv).i(n).i(m.MLIMIT), 2, st.SYMTAB.IPOS);
    return 0;
  }
  if (m.MNVAR >= 1) warningAt(st, kAlreadySetFmt, Fields(), 4, st.SYMTAB.IPOS);
  m.MNVAR = n;
  if (n >= 1) defaultNames(m.MCNAME, "CVAR", n);
  return 0;
}

int nrowsSentence(EngineState& st) {
  MATINP& m = st.MATINP;
  int32_t n = 0;
  int err = 0;
  NUMSN(st, n, "NROWS", err);
  if (err != 0) return err;
  // Unlike NVARS, the caution comes before the limit check, so a rejected value still draws it.
  if (m.MNROW >= 1) warningAt(st, kAlreadySetFmt, Fields(), 4, st.SYMTAB.IPOS);
  if (n > m.MLIMIT) {
    errorAt(st, kTooManyRowsFmt, Fields().a("NROWS"sv).i(n).i(m.MLIMIT), 2, st.SYMTAB.IPOS);
    return 0;
  }
  m.MNROW = n;
  if (n >= 1) defaultNames(m.MRNAME, "RVAR", n);
  return 0;
}

int formatSentence(EngineState& st) {
  MATINP& m = st.MATINP;
  int pieces = 0;
  // FMTLEN/8 allows 10 pieces of 8 characters.
  const int err = readQuotedSentence(st, "FORMAT", m.MFMT, MATINP::FMTLEN / 8, pieces);
  if (err != 0) return err;
  const std::string_view text(m.MFMT.data(), m.MFMT.size());
  // Each FORMAT recomputes both flags, so any text but FREE clears the list-directed reading a
  // default or earlier FORMAT set.
  m.FREEFM = isFree(text) ? 1 : 0;
  m.MBINARY = isBinary(text) ? 1 : 0;
  return 0;
}

int fileSentence(EngineState& st) {
  return readFileSentence(st, st.MATINP.MFNAME, st.MATINP.MFNLEN, st.MATINP.MFILE);
}

int rownamesSentence(EngineState& st) {
  MATINP& m = st.MATINP;
  if (expectAssign(st, "ROWNAMES") != 0) return 1;
  std::array<Name8, 2> delims = {Name8(";"), Name8("$")};
  int n = 0;
  // NEWLST starts at IPOS, so IPOS moves one symbol past where expectAssign left it.
  ++st.SYMTAB.IPOS;
  // NEWLST counts names beyond the MLIMIT slots without storing them, so the next check can see an
  // overflow.
  NEWLST(st, m.MRNAME.first(m.MLIMIT), n, delims, 2);
  if (n > m.MLIMIT) {
    errorAt(st, kTooManyRowsFmt, Fields().a("ROWNAMES"sv).i(n).i(m.MLIMIT), 2, st.SYMTAB.IPOS);
    return 0;
  }
  conflictCaution(st, n, m.MNROW);
  m.MNROW = n;
  return 0;
}

int missingsSentence(EngineState& st) {
  MATINP& m = st.MATINP;
  if (expectAssign(st, "MISSINGS") != 0) return 1;
  std::array<Name8, 1> delims = {Name8(";")};
  int p = st.SYMTAB.IPOS + 1;
  // Only the first ten slots are offered; the eleventh is kept for the interval that matrinpEnd
  // appends.
  VALLST(st, m.MMIS.first(MATINP::MAXMIS - 1), m.MNMIS, delims, 1, p);
  st.SYMTAB.IPOS = p;
  return 0;
}

int chnsignSentence(EngineState& st) {
  MATINP& m = st.MATINP;
  if (expectAssign(st, "CHNSIGN") != 0) return 1;
  std::array<Name8, 1> delims = {Name8(";")};
  int p = st.SYMTAB.IPOS + 1;
  int n = 0;
  // CHNSIGN names are looked up among the first MNVAR column names, and their positions go to
  // MCHN.
  VARLST(st, m.MCNAME.first(m.MNVAR), delims, 1, p, m.MCHN.first(m.MLIMIT), n);
  st.SYMTAB.IPOS = p;
  if (n > m.MLIMIT) {
    errorAt(st, kTooManyVariablesFmt, Fields().a("CHNSIGN"sv).i(n).i(m.MLIMIT), 2, p);
    // On overflow no CHNSIGN entry is kept at all.
    n = 0;
  }
  m.MNCHN = n;
  return 0;
}

// MAXVARS = n: up to n (at most MAXBIG) columns, rows and CHNSIGN entries in
// this section instead of 200; a value up to 200 changes nothing.
int maxvarsSentence(EngineState& st) {
  MATINP& m = st.MATINP;
  int32_t n = 0;
  int err = 0;
  NUMSN(st, n, "MAXVARS", err);
  if (err != 0) return err;
  if (n > MATINP::MAXBIG) {
    errorAt(st, kTooManyVariablesFmt, Fields().a("MAXVARS"sv).i(n).i(MATINP::MAXBIG), 2,
            st.SYMTAB.IPOS);
    return 0;
  }
  // The limit only grows: MAXVARS = 500 lifts it from 200 to 500 and resizes the tables, while a
  // value at or below the current limit changes nothing.
  if (n > m.MLIMIT) m.lift(n);
  return 0;
}

int blankSentence(EngineState& st) {
  int err = 0;
  RNUMSN(st, st.MATINP.MBLANK, "BLANK", err);
  return err;
}

// NVARS and NCOLS, and NAMES and COLNAMES, dispatch to the same handler.
constexpr std::array<SectionKeyword, 13> kKeywords = {{
    {"UNIT", unitSentence},
    {"NVARS", nvarsSentence},
    {"NCOLS", nvarsSentence},
    {"FORMAT", formatSentence},
    {"FILE", fileSentence},
    {"NAMES", MATNAM},
    {"COLNAMES", MATNAM},
    {"ROWNAMES", rownamesSentence},
    {"NROWS", nrowsSentence},
    {"MISSINGS", missingsSentence},
    {"CHNSIGN", chnsignSentence},
    {"BLANK", blankSentence},
    {"MAXVARS", maxvarsSentence},
}};

}  // namespace

int MATNAM(EngineState& st) {
  MATINP& m = st.MATINP;
  if (expectAssign(st, "NAMES or COLNAMES") != 0) return 1;
  int n = 0;
  SCNPRS(st, m.MCNAME.first(m.MLIMIT), m.MLIMIT, n, m.MSPEC.first(m.MLIMIT), m.MNREC, m.MSCAN);
  // Column positions from the scan list rule out list-directed reading.
  if (m.MSCAN == 1) m.FREEFM = 0;
  conflictCaution(st, n, m.MNVAR);
  m.MNVAR = n;
  return 0;
}

void MATRINP(EngineState& st) {
  MATINP& m = st.MATINP;
  // Each section starts from the default counts, flags, unit and limit; MLIMIT drops back to 200
  // while the tables keep any size an earlier MAXVARS gave them.
  m.MBLANK = kMissing;
  m.MNMIS = 0;
  m.MUNIT = 17;
  m.MNVAR = 0;
  m.MNROW = 0;
  m.FREEFM = 1;
  m.MBINARY = 0;
  m.MFILE = 0;
  m.MNCHN = 0;
  m.MLIMIT = MATINP::MAXCOL;
  runSentences(st, kKeywords, kIllegalKeywordFmt);
  // Runs after all sentences, so the appended interval and the file read see the final settings.
  matrinpEnd(st);
}

}  // namespace engine
