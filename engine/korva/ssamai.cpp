// The first half of the procedure: banner and parameter listing, the layout
// of the work arrays with its space checks, the zero test and the
// preparation; then the start and the fits.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "engine/korva/external.h"
#include "engine/korva/messages.h"
#include "engine/korva/progress.h"
#include "engine/korva/procedure.h"
#include "engine/korva/section.h"
#include "engine/util/listing.h"

namespace engine::korva {

namespace {

// I4 holds counts up to 9999; the caller switches to the six-column format above that.
constexpr std::string_view kVariablesFmt = "(' Number of variables ',20('.'),I4)";
// A count that four columns cannot hold takes six, a blank still before it.
constexpr std::string_view kManyVariablesFmt = "(' Number of variables ',20('.'),I6)";
constexpr std::string_view kExternalFmt = "(' Number of external variables ',11('.'),I4)";
constexpr std::string_view kDimensionsFmt =
    "(' Minimal dimensionality ',17('.'),I4,/,' Maximal dimensionality ',17('.'),I4)";
constexpr std::string_view kDissimilarityFmt = "(' Dissimilarity Data  (Distances)')";
constexpr std::string_view kSimilarityFmt = "(' Similarity Data  (Correlations)')";
// Each interval supplies two values, its lower and upper bound, which the repeated group prints as
// one "(lo,hi)" item from column 42.
constexpr std::string_view kMissingValuesFmt =
    "(' Values representing Missing cells',7('.'),(T42,'(',G8.3,',',G8.3,')  ,  '))";
constexpr std::string_view kNoTiesFmt = "(' No tied values')";
constexpr std::string_view kTiesFmt = "(' Tied values with a tolerance of ',8('.'),F8.3)";
constexpr std::string_view kLocalityFmt = "(' Weighting parameter for Locality ',7('.'),I4)";
// The header prints the facet numbers 1..NFACETS in three columns each; the rule and row formats
// below use the same three-column step, so the columns line up.
constexpr std::string_view kFacetHeadFmt =
    "(/,/,' Variable    Serial      Facets',/,'   Name      Number',4X,30I3)";
constexpr std::string_view kFacetRuleFmt = "(1X,8('-'),4X,6('-'),5X,30A3)";
constexpr std::string_view kFacetRowFmt = "(1X,A8,5X,I3,7X,30F3.0)";
constexpr std::string_view kZeroMatrixFmt =
    "(' **Error** : All the elements of your matrix are zero',/,"
    "'             Remember that KORVA needs a full matrix',/,"
    "'             but it reads only the upper half part.',/,"
    "'             Please, check your input matrix.')";

// The banner, its text from column 44 (18 on a narrow listing).
void SSABAN(EngineState& st) {
  const bool narrow = st.RUNCTL.NARROW == 1;
  const std::string t = narrow ? "18" : "44";
  std::string fmt = "('1',/,T" + t + ",35('*'),/," + "T" + t + ",'*WEIGHTED  SMALLEST'," +
                    "' SPACE ANALYSIS*',/,T" + t + ",'*',14X," + "'KORVA',14X,'*',/,T" + t +
                    ",35('*'),//)";
  // Index 2 is the carriage-control character '1' (new page) of the banner's first record. A
  // narrow listing gets a blank there, so its banner does not force a page eject.
  if (narrow) fmt[2] = ' ';
  writeResults(st, fmt);
}

// Writes one row per NAMES variable: its name, its serial j and its NFACETS profile values. It is
// only called when NFACETS > 0.
void facetTable(EngineState& st) {
  const SSAPAR& par = st.SSAPAR;
  std::vector<int32_t> numbers(static_cast<size_t>(par.NFACETS));
  for (int f = 1; f <= par.NFACETS; ++f) numbers[static_cast<size_t>(f - 1)] = f;
  // The dashes are handed over as NFACETS pieces of three characters, one per A3 item of the rule
  // format.
  const std::string dashes(static_cast<size_t>(3 * par.NFACETS), '-');
  writeResults(st, kFacetHeadFmt, Fields().ints(numbers));
  writeResults(st, kFacetRuleFmt, Fields().texts(dashes.data(), 3, par.NFACETS));
  for (int j = 1; j <= par.NV; ++j) {
    const int c = par.namesColumn(j);
    // A variable's profile is NFACETS consecutive words starting at profileWord(j), so a span over
    // them gives the whole row.
    const float* profile = &st.MATINP.AMAT(par.profileWord(j));
    writeResults(st, kFacetRowFmt,
                 Fields()
                     .a(st.MATINP.MCNAME(c))
                     .i(j)
                     .reals(std::span<const float>(profile, static_cast<size_t>(par.NFACETS))));
  }
}

void parameterListing(EngineState& st) {
  const SSAPAR& par = st.SSAPAR;
  // Above 9999 the I4 field would overflow, so the six-column format is chosen.
  writeResults(st, par.NV > 9999 ? kManyVariablesFmt : kVariablesFmt, Fields().i(par.NV));
  if (par.NEXTV > 0) writeResults(st, kExternalFmt, Fields().i(par.NEXTV));
  writeResults(st, kDimensionsFmt, Fields().i(par.MINDIM).i(par.MAXDIM));
  writeResults(st, par.PROXIM == 0 ? kDissimilarityFmt : kSimilarityFmt);
  // With MNMIS at most 1 no interval is listed.
  if (par.MNMIS > 1) {
    std::vector<float> bounds;
    for (int k = 1; k < par.MNMIS; ++k) {
      bounds.push_back(st.MATINP.MMIS(k)[0]);
      bounds.push_back(st.MATINP.MMIS(k)[1]);
    }
    writeResults(st, kMissingValuesFmt, Fields().reals(bounds));
  }
}

// Room for WORDS words of work behind AFREE; AREA is that part of the matrix
// area, taken again because a lifted limit grows it.
bool spaceFor(EngineState& st, int64_t words, std::span<float>& AREA) {
  // AREA is bound even when the room is short. Callers must test the result and stop, as SSAMAI
  // does.
  const bool fits = areaHolds(st, st.SSAPAR.AFREE + words);
  if (!fits) errorAt(st, kTooManyForKorvaFmt, Fields(), 1, st.SYMTAB.IPOS);
  // AFREE counts words from 1, so word AFREE is index AFREE - 1 of the matrix area.
  AREA = st.MATINP.area(static_cast<size_t>(st.SSAPAR.AFREE - 1));
  return fits;
}

}  // namespace

void listParameters(EngineState& st) {
  SSABAN(st);
  parameterListing(st);
}

void listOptions(EngineState& st) {
  const SSAPAR& par = st.SSAPAR;
  // A negative TYING means ties are not treated. That format takes no value, so it gets empty
  // fields.
  writeResults(st, par.TYING < 0.0f ? kNoTiesFmt : kTiesFmt,
               par.TYING < 0.0f ? Fields() : Fields().r(par.TYING));
  writeResults(st, kLocalityFmt, Fields().i(par.WEIGHT));
  if (par.NFACETS > 0) facetTable(st);
}

void reportZeroMatrix(EngineState& st) {
  errorAt(st, kZeroMatrixFmt, Fields(), 4, st.SYMTAB.IPOS);
}

void SSAMAI(EngineState& st) {
  SSAPAR& par = st.SSAPAR;
  std::span<float> AREA;
  listParameters(st);
  // The first layout uses LTIE 0 because the tie classes are only known after SSAPRP. Only the
  // preparation part (I6 words) is checked for space here.
  WorkLayout layout = layoutWork(par.NV, par.MAXDIM, 0);
  par.NPAIR = static_cast<int32_t>(layout.NPAIR);
  if (!spaceFor(st, layout.I6, AREA)) return;
  listOptions(st);
  // Taken once for the whole run of the procedure.
  FitStorage storage(par.NV, static_cast<int>(layout.MD3));
  SsaWork w = bindPreparation(AREA, layout, par.NV);
  bindSorts(w, storage);
  // The NV by NV block at the start of AREA becomes SQMAT. memmove keeps the copy correct even if
  // the two ranges overlap.
  std::memmove(w.SQMAT.data(), AREA.data(), sizeof(float) * static_cast<size_t>(par.NV) * par.NV);
  par.LBLWID = LBLWID(st);
  // An all-zero matrix is reported and the procedure ends before any preparation or fit.
  if (allZero(st, [&](int i, int j) { return w.SQMAT.at(i, j); })) return reportZeroMatrix(st);
  SSAPRP(st, w);
  // The progress total is the count of fits: dimensionalities times starts. For example, MINDIM 2,
  // MAXDIM 3 and NRAND 4 give 2 × 5 = 10.
  FitProgress progress(par.PRGFIL, (par.MAXDIM - par.MINDIM + 1) * (1 + par.NRAND),
                       par.CONVRG == 1);
  progress.prepared();
  if (par.NEXTV > 0 && !SSAEXP(st, AREA, layout)) return;
  // The second layout includes the LTIE words of tie-class records, so the space check is repeated
  // for the larger I11 total.
  layout = layoutWork(par.NV, par.MAXDIM, par.LTIE);
  if (!spaceFor(st, layout.I11, AREA)) return;
  w = bindWork(AREA, layout, par.NV, par.LTIE, storage);
  w.PROGRESS = &progress;
  // These are the first LTIE words of SQMAT, where SSATIE wrote the tie-class records. They are
  // copied to TIECLS before the run works in SQMAT.
  if (par.NTIECL > 0 && par.TYING >= 0.0f) std::copy_n(w.SQMAT.data(), par.LTIE, w.TIECLS.data());
  SSARUN(st, w);
  // OUTOPN is 1 only when SSAOUT both named and opened the file, so the procedure never closes an
  // unopened unit.
  if (par.OUTOPN == 1) st.UNITS.close(st.RUNCTL.FILUNI);
}

}  // namespace engine::korva
