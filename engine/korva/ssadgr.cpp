// The DIAGRAMS sentence of the FACETS paragraph: groups of dimensionality,
// facet number and two projection axes, each checked and stored.
#include <algorithm>
#include <array>

#include "engine/addutil/sentence.h"
#include "engine/globals/numeric.h"
#include "engine/korva/messages.h"
#include "engine/korva/section.h"
#include "engine/util/listing.h"
#include "engine/util/lists.h"

namespace engine {

namespace {

// Fortran-style formats: the I2 fields take the group number, the submitted values or the range
// bounds from the Fields passed to LSTWR or errorAt.
constexpr std::string_view kDiagramNumberFmt = "(' **Error** in Facet Diagram number ',I2)";
constexpr std::string_view kSupplyFourFmt =
    "('           You must supply 4 parameters :',/,'           Parameter 1 : Dimensionality',/,"
    "'           Parameter 2 : Facet No.     ',/,'           Parameter 3 : First projection "
    "axis',/,"
    "'           Parameter 4 : Second projection axis')";
constexpr std::string_view kSubmittedFmt =
    "('           You submitted the following parameters :',/,10X,I2,' : Dimensionality',/,10X,I2,"
    "' : Facet No.     ',/,10X,I2,' : First projection axis',/,10X,I2,"
    "' : Second projection axis',/,15X,'but ...')";
constexpr std::string_view kDimensionRangeFmt =
    "('           The dimensionality has to be in the range : [',I2,',',I2,']')";
constexpr std::string_view kFacetRangeFmt =
    "('           The Facet No. has to be in the range : [1,',I2,']')";
constexpr std::string_view kAxisAboveFmt = "('           Axis No. has to be less than ',I2)";
constexpr std::string_view kAxisBelowFmt = "('           Axis Nos. must be at least 1')";
constexpr std::string_view kAxesEqualFmt = "('           Axis Nos. must be different')";

// Checks group N (COUNT values in V) with P for the messages' line; orders
// its axes. The group is named once before its first complaint.
void checkGroup(EngineState& st, int N, std::array<int32_t, 4>& g, int COUNT, int P) {
  const SSAPAR& par = st.SSAPAR;
  // With any count other than four, only the group number and the expected parameters are listed
  // and no range check runs; SSADGR still stores the four values.
  if (COUNT != 4) {
    LSTWR(st, kDiagramNumberFmt, Fields().i(N));
    LSTWR(st, kSupplyFourFmt);
    LINEAT(st, P);
    ERRCNT(st, 6);
    return;
  }
  // However many checks fail, the group number and its submitted values are listed once, before
  // the first complaint.
  bool named = false;
  const auto complain = [&](std::string_view fmt, Fields&& f) {
    if (!named) {
      LSTWR(st, kDiagramNumberFmt, Fields().i(N));
      LSTWR(st, kSubmittedFmt, Fields().i(g[0]).i(g[1]).i(g[2]).i(g[3]));
      PAGCHK(st, 6);
      named = true;
    }
    errorAt(st, fmt, f, 1, P);
  };
  const int dim = g[0];
  // The checks are independent, so one group can draw up to five complaints.
  if (dim < par.MINDIM || dim > par.MAXDIM)
    complain(kDimensionRangeFmt, Fields().i(par.MINDIM).i(par.MAXDIM));
  if (g[1] < 1 || g[1] > par.NFACETS) complain(kFacetRangeFmt, Fields().i(par.NFACETS));
  // The bound shown is capped at MAXDIM: a dimensionality of 12 with MAXDIM 10 reports 10.
  if (std::max(g[2], g[3]) > dim) complain(kAxisAboveFmt, Fields().i(std::min(dim, par.MAXDIM)));
  if (std::min(g[2], g[3]) < 1) complain(kAxisBelowFmt, Fields());
  if (g[2] == g[3]) complain(kAxesEqualFmt, Fields());
  // This runs even after complaints, so a group given as 3,1 is stored as 1,3.
  if (g[3] < g[2]) std::swap(g[2], g[3]);
}

}  // namespace

void SSADGR(EngineState& st, int& ERR) {
  SSAPAR& par = st.SSAPAR;
  SymbolTable& s = st.SYMTAB;
  // ERR 1 returns before SSAPAR is touched.
  if (expectAssign(st, "DIAGRAMS") != 0) {
    ERR = 1;
    return;
  }
  // AFREE moves past each stored group, so it always ends just beyond the last group stored.
  par.FACDGR = par.AFREE;
  par.NFDIAG = 0;
  int p = s.IPOS + 1;
  for (int n = 1;; ++n) {
    // The reader leaves the symbol that ended the list in the first entry.
    std::array<Name8, 7> numbers = {Name8(" "),  Name8("+"),  Name8("-"), Name8("TO"),
                                    Name8("to"), Name8("To"), Name8("tO")};
    std::array<float, 8> v{};
    int count = 0;
    RVLLST(st, v, count, numbers, -7, p);
    // The space is checked before the four words are stored; ERR 2 leaves NFDIAG counting only the
    // groups already stored.
    if (!areaHolds(st, par.diagramWord(n) + 3)) {
      errorAt(st, kTooManyForKorvaFmt, Fields(), 1, p);
      ERR = 2;
      return;
    }
    std::array<int32_t, 4> g{};
    for (int k = 0; k < 4; ++k)
      g[static_cast<size_t>(k)] = truncateToInt(v[static_cast<size_t>(k)]);
    checkGroup(st, n, g, count, p);
    for (int k = 0; k < 4; ++k)
      st.MATINP.AMAT(par.diagramWord(n) + k) = static_cast<float>(g[static_cast<size_t>(k)]);
    par.NFDIAG = n;
    par.AFREE = par.diagramWord(n) + 4;
    // Another group follows only when the next symbol is "&"; p then steps over it.
    if (!(s.SYM(p + 1) == Name8("&"))) break;
    p += 2;
  }
  // IPOS is left where the list ended, on the last symbol that was read.
  s.IPOS = p;
}

}  // namespace engine
