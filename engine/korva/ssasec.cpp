// The sentences of the procedure section: keywords, name lists, values and
// the title format.
#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

#include "engine/addutil/sentence.h"
#include "engine/korva/section.h"
#include "engine/util/listing.h"
#include "engine/util/lists.h"
#include "engine/util/messages.h"
#include "engine/util/inputsec.h"
#include "engine/util/recovery.h"

namespace engine {

namespace {

constexpr std::string_view kIllegalKeywordFmt =
    "(' **Error** : Illegal keyword in KORVA Section :',A)";
constexpr std::string_view kDuplicateFmt =
    "(' **Warning** : Duplicate ',A,' sentence',/,'               Last redefinition will be kept')";
constexpr std::string_view kEmptyListFmt = "(' **Error** : Empty list in ',A,' sentence')";
constexpr std::string_view kTooManyNamesFmt =
    "(' **Error** : More than ',A,' variables in NAMES and EXTNAMES together')";
constexpr std::string_view kRandomRangeFmt =
    "(' **Error** : The number of random starts',I11,' is not between 0 and',I4)";
constexpr std::string_view kBadDataFmt =
    "(' **Error** : Unrecognized Keyword in DATA sentence : ',A)";

// The position in this table plus one is the sentence number K that sentence() switches on.
// PROGRESS, the 16th, is reached through the default case, so the order must not change.
constexpr std::array<std::string_view, 16> kKeywords = {
    "NAMES", "EXTNAMES", "MINDIM",  "MAXDIM", "DATA", "TYING",    "WEIGHT",  "FACETS",
    "OUTPUT", "PLOT3",   "TITLE",   "MAXVARS", "RANDOM", "SEED", "CONVERGE", "PROGRESS"};

// The NAMES (internal) or EXTNAMES list, stored in NAMLST behind the other list.
void nameList(EngineState& st, bool internal, int& ERR) {
  SSAPAR& par = st.SSAPAR;
  SymbolTable& s = st.SYMTAB;
  const std::string_view key = internal ? "NAMES" : "EXTNAMES";
  int32_t& count = internal ? par.NV : par.NEXTV;
  int32_t& begin = internal ? par.NAMBEG : par.EXTBEG;
  const int32_t otherCount = internal ? par.NEXTV : par.NV;
  int32_t& otherBegin = internal ? par.EXTBEG : par.NAMBEG;
  const int keyPos = s.IPOS;
  if (expectAssign(st, key) != 0) {
    ERR = 1;
    return;
  }
  // A nonzero begin means the list was already given. The old list is dropped, and the other list
  // is moved to the front of NAMLST so the new one can go behind it. For example, with NAMES at 1
  // (3 names) and EXTNAMES at 4 (2 names), a repeated NAMES copies entries 4..5 to 1..2, sets
  // EXTBEG 1 and then NAMBEG 3.
  if (begin != 0) {
    warningAt(st, kDuplicateFmt, Fields().a(key), 2, keyPos);
    count = 0;
    if (otherBegin > 1) {
      std::copy_n(par.NAMLST.begin() + (otherBegin - 1), otherCount, par.NAMLST.begin());
      otherBegin = 1;
    }
  }
  begin = otherCount + 1;
  std::array<Name8, 2> delims = {Name8(";"), Name8("$")};
  int p = s.IPOS + 1;
  int n = 0;
  // The room is what NAMLST has left after the other list: MAXVAR minus otherCount words.
  const std::span<int32_t> room =
      std::span<int32_t>(par.NAMLST).subspan(static_cast<size_t>(otherCount));
  VARLST(st, st.MATINP.MCNAME.first(st.MATINP.MNVAR), delims, 2, p, room, n);
  s.IPOS = p;
  // VARLST reports more names than the room holds, so the limit is reported as MAXVAR.
  if (n > static_cast<int>(room.size())) {
    LSTWR(st, kTooManyNamesFmt, Fields().a(std::to_string(par.MAXVAR)));
    LINEAT(st, keyPos);
    ERR = 1;
    return;
  }
  count = n;
  if (n == 0) {
    LSTWR(st, kEmptyListFmt, Fields().a(key));
    LINEAT(st, keyPos);
    ERR = 1;
    return;
  }
  // Only NAMES resets AFREE to just behind the MNVAR × MNVAR input matrix. For example, MNVAR 10
  // gives word 101.
  if (internal) par.AFREE = st.MATINP.MNVAR * st.MATINP.MNVAR + 1;
}

void dataKind(EngineState& st, int& ERR) {
  Name8 word;
  KEYWSN(st, word, "DATA", ERR);
  if (ERR != 0) return;
  if (word == Name8("PROXIM") || word == Name8("DISSIM")) {
    // PROXIM (similarities) sets 1 and DISSIM sets 0, the value parameterListing tests for its
    // heading.
    st.SSAPAR.PROXIM = word == Name8("PROXIM") ? 1 : 0;
    return;
  }
  LSTWR(st, kBadDataFmt, Fields().a(word));
  LINEAT(st, st.SYMTAB.IPOS);
  ERR = 1;
}

void title(EngineState& st, int& ERR) {
  SSAPAR& par = st.SSAPAR;
  std::string text(SSAPAR::TITLEN, ' ');
  int p = st.SYMTAB.IPOS;
  int pieces = 0;
  // The title is read as 13 pieces of 8 characters (104).
  QNAMSN(st, p, "TITLE", text, 8, SSAPAR::TITLEN / 8, 0, pieces, ERR);
  st.SYMTAB.IPOS = p;
  if (ERR != 0) return;
  // The title and its centring format are only set when reading succeeded.
  par.SSATIT = text;
  par.TITGIV = 1;
  SSATTL(st);
}

// MAXVARS = n: up to n (at most MAXBIG) points and names instead of 200, with
// a work area as large as they need; it has to come before NAMES.
void maxVars(EngineState& st, int& ERR) {
  SSAPAR& par = st.SSAPAR;
  int32_t n = 0;
  NUMSN(st, n, "MAXVARS", ERR);
  if (ERR != 0) return;
  if (n > MATINP::MAXBIG) {
    errorAt(st, kTooManyVariablesFmt, Fields().a("MAXVARS").i(n).i(MATINP::MAXBIG), 2,
            st.SYMTAB.IPOS);
    return;
  }
  // The limit only grows. A value at or below the current one is ignored, and the resize keeps the
  // names already stored.
  if (n <= par.MAXVAR) return;
  par.MAXVAR = n;
  par.NAMLST.resize(static_cast<size_t>(n));
}

void randomStarts(EngineState& st, int& ERR) {
  int32_t n = 0;
  NUMSN(st, n, "RANDOM", ERR);
  if (ERR != 0) return;
  // Outside 0..999 the error is reported and NRAND keeps its previous value.
  if (n < 0 || n > SSAPAR::MAXRND) {
    errorAt(st, kRandomRangeFmt, Fields().i(n).i(SSAPAR::MAXRND), 1, st.SYMTAB.IPOS);
    return;
  }
  st.SSAPAR.NRAND = n;
}

// PROGRESS = 'file' : the fit's progress lines are appended to the file.
void progressFile(EngineState& st, int& ERR) {
  std::array<char, MATINP::FNMLEN> name = blanks<MATINP::FNMLEN>();
  int pieces = 0;
  ERR = readQuotedSentence(st, "PROGRESS", name, MATINP::FNMLEN / 8, pieces);
  if (ERR == 0) st.SSAPAR.PRGFIL = fileName(std::string_view(name.data(), name.size()));
}

// One sentence from its keyword (number K of the table); ERR as the
// sentence routines give it.
void sentence(EngineState& st, int K, int& ERR) {
  SSAPAR& par = st.SSAPAR;
  switch (K) {
    case 1:
      return nameList(st, true, ERR);
    case 2:
      return nameList(st, false, ERR);
    case 3:
      return NUMSN(st, par.MINDIM, "MINDIM", ERR);
    case 4:
      return NUMSN(st, par.MAXDIM, "MAXDIM", ERR);
    case 5:
      return dataKind(st, ERR);
    case 6:
      return RNUMSN(st, par.TYING, "TYING", ERR);
    case 7:
      return NUMSN(st, par.WEIGHT, "WEIGHT", ERR);
    case 8:
      return SSAFAC(st, ERR);
    case 9:
      return SSAOUT(st, ERR);
    case 10:
      // PLOT3 is accepted but sets nothing.
      return;
    case 11:
      return title(st, ERR);
    case 12:
      return maxVars(st, ERR);
    case 13:
      return randomStarts(st, ERR);
    case 14:
      return NUMSN(st, par.SEED, "SEED", ERR);
    case 15:
      // CONVERGE takes no value; the keyword alone sets the flag.
      par.CONVRG = 1;
      return;
    default:
      return progressFile(st, ERR);
  }
}

}  // namespace

void SSASEC(EngineState& st) {
  SymbolTable& s = st.SYMTAB;
  const int32_t nonFatal = st.SSAPAR.NONFAT;
  // A new section starts from default parameters. Only NONFAT is carried over, and MNMIS is
  // refreshed from the input matrix.
  st.SSAPAR = SSAPAR();
  st.SSAPAR.NONFAT = nonFatal;
  st.SSAPAR.MNMIS = st.MATINP.MNMIS;
  // Steps from the section keyword to the first sentence keyword.
  s.IPOS += 1;
  for (;;) {
    Name8& key = s.SYM(s.IPOS);
    // The symbol is uppercased in place, so keywords match in any case.
    UPCASE(key);
    const auto found = std::find(kKeywords.begin(), kKeywords.end(), key.trimmed());
    int ERR = 0;
    if (found == kKeywords.end()) {
      errorAt(st, kIllegalKeywordFmt, Fields().a(key), 1, s.IPOS);
      // ERR 2 goes straight to skipping the sentence, without the ERRCNT that ERR 1 adds.
      ERR = 2;
    } else {
      sentence(st, static_cast<int>(found - kKeywords.begin()) + 1, ERR);
    }
    int flag = 0;
    if (ERR == 0) {
      int code = 0;
      SEMCHK(st, code);
      // SEMCHK code 2 ends the section and code 3 reads the next keyword. Any other code counts
      // the sentence as an error.
      if (code == 2) return;
      if (code == 3) continue;
      ERR = 1;
    }
    if (ERR == 1) ERRCNT(st, 1);
    SKIPSC(st, flag);
    // SKIPSC moves on after the bad sentence; flag 1 ends the section.
    if (flag == 1) return;
  }
}

void SSATTL(EngineState& st) {
  SSAPAR& par = st.SSAPAR;
  const size_t end = par.SSATIT.find_last_not_of(' ');
  // An all-blank title counts as length 1.
  int length = end == std::string::npos ? 1 : static_cast<int>(end) + 1;
  // The margin centres the title. LINSIZ 132 and a 40-character title give margin 46 and the
  // format "( 46x,a 40)".
  int margin = (st.RUNCTL.LINSIZ - length) / 2;
  // This only happens when the title is longer than the line. For example, LINSIZ 80 and length
  // 104 give margin 1 and length 79.
  if (margin < 0) {
    margin = 1;
    length = st.RUNCTL.LINSIZ - 1;
  }
  char text[32];
  std::snprintf(text, sizeof text, "(%3dx,a%3d)", margin, length);
  par.TITFMT = text;
}

}  // namespace engine
