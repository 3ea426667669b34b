// Conversion between the currencies of the table.
#pragma once

#include <cstdint>

// amount times the euro factor of the currency at index; 0 for an index outside the table
// (the unsigned index makes a list's "no selection", -1, one of those).
double EuroValue(double amount, std::uint32_t index);

// The amount in the input currency expressed in the output currency: its euro value divided by
// the output currency's factor. Without an output currency the quotient is not finite.
double ConvertAmount(double amount, int inputIndex, int outputIndex);
