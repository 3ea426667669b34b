// Euro value and conversion.
#include "eurovalue.h"

#include "currencytable.h"

double EuroValue(double amount, std::uint32_t index)
{
    if (index >= kCurrencyCount)
        return 0.0;
    return amount * EuroFactors[index];
}

double ConvertAmount(double amount, int inputIndex, int outputIndex)
{
    const double euro = EuroValue(amount, static_cast<std::uint32_t>(inputIndex));
    const double divisor = EuroValue(1.0, static_cast<std::uint32_t>(outputIndex));
    // Both indexes outside the table give 0 / 0, a NaN; a missing output alone gives an infinity
    // for a nonzero euro value.
    return euro / divisor;
}
