// The list readers NEWLST, VARLST, VALLST and RVLLST.
#include "engine/util/lists.h"

#include <algorithm>

#include "engine/globals/numeric.h"
#include "engine/util/list_elements.h"
#include "engine/util/messages.h"

namespace engine {

using lists::Extent;
using lists::kMaxCount;

namespace {

// Appends one entry at position ++count of `table` when it fits.
template <class T>
void append(std::span<T> table, int& count, const T& value) {
  // The count grows by one, capped at kMaxCount, but the value is stored only while the count
  // stays within the table. The count can therefore run past the table size, and callers compare
  // it with their limit to detect overflow; with a table of 3 and count 3, count becomes 4 and
  // nothing is stored.
  count = static_cast<int>(std::min<int64_t>(int64_t{count} + 1, kMaxCount));
  if (count <= static_cast<int>(table.size())) table[static_cast<size_t>(count - 1)] = value;
}

// Appends the whole numbers from..to, storing those that fit.
void appendWholeNumbers(std::span<float> VALS, int& NOUT, int64_t from, int64_t to) {
  // When to is below from, the range is empty and n is 0. For example, from 3 to 5 gives n = 3,
  // stored at zero-based slots NOUT, NOUT+1 and NOUT+2.
  int64_t n = std::max<int64_t>(0, to - from + 1);
  int64_t start = NOUT;
  for (int64_t i = 0; i < n && start + i < static_cast<int64_t>(VALS.size()); ++i)
    VALS[static_cast<size_t>(start + i)] = static_cast<float>(from + i);
  // NOUT advances by all n, stored or not, so a list that overflows the table still shows its full
  // length up to kMaxCount.
  NOUT = static_cast<int>(std::min(start + n, kMaxCount));
}

// Handles "A TO B" of a new-name list at k; returns the next symbol to read.
int newNameRange(EngineState& st, int k, std::span<Name8> NAMES, int& NOUT) {
  const SymbolTable& s = st.SYMTAB;
  Name8 prefix;
  int len = 0;
  int32_t i1 = 0, i2 = 0;
  bool ok = false;
  SPLIDX(st, k, prefix, len, i1, i2, ok);
  if (ok && i1 <= i2) {
    // Generation starts at the current count, which is the position of the name just before TO, so
    // that name is rewritten as the first of the range. With NOUT 2 and indices 1..4, positions
    // 2..5 are written and NOUT becomes 2+3 = 5.
    int at = std::max(NOUT, 1);
    NAMGEN(NAMES, at, prefix, len, i1, i2);
    NOUT = static_cast<int>(std::min<int64_t>(int64_t{at} + (int64_t{i2} - i1), kMaxCount));
    if (i1 == i2)
      warningAt(st, "(' **Warning** Constant Index in TO-list : ',3A)", lists::rangeFields(st, k),
                1, 0);
    // Skips both the TO and the name after it.
    return k + 2;
  }
  // The indices split but decrease; only the TO is skipped, so the following name is read next as
  // an ordinary name.
  if (ok) {
    errorAt(st, kDecreasingNamesFmt, lists::rangeFields(st, k), 1, k);
    return k + 1;
  }
  if (len > 0) {
    errorAt(st, "(' **Error** in TO-list : ',3A)", lists::rangeFields(st, k), 1, k);
    return k + 2;
  }
  // A number on either side is already reported as a number used as a name, so the warning is
  // given only when neither neighbour is a number.
  if (!s.isNumber(k - 1) && !s.isNumber(k + 1))
    warningAt(st, kIncorrectToFmt, lists::rangeFields(st, k), 1, k);
  return k + 1;
}

void reportNumberAsName(EngineState& st, int k) {
  errorAt(st, kNumberAsNameFmt, Fields().i(truncateToInt(st.SYMTAB.SYMVAL(k))), 1, k);
}

// First position of `name` in DICT, 0 when absent.
int firstIndex(std::span<const Name8> DICT, const Name8& name) {
  auto it = std::find(DICT.begin(), DICT.end(), name);
  // Positions count from 1, and a name listed twice resolves to its first position.
  return it == DICT.end() ? 0 : static_cast<int>(it - DICT.begin()) + 1;
}

}  // namespace

void NEWLST(EngineState& st, std::span<Name8> NAMES, int& NOUT, std::span<Name8> DELIMS, int ND) {
  SymbolTable& s = st.SYMTAB;
  NOUT = 0;
  Extent list;
  // When findExtent fails, nothing is stored, NOUT stays 0 and IPOS still moves to list.last.
  if (!lists::findExtent(st, DELIMS, ND, s.IPOS, kNoNamesFmt, list)) {
    s.IPOS = list.last;
    return;
  }
  for (int k = list.first; k <= list.last;) {
    if (isRangeWord(s.SYM(k))) {
      // A TO at either edge has no name on one side; it is reported and skipped alone.
      if (k == list.first || k == list.last) {
        lists::reportToAtEdge(st, kNewNameToSyntaxFmt, list, k);
        k += 1;
      } else {
        k = newNameRange(st, k, NAMES, NOUT);
      }
      continue;
    }
    // A blank name takes the number's place, so later names keep their positions.
    if (s.isNumber(k)) {
      reportNumberAsName(st, k);
      append(NAMES, NOUT, Name8());
    } else {
      append(NAMES, NOUT, s.SYM(k));
    }
    k += 1;
  }
  s.IPOS = list.last;
}

namespace {

// VARLST with the range words that `isRange` accepts.
void readDeclaredNames(EngineState& st, std::span<const Name8> DICT, std::span<Name8> DELIMS,
                       int ND, int& P, std::span<int32_t> IDX, int& NOUT,
                       bool (*isRange)(const Name8&)) {
  const SymbolTable& s = st.SYMTAB;
  NOUT = 0;
  Extent list;
  if (!lists::findExtent(st, DELIMS, ND, P, kNoNamesFmt, list)) {
    P = list.last;
    return;
  }
  // A TO fills the positions from last+1 up to the name after it; a number or an undeclared name
  // sets last to 0, so no range is built from it.
  int last = 0;  // position of the last name found, 0 when it was not found
  for (int k = list.first; k <= list.last;) {
    const Name8& w = s.SYM(k);
    if (isRange(w) && (k == list.first || k == list.last)) {
      lists::reportToAtEdge(st, kToSyntaxFmt, list, k);
      k += 1;
    } else if (isRange(w)) {
      int j = firstIndex(DICT, s.SYM(k + 1));
      if (j == 0) {
        errorAt(st, kUndeclaredFmt, Fields().a(s.SYM(k + 1)), 1, k + 1);
      } else if (last != 0 && j >= last) {
        // last itself was already appended. With last 3 and j 6, the positions 4, 5 and 6 are
        // appended; when j equals last, nothing is appended.
        for (int v = last + 1; v <= j; ++v) append(IDX, NOUT, v);
      } else if (last != 0) {
        // With a decreasing range nothing is appended, yet last still becomes j for a following
        // TO.
        errorAt(st, kDecreasingNamesFmt, lists::rangeFields(st, k), 1, k);
      }
      last = j;
      k += 2;
    } else if (s.isNumber(k)) {
      reportNumberAsName(st, k);
      last = 0;
      k += 1;
    } else {
      last = firstIndex(DICT, w);
      if (last == 0)
        errorAt(st, kUndeclaredFmt, Fields().a(w), 1, k);
      else
        append(IDX, NOUT, last);
      k += 1;
    }
  }
  P = list.last;
}

}  // namespace

void VARLST(EngineState& st, std::span<const Name8> DICT, std::span<Name8> DELIMS, int ND, int& P,
            std::span<int32_t> IDX, int& NOUT) {
  readDeclaredNames(st, DICT, DELIMS, ND, P, IDX, NOUT, isRangeWord);
}

void FORVAR(EngineState& st, std::span<const Name8> TABLE, int P, std::span<Name8> DELIMS, int ND,
            int& COUNT, int& LAST) {
  LAST = P;
  // The empty span makes append store nothing, so only COUNT is produced; LAST starts at P and
  // ends on the last symbol of the list.
  readDeclaredNames(st, TABLE, DELIMS, ND, LAST, {}, COUNT, isForRangeWord);
}

void VALLST(EngineState& st, std::span<std::array<float, 2>> MISS, int32_t& NMISS,
            std::span<Name8> DELIMS, int ND, int& P) {
  constexpr int kMaxIntervals = 10;
  const SymbolTable& s = st.SYMTAB;
  Extent list;
  if (!lists::findExtent(st, DELIMS, ND, P, kNoValuesFmt, list)) {
    P = list.last;
    return;
  }
  int count = 0;
  // Storage never goes beyond ten intervals nor beyond the span given.
  int limit = std::min<int>(kMaxIntervals, static_cast<int>(MISS.size()));
  for (int k = list.first; k <= list.last;) {
    float v = 0.0f;
    // signedNumber may consume more than one symbol, for example a sign and a number, and reports
    // how many through used.
    int used = 1;
    if (isRangeWord(s.SYM(k)) && (k == list.first || k == list.last)) {
      lists::reportToAtEdge(st, kToSyntaxFmt, list, k);
    } else if (isRangeWord(s.SYM(k))) {
      if (!lists::signedNumber(st, k + 1, list.last, v, used)) {
        lists::reportNotANumber(st, k + 1);
      } else if (count > 0) {
        // The TO value becomes the high end of the latest interval; a TO before any value is
        // consumed but changes nothing.
        MISS[static_cast<size_t>(count - 1)][1] = v;
        if (v < MISS[static_cast<size_t>(count - 1)][0])
          errorAt(st, "(' **Error** Decreasing values in TO-list : ',3A)",
                  lists::rangeFields(st, k), 1, k);
      }
      used += 1;
    } else if (lists::signedNumber(st, k, list.last, v, used)) {
      // On the eleventh value the count restarts at 0, so storing begins again at the first slot.
      // Eleven single values end with NMISS 1.
      if (count == limit) {
        errorAt(st, "(' **Error** More than ',I3,' intervals')", Fields().i(kMaxIntervals), 1, k);
        count = 0;
      }
      count += 1;
      MISS[static_cast<size_t>(count - 1)] = {v, v};
    } else {
      lists::reportNotANumber(st, k + used - 1);
    }
    k += used;
  }
  // NMISS is written only here, so when no list is found it keeps its former value.
  NMISS = count;
  P = list.last;
}

void RVLLST(EngineState& st, std::span<float> VALS, int& NOUT, std::span<Name8> DELIMS, int ND,
            int& P) {
  const SymbolTable& s = st.SYMTAB;
  NOUT = 0;
  Extent list;
  if (!lists::findExtent(st, DELIMS, ND, P, kNoValuesFmt, list)) {
    P = list.last;
    return;
  }
  float previous = 0.0f;
  for (int k = list.first; k <= list.last;) {
    float w = 0.0f;
    int used = 1;
    // When reportValueToAtEdge handles an edge TO, it returns true and sets how many symbols to
    // skip.
    if (isRangeWord(s.SYM(k)) && lists::reportValueToAtEdge(st, list, k, previous, used)) {
      k += used;
      continue;
    }
    if (isRangeWord(s.SYM(k))) {
      if (!lists::signedNumber(st, k + 1, list.last, w, used)) {
        lists::reportNotANumber(st, k + 1);
      } else if (previous > w) {
        errorAt(st, kDecreasingValuesFmt, Fields().r(previous).a(s.SYM(k)).r(w), 1, k);
      } else if (previous == w) {
        errorAt(st, "(' **Error** Same values in TO-list : ',F8.3,1X,A2,1X,F8.3)",
                Fields().r(previous).a(s.SYM(k)).r(w), 1, k);
      } else {
        // Appends the whole numbers above the truncated previous value up to the truncated w, then
        // w itself when it is fractional. previous 2.5, w 5.5 gives 3, 4, 5, 5.5; previous 2, w 5
        // gives 3, 4, 5.
        appendWholeNumbers(VALS, NOUT, int64_t{truncateToInt(previous)} + 1, truncateToInt(w));
        if (!isWhole(w)) append(VALS, NOUT, w);
        previous = w;
      }
      // Counts the TO itself along with the symbols of the number.
      used += 1;
    } else if (lists::signedNumber(st, k, list.last, w, used)) {
      // A plain value becomes the lower end for a following TO.
      append(VALS, NOUT, w);
      previous = w;
    } else {
      lists::reportNotANumber(st, k + used - 1);
    }
    k += used;
  }
  P = list.last;
}

}  // namespace engine
