// The regional separators follow the locale the program runs in; the C/POSIX locale gives the
// classic defaults. CTest runs this once per locale with the expected separators in the
// environment.
#include "conversion/amountformat.h"
#include "conversion/decimalnumber.h"
#include "conversion/regionalseparator.h"
#include "support/systeminfo.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <string>

TEST(RegionalSeparator, FollowsTheLocale)
{
    const char* expected = std::getenv("EXPECTED_SEPARATOR");
    ASSERT_NE(expected, nullptr) << "run through CTest, which sets EXPECTED_SEPARATOR";
    EXPECT_EQ(RegionalDecimalSeparator(), expected);
    EXPECT_EQ(FormatAmount(1234.5, 2, true, false), std::string("1234") + expected + "50");
}

TEST(RegionalSeparator, SystemInformationReadsAllThree)
{
    const char* expected = std::getenv("EXPECTED_SEPARATORS");
    ASSERT_NE(expected, nullptr) << "run through CTest, which sets EXPECTED_SEPARATORS";
    const c_SystemInfo info;
    EXPECT_EQ(info.m_strDateSeparator + " " + info.m_strDecimalSeparator + " " +
                  info.m_strTimeSeparator,
              expected);
}

// The toolkit sets the C library's locale from the environment, as the program starts; a number is
// still read with the point as its decimal mark.
TEST(RegionalSeparator, NumbersAreReadWithThePointInEveryLocale)
{
    const std::string before = std::setlocale(LC_ALL, nullptr);
    if (std::setlocale(LC_ALL, "") == nullptr)
        GTEST_SKIP() << "the C library lacks the environment's locale here";
    EXPECT_EQ(ReadDecimalNumber("1234.5"), 1234.5);
    std::setlocale(LC_ALL, before.c_str());
}
