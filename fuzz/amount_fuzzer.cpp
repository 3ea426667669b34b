// Fuzz target for reading a typed amount and formatting the result: any bytes, with the
// thousands-points choice taken from the first byte.
#include "conversion/amountformat.h"
#include "conversion/amountreading.h"
#include "conversion/decimalnumber.h"
#include "conversion/regionalseparator.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    OverrideRegionalDecimalSeparator(",");
    const bool thousandsPoints = data[0] & 1;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    const double amount = ReadAmountText(text, 2, thousandsPoints);
    // A read amount is always finite and already reduced: formatting it again reads back the same.
    const double again = ReadDecimalNumber(FormatAmount(amount, 2, false, false));
    if (FormatAmount(amount, 2, true, thousandsPoints).empty() || again != amount ||
        std::signbit(again) != std::signbit(amount))
        std::abort();
    return 0;
}
