// The sentence routines: assignment forms and delimiter checks.
#include "engine/addutil/sentence.h"

#include <algorithm>
#include <cstring>

#include "engine/globals/numeric.h"
#include "engine/util/listing.h"
#include "engine/util/messages.h"

namespace engine {

namespace {

// Each A in these formats is filled by the keyword that is passed as the item.
constexpr std::string_view kNoAssignFmt =
    "(' **Error** : ',A,' sentence not followed',' by IS or ARE or =')";
constexpr std::string_view kNoOpenQuoteFmt =
    "(' **Error** : The Name after ',A,' sentence',' is not preceded by a single quote')";
constexpr std::string_view kNoCloseQuoteFmt =
    "(' **Error** : The Name after ',A,' sentence',' is not followed by a single quote')";
constexpr std::string_view kNoSemicolonFmt = "(' **Error** : Missing semicolon delimiter')";

// Writes a one-line sentence message naming the line of symbol p.
void sentenceError(EngineState& st, std::string_view fmt, std::string_view item, int p) {
  LSTWR(st, fmt, Fields().a(item));
  LINEAT(st, p);
}

// The signed number after the assignment sign; the common part of NUMSN
// and RNUMSN.
bool readSignedValue(EngineState& st, std::string_view KEY, float& value) {
  SymbolTable& s = st.SYMTAB;
  // On success IPOS rests on the assignment sign, and the next step moves it onto the value.
  if (expectAssign(st, KEY) != 0) return false;
  s.IPOS += 1;
  float sign = 1.0f;
  // A sign is a symbol of its own: after one, IPOS moves on to the symbol that holds the value.
  if (s.SYM(s.IPOS) == Name8("+") || s.SYM(s.IPOS) == Name8("-")) {
    if (s.SYM(s.IPOS) == Name8("-")) sign = -1.0f;
    s.IPOS += 1;
  } else if (!s.isNumber(s.IPOS)) {
    sentenceError(st, kNotANumberFmt, s.SYM(s.IPOS).view(), s.IPOS);
    return false;
  }
  // For example, "- 3.7" gives -3.7, which NUMSN then truncates to -3.
  value = sign * s.SYMVAL(s.IPOS);
  return true;
}

}  // namespace

void UPCASE(char* TEXT, int N) {
  // Only the ASCII letters a to z change; every other byte is kept as it is.
  for (int k = 0; k < N; ++k)
    if (TEXT[k] >= 'a' && TEXT[k] <= 'z') TEXT[k] = static_cast<char>(TEXT[k] - 'a' + 'A');
}

void UPCASE(Name8& W) {
  UPCASE(W.c, 8);
}

bool isAssignSign(const EngineState& st, int p) {
  const Name8& w = st.SYMTAB.SYM(p);
  return w == Name8("=") || w == Name8("IS") || w == Name8("ARE");
}

int expectAssign(EngineState& st, std::string_view KEY) {
  int32_t& ipos = st.SYMTAB.IPOS;
  ++ipos;
  // IPOS has already moved on the failure path too, so it rests on the wrong symbol, and the
  // message names that symbol's line.
  if (isAssignSign(st, ipos)) return 0;
  sentenceError(st, kNoAssignFmt, KEY, ipos);
  return 1;
}

void QNAMSN(EngineState& st, int& P, std::string_view KEY, std::span<char> DEST, int STEP, int MAXW,
            int MODE, int& NW, int& ERR) {
  SymbolTable& s = st.SYMTAB;
  ERR = 0;
  NW = 0;
  P += 1;
  if (!isAssignSign(st, P)) {
    sentenceError(st, kNoAssignFmt, KEY, P);
    ERR = 1;
    return;
  }
  P += 1;
  if (!(s.SYM(P) == Name8("'"))) {
    sentenceError(st, kNoOpenQuoteFmt, KEY, P);
    ERR = 1;
    return;
  }
  // The piece count comes from the symbol after the quote, whatever it is:
  // keep it within the symbols read.
  int n = std::clamp(truncateToInt(s.SYMVAL(P + 1)), 0, std::max(s.NSYM - P, 0));
  NW = std::min(MAXW, n);
  // Each slot is blanked and then takes at most 8 characters, so a STEP of 12 leaves 4 trailing
  // blanks and a STEP of 5 keeps only 5 characters.
  int width = MODE == 1 ? STEP : 8;
  for (int i = 1; i <= NW; ++i) {
    size_t at = static_cast<size_t>(i - 1) * static_cast<size_t>(width);
    // A last slot that runs past the end of DEST is filled only up to that end.
    if (width <= 0 || at >= DEST.size()) break;
    size_t len = std::min(DEST.size() - at, static_cast<size_t>(width));
    std::memset(DEST.data() + at, ' ', len);
    std::memcpy(DEST.data() + at, s.SYM(P + i).c, std::min<size_t>(len, 8));
  }
  // All n pieces are skipped, including those beyond MAXW, so with the quote at P and n 3 the
  // closing quote is looked for at P + 4.
  P += n + 1;
  if (!(s.SYM(P) == Name8("'"))) {
    sentenceError(st, kNoCloseQuoteFmt, KEY, P);
    ERR = 1;
  }
}

void KEYWSN(EngineState& st, Name8& DEST, std::string_view KEY, int& ERR) {
  SymbolTable& s = st.SYMTAB;
  ERR = expectAssign(st, KEY);
  if (ERR != 0) return;
  s.IPOS += 1;
  // The word is upper-cased in the symbol table itself, not only in DEST.
  UPCASE(s.SYM(s.IPOS));
  DEST = s.SYM(s.IPOS);
}

void NUMSN(EngineState& st, int32_t& IVAL, std::string_view KEY, int& ERR) {
  float value = 0.0f;
  ERR = readSignedValue(st, KEY, value) ? 0 : 1;
  // On an error IVAL keeps its previous value.
  if (ERR == 0) IVAL = truncateToInt(value);
}

void RNUMSN(EngineState& st, float& RVAL, std::string_view KEY, int& ERR) {
  float value = 0.0f;
  ERR = readSignedValue(st, KEY, value) ? 0 : 1;
  if (ERR == 0) RVAL = value;
}

void SEMCHK(EngineState& st, int& CODE) {
  SymbolTable& s = st.SYMTAB;
  s.IPOS += 1;
  if (!(s.SYM(s.IPOS) == Name8(";"))) {
    LSTWR(st, kNoSemicolonFmt);
    LINEAT(st, s.IPOS);
    CODE = 1;
    return;
  }
  s.IPOS += 1;
  // After ";", a "$" ends the section and gives CODE 2; anything else gives CODE 3.
  CODE = s.SYM(s.IPOS) == Name8("$") ? 2 : 3;
}

void SEMSL(EngineState& st, int& CODE) {
  SymbolTable& s = st.SYMTAB;
  s.IPOS += 1;
  if (s.SYM(s.IPOS) == Name8("/")) {
    s.IPOS += 1;
    // A "/" that is not followed by ";" gives CODE 3, with IPOS on the symbol after the slash.
    CODE = s.SYM(s.IPOS) == Name8(";") ? 2 : 3;
  } else if (s.SYM(s.IPOS) == Name8(";")) {
    CODE = 2;
  } else {
    LSTWR(st, kNoSemicolonFmt);
    LINEAT(st, s.IPOS);
    CODE = 1;
  }
}

}  // namespace engine
