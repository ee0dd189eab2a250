// The largest table the preprocessor takes, for every program that writes its
// input: a larger table is to be refused before anything is written.
#pragma once

namespace trel {

// N and K stand in three-column fields of the input's header line; a count of
// observations above 999 is written "***" there and in full in columns 13-17
// (see trel_input.h).
inline constexpr int kMaxObservations = 10000;
inline constexpr int kMaxVariables = 255;
static_assert(kMaxObservations <= 99999 && kMaxVariables <= 999, "N fits five columns and K three");

}  // namespace trel
