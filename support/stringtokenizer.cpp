// Tokens are cut from the text by position, so a long text splits in time linear in its size.
#include "stringtokenizer.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace {

constexpr const char* kWhiteSpace = " \t\n\v\f\r";

void TrimWhiteSpace(std::string& text)
{
    const std::size_t last = text.find_last_not_of(kWhiteSpace);
    if (last == std::string::npos) {
        text.clear();
        return;
    }
    text.erase(last + 1);
    text.erase(0, text.find_first_not_of(kWhiteSpace));
}

std::string_view TrimSpaces(std::string_view token)
{
    const std::size_t first = token.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return token.substr(first, token.find_last_not_of(' ') - first + 1);
}

// The text without delimiters at its start, every run of delimiters shrunk to one.
std::string Collapsed(std::string_view text, char delimiter)
{
    std::string collapsed;
    collapsed.reserve(text.size());
    char previous = text.empty() ? '\0' : text.front();
    for (const char c : text) {
        if (c == delimiter && previous == delimiter)
            continue;
        collapsed.push_back(c);
        previous = c;
    }
    return collapsed;
}

// The text the tokens are cut from: the caller's text, trimmed when asked, up to its first NUL.
std::string_view WorkingText(std::string& text, bool trim)
{
    if (trim)
        TrimWhiteSpace(text);
    return {text.c_str(), std::strlen(text.c_str())};
}

// Every delimiter ends a token; only an empty text has none.
std::size_t TokenCount(std::string_view working, char delimiter)
{
    if (working.empty())
        return 0;
    return static_cast<std::size_t>(std::count(working.begin(), working.end(), delimiter)) + 1;
}

} // namespace

c_StringTokenizer::c_StringTokenizer(std::string& text, char delimiter, bool trim, bool collapse)
{
    std::string_view working = WorkingText(text, trim);
    std::string collapsed;
    if (collapse && !working.empty()) {
        collapsed = Collapsed(working, delimiter);
        working = collapsed;
    }
    if (working.empty())
        return;

    m_tokens.reserve(TokenCount(working, delimiter));
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = working.find(delimiter, start);
        std::string_view token = working.substr(start, end - start);
        if (trim)
            token = TrimSpaces(token);
        m_tokens.emplace_back(token);
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
}

std::size_t CountTokens(std::string& text, char delimiter, bool trim)
{
    return TokenCount(WorkingText(text, trim), delimiter);
}

c_StringTokenizer::~c_StringTokenizer() = default;
