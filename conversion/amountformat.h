// Formatting amounts for display.
#pragma once

#include <string>
#include <string_view>

// The value in fixed-point notation with the given number of decimals (negative counts as 0):
// "-" before every value with the sign bit set, also when all printed digits are 0. Digits are
// found on the value's 17-significant-digit form, then rounded half away from zero, so 0.125
// gives 0.13 and 2.675 gives 2.67. Localised text uses the regional decimal separator and, with
// thousandsPoints, groups the integer part. A value that is not finite gives an empty text.
std::string FormatAmount(double value, int decimals, bool localised, bool thousandsPoints);

// Groups the integer part of text (up to the first decimalSeparator) in threes from the right,
// with "." between groups, or "," when the decimal separator itself is ".". A leading "-" is not
// counted as a digit. An empty fraction part is dropped together with its separator.
void InsertThousandsPoints(std::string& text, std::string_view decimalSeparator);
