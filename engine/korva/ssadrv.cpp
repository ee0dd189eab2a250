// The entry of the procedure section: parse, check the space, take the chosen
// variables out of the input matrix and run the procedure behind it.
#include <algorithm>
#include <cstdint>
#include <new>

#include "engine/korva/messages.h"
#include "engine/korva/pairs.h"
#include "engine/korva/procedure.h"
#include "engine/korva/section.h"
#include "engine/util/listing.h"

namespace engine {

bool areaHolds(EngineState& st, int64_t words) {
  if (words <= SSAPAR::AMAXW) return true;
  return st.SSAPAR.lifted() && st.MATINP.growArea(words);
}

void SSADRV(EngineState& st) {
  SSASEC(st);
  if (!st.RUNCTL.executing()) return;
  const SSAPAR& par = st.SSAPAR;
  if (korva::fitsOnPairs(par)) return korva::SSAMAIPairs(st);
  MATINP& m = st.MATINP;
  if (par.lifted()) {
    // Room for the largest work area the procedure can need (every pair in
    // a tie class of two), so that growing it keeps the chosen matrix in
    // place. Without that room the area grows where it can, or says so.
    const korva::WorkLayout most =
        korva::layoutWork(par.NV, par.MAXDIM, 3 * par.NV * (par.NV - 1) / 4);
    try {
      m.AMAT.reserve(static_cast<int>(std::min<int64_t>(par.AFREE + most.I11, INT32_MAX)));
    } catch (const std::bad_alloc&) {
    }
  }
  if (!areaHolds(st, int64_t{par.NV} * par.NV + par.AFREE)) {
    errorAt(st, kTooManyForKorvaFmt, Fields(), 1, st.SYMTAB.IPOS);
    return;
  }
  const std::span<float> area = m.area(static_cast<size_t>(par.AFREE - 1));
  const MatView<float> chosen(area.data(), par.NV, par.NV);
  for (int b = 1; b <= par.NV; ++b) {
    for (int a = 1; a <= par.NV; ++a)
      chosen.at(a, b) = m.element(par.namesColumn(a), par.namesColumn(b));
  }
  korva::SSAMAI(st);
}

}  // namespace engine
