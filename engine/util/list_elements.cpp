// Pieces shared by the list readers.
#include "engine/util/list_elements.h"

#include "engine/util/messages.h"
#include "engine/util/recovery.h"

namespace engine::lists {

bool findExtent(EngineState& st, std::span<Name8> DELIMS, int ND, int P, std::string_view emptyFmt,
                Extent& list) {
  int n = 0;
  LSTLEN(st, DELIMS, ND, P, n);
  // An empty list gives {P, P-1}. Last is then one below first, so a loop over first..last does
  // nothing even if a caller ignores the false.
  list = {P, P + n - 1};
  if (n > 0) return true;
  errorAt(st, emptyFmt, Fields(), 1, P);
  return false;
}

bool isSign(const Name8& w) {
  return w == Name8("+") || w == Name8("-");
}

bool signedNumber(const EngineState& st, int k, int last, float& value, int& used) {
  const SymbolTable& s = st.SYMTAB;
  float sign = 1.0f;
  // Used counts the sign as well: "-" followed by 3.5 gives a value of -3.5 and used 2. On false,
  // used still shows whether a sign was seen, which callers use to place the report.
  used = 1;
  if (isSign(s.SYM(k))) {
    if (s.SYM(k) == Name8("-")) sign = -1.0f;
    k += 1;
    used = 2;
  }
  if (k > last || !s.isNumber(k)) return false;
  value = sign * s.SYMVAL(k);
  return true;
}

void reportNotANumber(EngineState& st, int k) {
  errorAt(st, kNotANumberInListFmt, Fields().a(st.SYMTAB.SYM(k)), 1, k);
}

void reportToAtEdge(EngineState& st, std::string_view fmt, const Extent& list, int k) {
  const SymbolTable& s = st.SYMTAB;
  // Picks the pair that holds the TO: at the list's start, the TO and the symbol after it; at its
  // end, the symbol before it and the TO.
  int from = k == list.first ? list.first : list.last - 1;
  errorAt(st, fmt, Fields().a(s.SYM(from)).a(s.SYM(from + 1)), 1, k);
}

bool reportValueToAtEdge(EngineState& st, const Extent& list, int k, float previous, int& used) {
  const SymbolTable& s = st.SYMTAB;
  used = 1;
  if (k == list.first) {
    float next = 0.0f;
    int taken = 1;
    // The result is ignored: with no number after the TO, next stays 0 and is printed as 0.
    signedNumber(st, k + 1, list.last, next, taken);
    errorAt(st, "(' **Error** in TO-list Syntax : ',A2,1X,F8.3)", Fields().a(s.SYM(k)).r(next), 1,
            k);
    return true;
  }
  if (k == list.last) {
    errorAt(st, "(' **Error** in TO-list Syntax : ',F8.3,1X,A2)", Fields().r(previous).a(s.SYM(k)),
            1, k);
    return true;
  }
  return false;
}

Fields rangeFields(const EngineState& st, int k) {
  const SymbolTable& s = st.SYMTAB;
  return Fields().a(s.SYM(k - 1)).a(s.SYM(k)).a(s.SYM(k + 1));
}

}  // namespace engine::lists
