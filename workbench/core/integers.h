// Whole numbers typed by the user (counts, sizes and radii in the prompts and options).
#pragma once

#include <QString>

namespace brixview::core {

// Converts a decimal integer (optional sign, surrounding blanks allowed) that fits an int;
// raises EConvertError "'text' is not a valid integer value".
int StrToInt(const QString& text);

// The same conversion without raising: false when the text is not such an integer.
bool TryStrToInt(const QString& text, int& value);

}  // namespace brixview::core
