// Fixed-point formatting on the 17-digit form, localisation and thousands grouping.
#include "amountformat.h"

#include "regionalseparator.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace {

// Seventeen significant digits are enough to tell any two different doubles apart.
constexpr int kSignificantDigits = 17;

// The absolute value's 17 significant digits and the decimal exponent of the first one.
struct SignificantDigits
{
    char digits[kSignificantDigits];
    int exponent;
};

// The magnitude must be finite and not negative, because the digits are picked from fixed
// positions in the text.
SignificantDigits SeventeenDigits(double magnitude)
{
    // d.dddddddddddddddde±x: correctly rounded to nearest.
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, magnitude,
                                      std::chars_format::scientific, kSignificantDigits - 1);
    SignificantDigits form{};
    form.digits[0] = text[0];
    // text[1] is the decimal point, so each digit after the first sits one place further on.
    for (int i = 1; i < kSignificantDigits; ++i)
        form.digits[i] = text[i + 1];
    const char* exponent = text + kSignificantDigits + 2; // after "e"
    // from_chars accepts a minus sign but no plus sign, so a "+" has to be stepped over.
    std::from_chars(*exponent == '+' ? exponent + 1 : exponent, result.ptr, form.exponent);
    return form;
}

// Adds one to the last digit of text, carrying; returns false when the carry runs off the front.
bool Increment(std::string& digits)
{
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return true;
        }
        *it = '0';
    }
    // Every digit was 9 and is now 0: "999" has become "000", and the caller still has to put the
    // 1 in front.
    return false;
}

std::string FixedPoint(double value, int decimals)
{
    const SignificantDigits form = SeventeenDigits(std::fabs(value));
    // Digit of the 17-digit form with weight 10^weight; beyond the 17 digits everything is 0.
    const auto digitAt = [&form](int weight) {
        // The index is negative for places left of the first digit: 0.05 has exponent -2, so
        // weight 0 gives index -2 and reads as 0.
        const int index = form.exponent - weight;
        return index >= 0 && index < kSignificantDigits ? form.digits[index] : '0';
    };

    // Starting no lower than the units place gives values below 1 their leading 0.
    const int highestWeight = form.exponent > 0 ? form.exponent : 0;
    std::string digits;
    digits.reserve(static_cast<std::size_t>(highestWeight + decimals + 2));
    for (int weight = highestWeight; weight >= -decimals; --weight)
        digits += digitAt(weight);
    // Only the first dropped digit decides. 9.999 with two decimals collects "999", carries to
    // "000" and becomes "1000", printed as 10.00.
    if (digitAt(-decimals - 1) >= '5' && !Increment(digits))
        digits.insert(digits.begin(), '1');

    // Counted from the right end, so the split stays correct when the carry has added a digit.
    const std::size_t integerDigits = digits.size() - static_cast<std::size_t>(decimals);
    std::string text = std::signbit(value) ? "-" : "";
    text.append(digits, 0, integerDigits);
    if (decimals > 0) {
        text += '.';
        text.append(digits, integerDigits, std::string::npos);
    }
    return text;
}

} // namespace

std::string FormatAmount(double value, int decimals, bool localised, bool thousandsPoints)
{
    if (!std::isfinite(value))
        return {};
    std::string text = FixedPoint(value, decimals < 0 ? 0 : decimals);
    if (!localised)
        return text;

    const std::string& separator = RegionalDecimalSeparator();
    const std::size_t point = text.find('.');
    if (point != std::string::npos)
        text.replace(point, 1, separator);
    // This must follow the replacement above, since the grouping finds the fraction by the
    // regional separator.
    if (thousandsPoints)
        InsertThousandsPoints(text, separator);
    return text;
}

void InsertThousandsPoints(std::string& text, std::string_view decimalSeparator)
{
    if (text.empty())
        return;
    // Searching for an empty separator would match at position 0, so that case counts the whole
    // text as integer part.
    const std::size_t split =
        decimalSeparator.empty() ? std::string::npos : text.find(decimalSeparator);
    std::string_view integerPart = std::string_view(text).substr(0, split);
    const std::string_view fraction =
        split == std::string::npos ? std::string_view()
                                   : std::string_view(text).substr(split + decimalSeparator.size());

    std::string grouped;
    grouped.reserve(text.size() + text.size() / 3);
    if (!integerPart.empty() && integerPart.front() == '-') {
        grouped += '-';
        integerPart.remove_prefix(1);
    }
    const char groupMark = decimalSeparator == "." ? ',' : '.';
    // The first group takes what does not fill a three: 1234567 has one leading digit and becomes
    // 1.234.567, while 123456 has none and the loop starts at 0 without a mark.
    const std::size_t leading = integerPart.size() % 3;
    grouped.append(integerPart.substr(0, leading));
    for (std::size_t i = leading; i < integerPart.size(); i += 3) {
        if (i > 0)
            grouped += groupMark;
        grouped.append(integerPart.substr(i, 3));
    }
    if (!fraction.empty()) {
        grouped.append(decimalSeparator);
        grouped.append(fraction);
    }
    // integerPart and fraction are views into text, so it may be replaced only after both have
    // been copied.
    text = std::move(grouped);
}
