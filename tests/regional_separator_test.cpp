// The regional decimal separator follows the locale the program runs in; the C/POSIX locale
// gives ",". CTest runs this once per locale with the expected separator in the environment.
#include "amountformat.h"
#include "regionalseparator.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

TEST(RegionalSeparator, FollowsTheLocale)
{
    const char* expected = std::getenv("EXPECTED_SEPARATOR");
    ASSERT_NE(expected, nullptr) << "run through CTest, which sets EXPECTED_SEPARATOR";
    EXPECT_EQ(RegionalDecimalSeparator(), expected);
    EXPECT_EQ(FormatAmount(1234.5, 2, true, false), std::string("1234") + expected + "50");
}
