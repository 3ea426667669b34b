// Reading typed amounts and formatting results: the number grammar, the reduction to two
// decimals, rounding on the 17-digit form, and the thousands grouping.
#include "conversion/amountformat.h"
#include "conversion/amountreading.h"
#include "conversion/decimalnumber.h"
#include "conversion/regionalseparator.h"

#include "rowname.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

// The text is a std::string so that a row can be computed, such as the 400 nines of LongMantissa.
struct NumberCase
{
    const char* name;
    std::string text;
    double value;
};
PRINT_ROW_AS_NAME(NumberCase)

class DecimalNumber : public testing::TestWithParam<NumberCase>
{};

TEST_P(DecimalNumber, ReadsTheLeadingNumber)
{
    const NumberCase& c = GetParam();
    const double read = ReadDecimalNumber(c.text);
    EXPECT_EQ(read, c.value);
    // Plus and minus zero compare equal, so the sign bit is checked separately. Without it
    // "-1e-99999", which must give -0.0, would also pass with 0.0.
    EXPECT_EQ(std::signbit(read), std::signbit(c.value));
}

// The reader's result for a number too large for a double; the sign is kept, as the
// NegativeOverflow row shows.
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The number ends where the grammar stops fitting, and what was read up to there counts. "1.2.3"
// stops at the second point and gives 1.2; "7e+x" has no exponent digits, so the exponent is
// dropped and 7 remains; "0x10" stops at the x and gives 0. D works like E: "25D-2" is 25 times
// 0.01, or 0.25. A lone minus is no number and gives plus zero, not minus zero.
INSTANTIATE_TEST_SUITE_P(
    Grammar, DecimalNumber,
    testing::Values(
        NumberCase{"Empty", "", 0.0}, NumberCase{"Word", "Euro", 0.0},
        NumberCase{"Integer", "42", 42.0}, NumberCase{"LeadingWhiteSpace", " \t\n\v\f\r7", 7.0},
        NumberCase{"PlusSign", "+5", 5.0}, NumberCase{"MinusSign", "-5", -5.0},
        NumberCase{"SignAlone", "-", 0.0}, NumberCase{"PointFirst", ".5", 0.5},
        NumberCase{"PointLast", "5.", 5.0}, NumberCase{"PointAlone", ".", 0.0},
        NumberCase{"SecondPointEnds", "1.2.3", 1.2}, NumberCase{"TrailingText", "12 Euro", 12.0},
        NumberCase{"ExponentLower", "1e3", 1000.0}, NumberCase{"ExponentD", "1d3", 1000.0},
        NumberCase{"ExponentUpperDNegative", "25D-2", 0.25},
        NumberCase{"ExponentPlus", "2E+2", 200.0}, NumberCase{"ExponentWithoutDigits", "7e", 7.0},
        NumberCase{"ExponentSignWithoutDigits", "7e+x", 7.0},
        NumberCase{"SpaceBeforeSign", "- 5", 0.0}, NumberCase{"Hexadecimal", "0x10", 0.0},
        NumberCase{"InfinityWord", "inf", 0.0}, NumberCase{"InfinityWordLong", "-Infinity", 0.0},
        NumberCase{"NanWord", "nan", 0.0}, NumberCase{"Overflow", "1e99999", kInfinity},
        NumberCase{"NegativeOverflow", "-1e99999", -kInfinity},
        NumberCase{"Underflow", "1e-99999", 0.0},
        NumberCase{"NegativeUnderflow", "-1e-99999", -0.0}, NumberCase{"NearestDouble", "0.1", 0.1},
        NumberCase{"LongMantissa", std::string(400, '9'), kInfinity},
        NumberCase{"Subnormal", "4.9e-324", 4.9e-324}),
    RowName());

// The flag says whether points in the text are thousands points to be ignored or may stand for the
// decimal separator.
struct AmountCase
{
    const char* name;
    std::string text;
    bool thousandsPoints;
    double value;
};
PRINT_ROW_AS_NAME(AmountCase)

class AmountReading : public testing::TestWithParam<AmountCase>
{};

TEST_P(AmountReading, ReadsAndReducesToTwoDecimals)
{
    const AmountCase& c = GetParam();
    // The second argument is the number of decimals kept. The value is reduced while it is read,
    // so the expected values are already rounded.
    const double read = ReadAmountText(c.text, 2, c.thousandsPoints);
    EXPECT_EQ(read, c.value);
    // Tells -0.0 from 0.0: "-0,001" is rounded away to zero but must keep its minus.
    EXPECT_EQ(std::signbit(read), std::signbit(c.value));
}

// With thousands points "1.234,5" loses its point and gives 1234.5. Without them the comma counts
// as a second point, the number ends at 1.234 and is reduced to 1.23. "1,005" is
// 1.0049999999999999 in 17 digits and so falls to 1.00. An overflow gives 0 here, although
// ReadDecimalNumber gives infinity. BinaryBytes passes its length because of the NUL inside, and
// its literal is split so that the 5 is not taken into the hexadecimal escape before it.
INSTANTIATE_TEST_SUITE_P(
    Rules, AmountReading,
    testing::Values(AmountCase{"PointWithoutThousands", "1.5", false, 1.5},
                    AmountCase{"CommaWithoutThousands", "1,5", false, 1.5},
                    AmountCase{"PointIgnoredWithThousands", "1.5", true, 15.0},
                    AmountCase{"GroupedWithThousands", "1.234,5", true, 1234.5},
                    AmountCase{"GroupedWithoutThousands", "1.234,5", false, 1.23},
                    AmountCase{"ReducedHalfUp", "0,125", false, 0.13},
                    AmountCase{"ReducedOnSeventeenDigits", "1,005", false, 1.0},
                    AmountCase{"NegativeReducedToZero", "-0,001", false, -0.0},
                    AmountCase{"Empty", "", false, 0.0},
                    // Only the first 127 bytes count: here the "2" after them is ignored.
                    AmountCase{"CutAfter127Bytes", std::string(126, ' ') + "12", false, 1.0},
                    AmountCase{"TenThousandDigits", std::string(10000, '1'), false,
                               ReadDecimalNumber(std::string(127, '1'))},
                    AmountCase{"OverflowReadsZero", "1e99999", false, 0.0},
                    AmountCase{"BinaryBytes",
                               std::string("\x01\xff\x00\x80"
                                           "5",
                                           5),
                               false, 0.0},
                    AmountCase{"Hexadecimal", "0x10", false, 0.0},
                    AmountCase{"NanWord", "nan", false, 0.0}),
    RowName());

struct FormatCase
{
    const char* name;
    double value;
    int decimals;
    const char* text;
};
PRINT_ROW_AS_NAME(FormatCase)

class Formatting : public testing::TestWithParam<FormatCase>
{};

TEST_P(Formatting, FixedPointOnTheSeventeenDigitForm)
{
    const FormatCase& c = GetParam();
    // With the third argument false the result has a point whatever the regional separator is, and
    // the fourth, which asks for grouping, then has no effect.
    EXPECT_EQ(FormatAmount(c.value, c.decimals, false, true), c.text);
}

// The value is first written with 17 significant digits and then rounded half away from zero.
// 2.675 becomes 2.6749999999999998 and falls to 2.67, while 999.995 becomes 999.99500000000000 and
// carries into a fourth digit. Digits beyond the seventeenth are zeros, both in large values and
// in the last three of the 20 decimals of one third. A negative value rounded to zero keeps its
// minus.
INSTANTIATE_TEST_SUITE_P(
    Rounding, Formatting,
    testing::Values(
        FormatCase{"TieAwayFromZero", 0.125, 2, "0.13"},
        FormatCase{"JustBelowTie", 2.675, 2, "2.67"},
        FormatCase{"SeventeenDigitsBelowTie", 1.005, 2, "1.00"},
        // 0.995 is stored just below, but its 17-digit form is 0.99500000000000000.
        FormatCase{"SeventeenDigitsMakeATie", 0.995, 2, "1.00"},
        FormatCase{"NegativeToZero", -0.001, 2, "-0.00"},
        FormatCase{"NegativeZero", -0.0, 2, "-0.00"}, FormatCase{"Zero", 0.0, 2, "0.00"},
        FormatCase{"SmallTie", 0.005, 2, "0.01"}, FormatCase{"TooSmall", 0.0049, 2, "0.00"},
        FormatCase{"Tiny", 1e-300, 2, "0.00"}, FormatCase{"CarryGainsDigit", 999.995, 2, "1000.00"},
        FormatCase{"NegativeCarry", -9.999, 2, "-10.00"},
        FormatCase{"BeyondSeventeenDigits", 123456789012345678901.0, 2, "123456789012345680000.00"},
        FormatCase{"NoDecimals", 2.5, 0, "3"},
        FormatCase{"NegativeDecimalsCountAsNone", 2.4, -3, "2"},
        FormatCase{"MoreDecimals", 1.0 / 3.0, 20, "0.33333333333333331000"}),
    RowName());

TEST(Formatting, LargestDoubleIsWrittenInFull)
{
    const std::string text = FormatAmount(std::numeric_limits<double>::max(), 2, false, false);
    // The largest double, about 1.8e308, has 309 digits before the point; the point and two
    // decimals add 3. The 17 significant digits are followed by 309 - 17 = 292 zeros.
    EXPECT_EQ(text.size(), 309u + 3u);
    EXPECT_EQ(text.substr(0, 17), "17976931348623157");
    EXPECT_EQ(text.substr(17), std::string(292, '0') + ".00");
}

TEST(Formatting, NonFiniteValuesGiveNoText)
{
    // Localising and grouping are both switched on, so the empty text also has to pass through
    // those steps unchanged.
    for (double value :
         {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
          std::numeric_limits<double>::quiet_NaN()})
        EXPECT_EQ(FormatAmount(value, 2, true, true), "");
}

TEST(Formatting, LocalisedWithSeparatorAndGrouping)
{
    // Grouping uses whichever of point and comma is not the decimal separator: with a comma the
    // groups are parted by points, with a point by commas. The separator is set back to the comma
    // at the end so that later tests do not inherit the point.
    OverrideRegionalDecimalSeparator(",");
    EXPECT_EQ(FormatAmount(1234567.891, 2, true, true), "1.234.567,89");
    EXPECT_EQ(FormatAmount(1234567.891, 2, true, false), "1234567,89");
    EXPECT_EQ(FormatAmount(1234567.891, 2, false, true), "1234567.89");
    OverrideRegionalDecimalSeparator(".");
    EXPECT_EQ(FormatAmount(-1234567.891, 2, true, true), "-1,234,567.89");
    OverrideRegionalDecimalSeparator(",");
}

struct GroupingCase
{
    const char* name;
    const char* separator;
    const char* text;
    const char* grouped;
};
PRINT_ROW_AS_NAME(GroupingCase)

class Grouping : public testing::TestWithParam<GroupingCase>
{};

TEST_P(Grouping, InsertsThousandsPoints)
{
    const GroupingCase& c = GetParam();
    // The function edits its argument in place, so it works on a copy of the row's text.
    std::string text = c.text;
    InsertThousandsPoints(text, c.separator);
    EXPECT_EQ(text, c.grouped);
}

// The digits are grouped from the separator leftwards and the minus is not counted as a digit:
// "-123,45" stays as it is instead of becoming "-.123,45". A separator with nothing behind it is
// dropped. The separator may be longer than one byte, as in the last row, and is matched as a
// whole; the literals there are split so that the digit after the escape does not become part of
// it.
INSTANTIATE_TEST_SUITE_P(
    Examples, Grouping,
    testing::Values(GroupingCase{"Millions", ",", "1234567,89", "1.234.567,89"},
                    GroupingCase{"Hundreds", ",", "123,45", "123,45"},
                    GroupingCase{"Thousands", ",", "1234,00", "1.234,00"},
                    GroupingCase{"NegativeThousands", ",", "-1234,50", "-1.234,50"},
                    GroupingCase{"NegativeHundreds", ",", "-123,45", "-123,45"},
                    GroupingCase{"NegativeSixDigits", ",", "-123456,00", "-123.456,00"},
                    GroupingCase{"Empty", ",", "", ""},
                    GroupingCase{"NoFraction", ",", "1234567", "1.234.567"},
                    GroupingCase{"EmptyFractionDropped", ",", "1234,", "1.234"},
                    GroupingCase{"PointSeparatorGroupsWithComma", ".", "1234567.89",
                                 "1,234,567.89"},
                    GroupingCase{"OtherSeparatorGroupsWithPoint", "\xd9\xab",
                                 "1234\xd9\xab"
                                 "5",
                                 "1.234\xd9\xab"
                                 "5"}),
    RowName());

} // namespace
