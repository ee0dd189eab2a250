// Messages that more than one routine writes, each kept once: those of the
// sentence and list readers and those of the data input sections.
#pragma once

#include <string_view>

namespace engine {

// Sentences.
inline constexpr std::string_view kNotANumberFmt = "(' **Error** : ',A,' Not a number')";
inline constexpr std::string_view kValueListExpectedFmt =
    "(' **Error** : Value list expected instead of ',A)";

// Name and value lists.
inline constexpr std::string_view kNoNamesFmt = "(' **Error** No variable list supplied')";
inline constexpr std::string_view kNoValuesFmt = "(' **Error** No value list supplied')";
// The I8 field receives the symbol's value truncated to an integer.
inline constexpr std::string_view kNumberAsNameFmt =
    "(' **Error** Number as Name is prohibited : ',I8)";
inline constexpr std::string_view kUndeclaredFmt = "(' **Error** Undeclared Variable : ',A)";
inline constexpr std::string_view kNotANumberInListFmt = "(' **Error** Not a number : ',A)";
// The three A fields come from rangeFields, the symbols around the TO.
inline constexpr std::string_view kDecreasingNamesFmt =
    "(' **Error** Decreasing order in TO-list : ',3A)";
// F8.3 is the previous value, A2 the TO word and F8.3 the value after it, as RVLLST passes them.
inline constexpr std::string_view kDecreasingValuesFmt =
    "(' **Error** Decreasing values in TO-list : ',F8.3,1X,A2,1X,F8.3)";
inline constexpr std::string_view kIncorrectToFmt =
    "(' **Warning** Incorrect use of TO Convention : ',3A)";
// NEWLST reports an edge TO with this text, while the variable and value readers use kToSyntaxFmt.
inline constexpr std::string_view kNewNameToSyntaxFmt = "(' **Error** in Syntax of TO-list : ',2A)";
inline constexpr std::string_view kToSyntaxFmt = "(' **Error** in TO-list Syntax : ',2A)";

// The data input sections.
inline constexpr std::string_view kTooManyVariablesFmt =
    "(' **Error** : The number of variables defined in sentence',/,'            ',A,' : ',I5,"
    "' is greater than : ',I5)";
// The I4 field is MNVAR when fewer than one variable is defined.
inline constexpr std::string_view kBadNumberOfVariablesFmt =
    "(' **Error** : Bad number of variables : ',I4,/,'             Have you forgotten to use "
    "sentence ''NVARS'' ?',/,'             or sentence ''NAMES'' ?')";
inline constexpr std::string_view kTooManyCasesFmt =
    "(' **Error** : The number of cases specified',/,'             in NCASES sentence is "
    "greater',/,'             than it is really')";

}  // namespace engine
