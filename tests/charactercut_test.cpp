// Cutting text to a byte limit at a character boundary, with malformed UTF-8 among the rows.
#include "platform/charactercut.h"

#include "rowname.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Runs CutAtCharacter over a table of texts and byte limits and compares the kept bytes exactly.
// Each row becomes one test named by its first field, so names must be unique and alphanumeric.
struct Cut
{
    const char* name;
    std::string text;
    std::size_t maxBytes;
    std::string kept;
};
PRINT_ROW_AS_NAME(Cut)

class CutAtCharacterTest : public testing::TestWithParam<Cut>
{};

TEST_P(CutAtCharacterTest, KeepsWholeCharactersOnly)
{
    EXPECT_EQ(CutAtCharacter(GetParam().text, GetParam().maxBytes), GetParam().kept);
}

// A limit inside a character drops all of it: the euro sign fills bytes 4 to 6, so limit 6 keeps
// 4. Among stray continuation bytes the cut ends three bytes lower, 5 giving 2.
INSTANTIATE_TEST_SUITE_P(
    Texts, CutAtCharacterTest,
    testing::Values(Cut{"Short", "abc", 5, "abc"}, Cut{"Exact", "abcde", 5, "abcde"},
                    Cut{"AsciiCut", "abcdef", 5, "abcde"}, Cut{"Empty", "", 5, ""},
                    Cut{"BeforeATwoByteLead", "abcd\xc3\xa9", 5, "abcd"},
                    Cut{"AfterATwoByteCharacter", "abc\xc3\xa9z", 5, "abc\xc3\xa9"},
                    Cut{"InsideAFourByteCharacter", "ab\xf0\x9f\x98\x80z", 5, "ab"},
                    Cut{"InsideAThreeByteCharacter", "abcd\xe2\x82\xac", 6, "abcd"},
                    Cut{"StrayContinuationBytes", std::string(8, '\x80'), 5, "\x80\x80"},
                    Cut{"CutAtAStrayContinuationAfterText", "abc\x80\x80\x80\x80z", 6, "abc"},
                    Cut{"LeadByteAtTheLimit", "abcd\xc3", 4, "abcd"}),
    RowName());

} // namespace
