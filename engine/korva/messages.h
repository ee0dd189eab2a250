// Messages and record texts that more than one routine of the procedure
// writes, each kept once.
#pragma once

#include <string_view>

namespace engine {

inline constexpr std::string_view kTooManyForKorvaFmt =
    "(' **Error** : Too many variables in KORVA.')";
// A line search of a fit or of a placement found no root.
inline constexpr std::string_view kNoRootFmt = "(5X,' NSOL IS EQUAL TO 0')";
inline constexpr std::string_view kEmptyRecordFmt = "()";

}  // namespace engine
