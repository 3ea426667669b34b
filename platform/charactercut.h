// Cutting text in the locale's encoding (UTF-8 on Linux) to a byte limit without splitting a
// character.
#pragma once

#include <cstddef>
#include <string_view>

// The longest start of text that fits in maxBytes and ends before a character's lead byte. A cut
// moves back over at most three continuation bytes, the most one character has, so malformed
// text loses no more than that.
std::string_view CutAtCharacter(std::string_view text, std::size_t maxBytes);
