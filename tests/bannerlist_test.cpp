// Reading the banner list: which lines become entries, as the text of banner1.txt gives them,
// the period field's number, and hostile list files.
#include "timing.h"

#include "banner/bannerlist.h"
#include "banner/bannerrotation.h"

#include "rowname.h"

#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <string>
#include <vector>

namespace {

using Entries = std::vector<std::string>;

// The text is a std::string rather than a const char* because two rows hold a NUL in the middle,
// and a plain C string could not carry the bytes behind it.
struct ListText
{
    const char* name;
    std::string text;
    Entries entries;
};
PRINT_ROW_AS_NAME(ListText)

class BannerListText : public testing::TestWithParam<ListText>
{};

TEST_P(BannerListText, GivesTheEntries)
{
    // One entry is already in the list, so the comparison also shows that reading appends: a
    // function that cleared the list first would fail even on the empty text.
    Entries entries{"kept from before"};
    AppendBannerEntries(GetParam().text, entries);
    Entries expected{"kept from before"};
    expected.insert(expected.end(), GetParam().entries.begin(), GetParam().entries.end());
    EXPECT_EQ(entries, expected);
}

// Six semicolons make seven fields, the smallest number with which a line becomes an entry.
const std::string kEntry = "Firma;bild.jpg;http://www.firma.example/;5000;x;Tipp;y";

// "a;b;c;d;e;f" has five semicolons and is skipped; one more semicolon adds an empty seventh
// field, which is enough. The two NUL rows give their length by hand, because the literal would
// otherwise end at the NUL: 13 + 1 + 1 + 13 = 28 bytes, and 5 + 1 + 8 = 14. In the second the text
// ends after "a;b;c", three fields, so nothing is added.
INSTANTIATE_TEST_SUITE_P(
    Files, BannerListText,
    testing::Values(
        ListText{"Empty", "", {}}, ListText{"OneEntry", kEntry, {kEntry}},
        ListText{"LfLines", "a;b;c;d;e;f;g\nh;i;j;k;l;m;n\n", {"a;b;c;d;e;f;g", "h;i;j;k;l;m;n"}},
        ListText{
            "CrLfLines", "a;b;c;d;e;f;g\r\nh;i;j;k;l;m;n\r\n", {"a;b;c;d;e;f;g", "h;i;j;k;l;m;n"}},
        ListText{"CrAnywhereIsDropped", "a;b\r;c;d;e;f;g", {"a;b;c;d;e;f;g"}},
        ListText{"BlankAndShortLinesSkipped",
                 "\n\nHeading\n\n  \na;b;c\n" + kEntry + "\n\n\n",
                 {kEntry}},
        ListText{"SixFieldsSkipped", "a;b;c;d;e;f", {}},
        ListText{"TrailingSemicolonMakesSeven", "a;b;c;d;e;f;", {"a;b;c;d;e;f;"}},
        ListText{"MoreFieldsAccepted", "a;b;c;d;e;f;g;h;i", {"a;b;c;d;e;f;g;h;i"}},
        ListText{"EmptyFieldsCount", ";;;;;;", {";;;;;;"}},
        ListText{"LineStoredTrimmed", "  \t a;b;c;d;e;f;g \t  ", {"a;b;c;d;e;f;g"}},
        ListText{"TabBeforePictureKept", "a;\tb.jpg;c;d;e;f;g", {"a;\tb.jpg;c;d;e;f;g"}},
        ListText{
            "NulEndsText", std::string("a;b;c;d;e;f;g\n\0h;i;j;k;l;m;n", 28), {"a;b;c;d;e;f;g"}},
        ListText{"NulInsideLine", std::string("a;b;c\0;d;e;f;g", 14), {}}),
    RowName());

struct Period
{
    const char* name;
    const char* field;
    // Wider than 32 bits, as the Huge row expects 99999999999.
    long long value;
};
PRINT_ROW_AS_NAME(Period)

class PeriodField : public testing::TestWithParam<Period>
{};

TEST_P(PeriodField, ReadsLikeAtol)
{
    EXPECT_EQ(BannerPeriod(GetParam().field), GetParam().value);
}

// White space in front is skipped, one sign is taken, and digits count up to the first other
// character, so "1.5" gives 1. Without digits the result is 0.
INSTANTIATE_TEST_SUITE_P(
    Fields, PeriodField,
    testing::Values(Period{"Digits", "5000", 5000}, Period{"LettersOnly", "abc", 0},
                    Period{"Empty", "", 0}, Period{"Negative", "-5", -5}, Period{"Plus", "+7", 7},
                    Period{"DigitsThenText", "2500xyz", 2500},
                    Period{"LeadingWhiteSpace", " \t42", 42}, Period{"Tab", "\t3000", 3000},
                    Period{"Huge", "99999999999", 99999999999LL}, Period{"Decimal", "1.5", 1}),
    RowName());

// Hostile list files: each loads without a crash, in time linear in its size.
struct HostileList
{
    const char* name;
    // A function instead of a finished text, because the test needs the same kind of file in two
    // sizes.
    std::string (*make)(std::size_t bytes);
    std::size_t largeBytes;
    std::size_t bytesPerEntry; // at most, per entry the file holds; 0: not counted
};
PRINT_ROW_AS_NAME(HostileList)

std::string RandomBytes(std::size_t bytes)
{
    // The fixed seed gives the same bytes in every run, so a failure can be repeated.
    std::mt19937 random(7);
    std::string text(bytes, '\0');
    for (char& c : text)
        c = static_cast<char>(1 + random() % 255); // no NUL, so the whole file is read
    return text;
}

// Each line has six semicolons and takes 55 bytes plus twice the digits of i, which is 65 bytes at
// i = 99999. That stays below the 70 bytes per entry which the table allows.
std::string ManyEntries(std::size_t bytes)
{
    std::string text;
    for (int i = 0; text.size() < bytes; ++i)
        text += "Firma " + std::to_string(i) + ";bild" + std::to_string(i) +
                ".jpg;http://www.firma.example/;5000;;Tipp;\r\n";
    return text;
}

// Without a line feed the whole text is one line, and so one entry however many fields it has.
std::string OneLongLine(std::size_t bytes)
{
    std::string text(bytes, 'x');
    for (std::size_t i = 0; i < bytes; i += 97)
        text[i] = ';';
    return text;
}

std::string SemicolonsOnly(std::size_t bytes)
{
    return std::string(bytes, ';');
}

std::string ShortLines(std::size_t bytes)
{
    std::string text;
    while (text.size() < bytes)
        text += "x\n";
    return text;
}

class HostileBannerList : public testing::TestWithParam<HostileList>
{};

// The text is complete before the clock starts, so building it is not part of the measured time.
double SecondsToRead(const std::string& text, std::size_t& entries)
{
    std::vector<std::string> list;
    const auto start = std::chrono::steady_clock::now();
    AppendBannerEntries(text, list);
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    entries = list.size();
    return spent.count();
}

// The added 0.2 s keeps timer noise from deciding when the small time is near zero: with 0.01 s
// for the small file the limit is 0.6 s, while quadratic growth would take about 1 s.
TEST_P(HostileBannerList, LoadsInTimeLinearInItsSize)
{
    const HostileList& row = GetParam();
    const std::size_t large = row.largeBytes / kSanitizerSlowdown;
    std::size_t smallEntries = 0;
    std::size_t largeEntries = 0;
    const double small = SecondsToRead(row.make(large / 10), smallEntries);
    const double big = SecondsToRead(row.make(large), largeEntries);
    if (row.bytesPerEntry != 0) {
        EXPECT_GE(largeEntries, large / row.bytesPerEntry);
    }
    // Ten times the bytes: a quadratic reading takes a hundred times longer; memory effects of
    // the larger file (page faults, caches) stay well below forty.
    EXPECT_LT(big, 40 * small + 0.2) << "small " << small << " s, large " << big << " s";
}

INSTANTIATE_TEST_SUITE_P(
    Files, HostileBannerList,
    testing::Values(HostileList{"RandomBytes50MB", RandomBytes, 50'000'000, 0},
                    HostileList{"Entries100000", ManyEntries, 7'000'000, 70},
                    HostileList{"OneLine10MB", OneLongLine, 10'000'000, 10'000'000},
                    HostileList{"Semicolons10MB", SemicolonsOnly, 10'000'000, 10'000'000},
                    HostileList{"ShortLines10MB", ShortLines, 10'000'000, 0}),
    RowName());

} // namespace
