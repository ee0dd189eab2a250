// Start-of-run values of the shared records and the scalar table's routines.
#include "engine/globals/engine_state.h"

#include <cstdint>
#include <new>

namespace engine {

ScalarTable::ScalarTable() {
  SCLNAM(1) = Name8("_MISS");
  SCLVAL(1) = kMissing;
}

void ScalarTable::SCLGET(const Name8& NAME, float& V, bool& FOUND) const {
  FOUND = false;
  // The search runs from the last entry back, so a name stored twice resolves to its later entry.
  for (int i = NSCL; i >= 1; --i) {
    if (SCLNAM(i) == NAME) {
      V = SCLVAL(i);
      FOUND = true;
      return;
    }
  }
}

bool ScalarTable::SCLSET(const Name8& NAME, float V) {
  for (int i = NSCL; i >= 1; --i) {
    if (SCLNAM(i) == NAME) {
      SCLVAL(i) = V;
      return true;
    }
  }
  // Once the table is full, a new name is refused, while names already present can still be
  // updated.
  if (NSCL >= MAXSCL) return false;
  ++NSCL;
  SCLNAM(NSCL) = NAME;
  SCLVAL(NSCL) = V;
  return true;
}

bool Workspace::take(size_t words) {
  // This refuses any count whose byte size would overflow size_t.
  if (words > SIZE_MAX / sizeof(float)) return false;
  // The old storage is released even when the new allocation fails, and the size then drops to 0.
  words_.reset(new (std::nothrow) float[words]);
  size_ = words_ ? words : 0;
  return words_ != nullptr;
}

EngineState::EngineState(std::istream& in, std::ostream& out, std::ostream* listing) {
  // Script input is read through a bound of kMaxScriptChars characters.
  UNITS.attachInput(RUNCTL.INUNIT, in, kMaxScriptChars);
  UNITS.attachOutput(RUNCTL.OUTUNI, out);
  if (listing) {
    // Unit 7 is attached only when a listing stream is given.
    RUNCTL.LSTUNI = 7;
    UNITS.attachOutput(7, *listing);
  }
}

}  // namespace engine
