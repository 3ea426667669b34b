// Reading the amount the user typed.
#pragma once

#include <string_view>

// The amount in text, reduced to the given number of decimals. Only the first 127 bytes count.
// With thousandsPoints every "." is ignored; "," (and otherwise also ".") is the decimal mark.
double ReadAmountText(std::string_view text, int decimals, bool thousandsPoints);
