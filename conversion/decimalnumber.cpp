// Decimal number scanner: finds the readable prefix, then converts it exactly.
#include "decimalnumber.h"

#include "platform/classicstrtod.h"

#include <string>

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsWhiteSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsExponentLetter(char c)
{
    return c == 'e' || c == 'E' || c == 'd' || c == 'D';
}

} // namespace

double ReadDecimalNumber(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && IsWhiteSpace(text[i]))
        ++i;

    std::string number;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        number += text[i++];

    bool seenPoint = false;
    std::size_t digits = 0;
    for (; i < text.size(); ++i) {
        if (IsDigit(text[i])) {
            ++digits;
        } else if (text[i] == '.' && !seenPoint) {
            seenPoint = true;
        } else {
            break;
        }
        number += text[i];
    }
    if (digits == 0)
        return 0.0;

    if (i < text.size() && IsExponentLetter(text[i])) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-'))
            ++j;
        const std::size_t firstDigit = j;
        while (j < text.size() && IsDigit(text[j]))
            ++j;
        if (j > firstDigit) {
            number += 'e';
            number.append(text.substr(i + 1, j - i - 1));
        }
    }
    // The conversion of a checked number to the nearest double must not depend on the process
    // locale's decimal point.
    return StrtodInClassicLocale(number.c_str());
}
