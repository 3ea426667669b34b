// Reading a decimal number from the start of a text.
#pragma once

#include <string_view>

// Reads the number at the start of text: optional white space, an optional sign, digits with at
// most one ".", and an optional exponent introduced by "e", "E", "d" or "D". The rest of the text
// is ignored. No number gives 0; hexadecimal and words for infinity or NaN are not numbers. The
// result is the double nearest to the number read (infinite when it is beyond the range).
double ReadDecimalNumber(std::string_view text);
