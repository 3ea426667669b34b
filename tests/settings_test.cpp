// The remembered settings in the profile: first-run defaults, the exact stored form, and
// defensive reading of hand-edited or damaged files.
#include "profilecases.h"

#include "app/rememberedsettings.h"
#include "platform/privateprofile.h"
#include "tests/fixtures/tempdir.h"

#include <gtest/gtest.h>

namespace {

// Each field gets its own EXPECT, which carries on after a failure, so one run reports every field
// that differs.
void ExpectSettings(const RememberedSettings& actual, const RememberedSettings& expected)
{
    EXPECT_EQ(actual.currencyIn, expected.currencyIn);
    EXPECT_EQ(actual.currencyOut, expected.currencyOut);
    EXPECT_EQ(actual.input, expected.input);
    EXPECT_EQ(actual.useThousandsPoints, expected.useThousandsPoints);
}

TEST(RememberedSettings, FirstRunDefaults)
{
    TempDir dir;
    // The fresh directory holds no such file, so all four values are defaults: currencies 2 and 4,
    // amount "0", thousands points off.
    ExpectSettings(ReadRememberedSettings(PrivateProfile(dir / "dornavel.INI")), {2, 4, "0", 0});
}

TEST(RememberedSettings, StoredExactlyAndReadBack)
{
    TempDir dir;
    PrivateProfile profile(dir / "dornavel.INI");
    WriteRememberedSettings(profile, {9, 11, "1.234,5", 1});
    ASSERT_TRUE(profile.Save());
    const std::string end = kSystemLineEnd;
    EXPECT_EQ(ReadFile(dir / "dornavel.INI"), "[MAIN]" + end + "INPUT=1.234,5" + end +
                                                  "CURRENCY_IN=9" + end + "CURRENCY_OUT=11" + end +
                                                  "USE_KP=1" + end);
    // A new PrivateProfile reads the file again, so the values come from disk and not from the
    // object that wrote them.
    ExpectSettings(ReadRememberedSettings(PrivateProfile(dir / "dornavel.INI")),
                   {9, 11, "1.234,5", 1});
}

TEST(RememberedSettings, EmptyAmountStaysEmpty)
{
    TempDir dir;
    PrivateProfile profile(dir / "dornavel.INI");
    // The empty amount must come back as itself and not turn into the first-run "0"; the currency
    // -1 must survive as well.
    WriteRememberedSettings(profile, {-1, 20, "", 0});
    ASSERT_TRUE(profile.Save());
    ExpectSettings(ReadRememberedSettings(PrivateProfile(dir / "dornavel.INI")), {-1, 20, "", 0});
}

TEST(RememberedSettings, DamagedFileFallsBackAndIsRewrittenCleanly)
{
    TempDir dir;
    std::string garbage;
    // 7919 is odd, so every 256 steps yield each byte value once, among them NUL, line ends and
    // '['.
    for (int i = 0; i < 4096; ++i)
        garbage += static_cast<char>((i * 7919) % 256);
    WriteFile(dir / "dornavel.INI", garbage +
                                        "\n[MAIN]\nCURRENCY_IN=99999999999\nCURRENCY_OUT=-7\n"
                                        "USE_KP=abc\nINPUT=" +
                                        std::string(1 << 20, '5') + "\n" + garbage);
    const RememberedSettings read = ReadRememberedSettings(PrivateProfile(dir / "dornavel.INI"));
    // 99999999999 wraps modulo 2^32: less 23 * 4294967296 it is 1215752191. The -7 is passed on as
    // it stands, abc reads as 0, and the 1048576 digits are cut to 4095.
    ExpectSettings(read, {1215752191, -7, std::string(4095, '5'), 0});

    PrivateProfile profile(dir / "dornavel.INI");
    WriteRememberedSettings(profile, {3, 4, "12", 1});
    ASSERT_TRUE(profile.Save());
    ExpectSettings(ReadRememberedSettings(PrivateProfile(dir / "dornavel.INI")), {3, 4, "12", 1});
}

} // namespace
