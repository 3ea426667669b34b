// The tokenizer's rules as one table: delimiters at the edges, trimming, collapsing, the end at a
// NUL, and the caller's own text left as the rules say.
#include "support/stringtokenizer.h"

#include "rowname.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Tokens = std::vector<std::string>;

struct Split
{
    const char* name;
    std::string text;
    char delimiter;
    bool trim;
    // Treats a run of delimiters as one and drops a leading run, but a trailing run still leaves
    // one empty token: ";;a;;b;;" gives "a", "b" and "".
    bool collapse;
    Tokens tokens;
    // Trimming also shortens the caller's string, but only at its two ends: "  a ;  b " becomes "a
    // ;  b", while the tokens are "a" and "b".
    std::string textAfterwards;
};
PRINT_ROW_AS_NAME(Split)

class Tokenizer : public testing::TestWithParam<Split>
{};

TEST_P(Tokenizer, SplitsAsTheRulesSay)
{
    const Split& row = GetParam();
    // The tokenizer may change the string it is given, and the row is const, so it works on a
    // copy.
    std::string text = row.text;
    const c_StringTokenizer tokenizer(text, row.delimiter, row.trim, row.collapse);
    EXPECT_EQ(tokenizer.m_tokens, row.tokens);
    EXPECT_EQ(text, row.textAfterwards) << "the caller's own text";
    // CountTokens has no collapse parameter, so its count can match only the rows that don't
    // collapse.
    if (!row.collapse) {
        // A fresh copy, because text may already have been trimmed by the tokenizer.
        std::string counted = row.text;
        EXPECT_EQ(CountTokens(counted, row.delimiter, row.trim), row.tokens.size());
        EXPECT_EQ(counted, row.textAfterwards);
    }
}

// Two kinds of trimming meet here: the ends of the whole text lose all white space, while a single
// token loses spaces only, so "a;\tb" keeps its tab. Without collapsing, n delimiters give n + 1
// tokens, yet an empty text gives none. The rows with a NUL pass their length, 8 or 4, because a
// string built from the bare literal would end at the NUL.
INSTANTIATE_TEST_SUITE_P(
    Rules, Tokenizer,
    testing::Values(
        Split{"Empty", "", ';', true, false, {}, ""},
        Split{"OneToken", "a", ';', true, false, {"a"}, "a"},
        Split{"TwoTokens", "a;b", ';', true, false, {"a", "b"}, "a;b"},
        Split{"TrailingDelimiter", "a;", ';', true, false, {"a", ""}, "a;"},
        Split{"DelimiterAlone", ";", ';', true, false, {"", ""}, ";"},
        Split{"LeadingDelimiter", ";a", ';', true, false, {"", "a"}, ";a"},
        Split{"EmptyBetween", "a;;b", ';', true, false, {"a", "", "b"}, "a;;b"},
        Split{"TrimsCallersText", "  a ;  b ", ';', true, false, {"a", "b"}, "a ;  b"},
        Split{"SpacesOnly", "   ", ';', true, false, {}, ""},
        Split{"TokenOfSpaces", "a;  ;b", ';', true, false, {"a", "", "b"}, "a;  ;b"},
        Split{"TabSurvivesTokenTrim", "a;\tb", ';', true, false, {"a", "\tb"}, "a;\tb"},
        Split{"TabBeforeDelimiterSurvives", "a\t;b", ';', true, false, {"a\t", "b"}, "a\t;b"},
        Split{"TextTrimLosesEveryWhiteSpace",
              "\r\n\t\v\f a;b \t\r\n",
              ';',
              true,
              false,
              {"a", "b"},
              "a;b"},
        Split{"CollapseRuns", ";;a;;b;;", ';', true, true, {"a", "b", ""}, ";;a;;b;;"},
        Split{"CollapseLeading", ";a;b", ';', true, true, {"a", "b"}, ";a;b"},
        Split{"CollapseDelimitersOnly", ";;;", ';', true, true, {}, ";;;"},
        Split{"NoTrim", "a; b ", ';', false, false, {"a", " b "}, "a; b "},
        Split{"NoTrimSpace", " ", ';', false, false, {" "}, " "},
        Split{"EndsAtNul",
              std::string("a;b\0;c;d", 8),
              ';',
              true,
              false,
              {"a", "b"},
              std::string("a;b\0;c;d", 8)},
        Split{"NulFirst", std::string("\0a;b", 4), ';', true, false, {}, std::string("\0a;b", 4)},
        Split{"Lines",
              "one\n\n two \nthree",
              '\n',
              true,
              false,
              {"one", "", "two", "three"},
              "one\n\n two \nthree"}),
    RowName());

} // namespace
