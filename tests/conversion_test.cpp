// Currency table and conversion: the factors are the conversion rates' reciprocals, indexes
// outside the table count 0, and typed amounts convert to the results the converter shows.
#include "conversion/amountformat.h"
#include "conversion/amountreading.h"
#include "conversion/currencytable.h"
#include "conversion/eurovalue.h"
#include "conversion/regionalseparator.h"

#include "rowname.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

namespace {

// Checks the currency table, the conversion through euro and the text the user finally sees. The
// enumerators count from 0 to 12 in table order, so they serve as indexes into EuroFactors,
// CurrencyNames and kRates alike; reordering one of these breaks the others. The parameterised
// test sends each amount through ReadAmountText, ConvertAmount and FormatAmount in turn.
enum Currency
{
    ATS,
    BEF,
    DEM,
    ESP,
    EUR,
    FIM,
    FRF,
    GRD,
    IEP,
    ITL,
    LUF,
    NLG,
    PTE
};

// Units of each currency per euro, as the Council fixed them.
constexpr double kRates[kCurrencyCount] = {13.7603, 40.3399, 1.95583, 166.386,  1,
                                           5.94573, 6.55957, 340.75,  0.787564, 1936.27,
                                           40.3399, 2.20371, 200.482};

TEST(CurrencyTable, FactorsAreTheReciprocalsOfTheRates)
{
    // Compared for exact equality, so a factor typed with fewer digits than the double holds would
    // fail.
    for (std::size_t i = 0; i < kCurrencyCount; ++i)
        EXPECT_EQ(EuroFactors[i], 1.0 / kRates[i]) << CurrencyNames[i];
}

TEST(CurrencyTable, NamesInCodeOrder)
{
    EXPECT_STREQ(CurrencyNames[0], "ATS (Österreichischer Schilling)");
    EXPECT_STREQ(CurrencyNames[DEM], "DEM (Deutsche Mark)");
    EXPECT_STREQ(CurrencyNames[EUR], "EUR (Euro)");
    EXPECT_STREQ(CurrencyNames[PTE], "PTE (Portugiesischer Escudo)");
    // Strictly ascending three-letter codes also rule out duplicates.
    for (std::size_t i = 1; i < kCurrencyCount; ++i)
        EXPECT_LT(std::string(CurrencyNames[i - 1]).substr(0, 3),
                  std::string(CurrencyNames[i]).substr(0, 3));
}

TEST(EuroValue, IndexesOutsideTheTableGiveZero)
{
    EXPECT_EQ(EuroValue(123.45, EUR), 123.45);
    EXPECT_EQ(EuroValue(100, DEM), 100 * 0.5112918811962185);
    // The index is unsigned: 13 is the first one past PTE, and -1 wraps to 4294967295, so a single
    // upper bound covers missing selections too.
    for (std::uint32_t index : {13u, 20u, static_cast<std::uint32_t>(-1), 0xFFFFFFFFu})
        EXPECT_EQ(EuroValue(100, index), 0.0) << index;
}

TEST(ConvertAmount, NoOutputCurrencyGivesNoFiniteResult)
{
    // 100 DEM are about 51.13 euro; dividing by the factor 0 of a missing output currency gives
    // infinity, which the table below expects to be shown as empty text.
    EXPECT_FALSE(std::isfinite(ConvertAmount(100, DEM, -1)));
    EXPECT_EQ(ConvertAmount(100, -1, EUR), 0.0);
    // A plain -5 * 0 would be -0.0, which equals 0.0 in a comparison but would be shown with a
    // minus sign, so the sign bit is tested by itself.
    EXPECT_FALSE(std::signbit(ConvertAmount(-5, -1, EUR))) << "0 whatever the amount";
}

// An index of -1 stands for a list without selection. The thousandsPoints flag governs both the
// reading of the amount and the writing of the result.
struct ConversionCase
{
    const char* name;
    const char* amount;
    int input;
    int output;
    bool thousandsPoints;
    const char* shown;
};
PRINT_ROW_AS_NAME(ConversionCase)

class Conversion : public testing::TestWithParam<ConversionCase>
{
protected:
    // Pins the decimal mark to a comma, so the expected texts hold whatever region the machine is
    // set to.
    void SetUp() override { OverrideRegionalDecimalSeparator(","); }
};

TEST_P(Conversion, ShowsTheResult)
{
    const ConversionCase& c = GetParam();
    // The amount is rounded to two places before it is converted, not only afterwards: 0,125
    // becomes 0,13.
    const double amount = ReadAmountText(c.amount, 2, c.thousandsPoints);
    EXPECT_EQ(FormatAmount(ConvertAmount(amount, c.input, c.output), 2, true, c.thousandsPoints),
              c.shown);
}

// With thousands points on, points are dropped, so 1.5 reads as 15. With them off, the point is
// the decimal mark and reading stops at the comma, so 1.234,5 reads as 1.234 and shows 1,23.
INSTANTIATE_TEST_SUITE_P(
    Cases, Conversion,
    testing::Values(
        ConversionCase{"DemToEur", "100", DEM, EUR, false, "51,13"},
        ConversionCase{"EurToDem", "100", EUR, DEM, false, "195,58"},
        ConversionCase{"OneEurToDem", "1", EUR, DEM, false, "1,96"},
        ConversionCase{"DemToAts", "100", DEM, ATS, false, "703,55"},
        ConversionCase{"ItlToEur", "1000", ITL, EUR, false, "0,52"},
        ConversionCase{"OneEurToItl", "1", EUR, ITL, false, "1936,27"},
        ConversionCase{"BefToLuf", "100", BEF, LUF, false, "100,00"},
        ConversionCase{"SameCurrency", "12,345", FRF, FRF, false, "12,35"},
        ConversionCase{"PointIsDecimalMarkWithoutThousands", "1.5", EUR, EUR, false, "1,50"},
        ConversionCase{"CommaIsDecimalMark", "1,5", EUR, EUR, false, "1,50"},
        ConversionCase{"PointIgnoredWithThousands", "1.5", EUR, EUR, true, "15,00"},
        ConversionCase{"GroupedAmount", "1.234,5", EUR, EUR, true, "1.234,50"},
        ConversionCase{"GroupedAmountWithoutThousands", "1.234,5", EUR, EUR, false, "1,23"},
        ConversionCase{"AmountReducedFirst", "0,125", EUR, EUR, false, "0,13"},
        ConversionCase{"ExponentE", "1e3", EUR, EUR, false, "1000,00"},
        ConversionCase{"ExponentD", "1d3", EUR, EUR, false, "1000,00"},
        ConversionCase{"Negative", "-5", EUR, EUR, false, "-5,00"},
        ConversionCase{"NegativeZero", "-0,001", EUR, EUR, false, "-0,00"},
        ConversionCase{"ResultGrouped", "1234567,891", EUR, EUR, true, "1.234.567,89"},
        ConversionCase{"ResultUngrouped", "1234567,891", EUR, EUR, false, "1234567,89"},
        ConversionCase{"NegativeThreeDigits", "-123,45", EUR, EUR, true, "-123,45"},
        ConversionCase{"NoInputCurrency", "-100", -1, EUR, false, "0,00"},
        ConversionCase{"NoOutputCurrency", "100", DEM, -1, false, ""},
        ConversionCase{"OverflowingResult", "1e308", EUR, ITL, false, ""},
        ConversionCase{"TrailingText", "12 Euro", EUR, EUR, false, "12,00"},
        ConversionCase{"NotANumber", "Euro", DEM, EUR, false, "0,00"},
        // Division by the output factor; multiplying by its reciprocal shows one cent more.
        ConversionCase{"TwoCentsToGrd", "0,02", EUR, GRD, false, "6,81"},
        ConversionCase{"SixCentsToGrd", "0,06", EUR, GRD, false, "20,44"},
        ConversionCase{"EurToEspDividedNotMultiplied", "17,50", EUR, ESP, false, "2911,75"},
        ConversionCase{"IepToFimDividedNotMultiplied", "1968,91", IEP, FIM, false, "14864,32"},
        ConversionCase{"IepToNlgDividedNotMultiplied", "1968,91", IEP, NLG, false, "5509,27"}),
    RowName());

} // namespace
