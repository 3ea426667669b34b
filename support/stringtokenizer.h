// Splits one text at a one-character delimiter into its tokens, all the work done in the
// constructor. Used to split the banner list into lines and each line into fields.
#pragma once

#include <string>
#include <vector>

class c_StringTokenizer
{
public:
    // With trim, the caller's text itself loses the white space at both ends, and every token
    // loses the spaces (spaces only) at both ends. With collapse, delimiters at the start vanish
    // and every run of delimiters counts as one. The text is read up to its first NUL. Every
    // delimiter ends a token, empty or not; only an empty text gives no token at all.
    c_StringTokenizer(std::string& text, char delimiter, bool trim, bool collapse);
    virtual ~c_StringTokenizer();

    std::vector<std::string> m_tokens;
};

// How many tokens c_StringTokenizer gives for the text without collapsing, without making them;
// with trim, the caller's text is trimmed just the same.
std::size_t CountTokens(std::string& text, char delimiter, bool trim);
