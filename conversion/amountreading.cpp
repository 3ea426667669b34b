// Amount reading: the decimal-mark rules, then the reduction to the wanted decimals.
#include "amountreading.h"

#include "amountformat.h"
#include "decimalnumber.h"

#include <string>

double ReadAmountText(std::string_view text, int decimals, bool thousandsPoints)
{
    std::string amount;
    for (char c : text.substr(0, kMaxAmountLength)) {
        if (c == '.' && thousandsPoints)
            continue;
        amount += c == ',' ? '.' : c;
    }
    // Reducing through the formatted text rounds exactly as the result is rounded.
    return ReadDecimalNumber(FormatAmount(ReadDecimalNumber(amount), decimals, false, false));
}
