// The entry of the procedure section: parse, check the space, take the chosen
// variables out of the input matrix and run the procedure behind it.
#include "engine/korva/messages.h"
#include "engine/korva/procedure.h"
#include "engine/korva/section.h"
#include "engine/util/listing.h"

namespace engine {

void SSADRV(EngineState& st) {
  SSASEC(st);
  if (!st.RUNCTL.executing()) return;
  const SSAPAR& par = st.SSAPAR;
  MATINP& m = st.MATINP;
  if (int64_t{par.NV} * par.NV + par.AFREE > SSAPAR::AMAXW) {
    errorAt(st, kTooManyForKorvaFmt, Fields(), 1, st.SYMTAB.IPOS);
    return;
  }
  const std::span<float> area = m.area(static_cast<size_t>(par.AFREE - 1));
  const MatView<float> chosen(area.data(), par.NV, par.NV);
  for (int b = 1; b <= par.NV; ++b) {
    for (int a = 1; a <= par.NV; ++a)
      chosen.at(a, b) = m.element(par.namesColumn(a), par.namesColumn(b));
  }
  korva::SSAMAI(st, area);
}

}  // namespace engine
