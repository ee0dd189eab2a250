// The largest table the preprocessor takes, for every program that writes its
// input: a larger table is to be refused before anything is written.
#pragma once

namespace trel {

// N and K stand in three-column fields of the input's header line, so no
// limit above 999 could be written there at all.
inline constexpr int kMaxObservations = 255;
inline constexpr int kMaxVariables = 255;
static_assert(kMaxObservations <= 999 && kMaxVariables <= 999, "N and K have three digits");

}  // namespace trel
