// Reading the amount the user typed.
#pragma once

#include <cstddef>
#include <string_view>

// The most bytes of the amount's text that are read.
inline constexpr std::size_t kMaxAmountLength = 127;

// The amount in text, reduced to the given number of decimals. Only the first kMaxAmountLength
// bytes count.
// With thousandsPoints every "." is ignored; "," (and otherwise also ".") is the decimal mark.
double ReadAmountText(std::string_view text, int decimals, bool thousandsPoints);
