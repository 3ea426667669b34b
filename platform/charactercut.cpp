// Character boundaries are found from the byte after the cut: a continuation byte there means
// the cut would split a character.
#include "charactercut.h"

namespace {

// A UTF-8 character has at most three bytes after its lead byte.
constexpr int kMaxContinuationBytes = 3;

bool IsContinuationByte(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

} // namespace

std::string_view CutAtCharacter(std::string_view text, std::size_t maxBytes)
{
    if (text.size() <= maxBytes)
        return text;
    std::size_t cut = maxBytes;
    for (int i = 0; i < kMaxContinuationBytes && cut > 0 && IsContinuationByte(text[cut]); ++i)
        --cut;
    return text.substr(0, cut);
}
