// Fuzz target for reading the banner list: any bytes as the text of banner1.txt. Every entry
// read is one whole line of seven fields or more, trimmed, and splits again into the same
// fields the rotation reads.
#include "banner/bannerlist.h"
#include "banner/bannerrotation.h"
#include "support/stringtokenizer.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

bool IsWhiteSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::vector<std::string> list;
    AppendBannerEntries(std::string(reinterpret_cast<const char*>(data), size), list);
    for (const std::string& entry : list) {
        if (entry.empty() || IsWhiteSpace(entry.front()) || IsWhiteSpace(entry.back()) ||
            entry.find_first_of(std::string("\r\n\0", 3)) != std::string::npos)
            std::abort();
        std::string line = entry;
        const c_StringTokenizer fields(line, ';', true, false);
        const auto delimiters =
            static_cast<std::size_t>(std::count(entry.begin(), entry.end(), ';'));
        if (line != entry || fields.m_tokens.size() != delimiters + 1 ||
            fields.m_tokens.size() < kBannerFieldCount)
            std::abort();
        BannerPeriod(fields.m_tokens[kBannerPeriod]);
    }
    return 0;
}
