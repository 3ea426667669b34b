// The input of the BMP fuzz target: one byte giving the length of the option string, the option
// string, then the bytes of the stream. Shared by the target and the seed generator.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

struct BmpFuzzInput
{
    std::string options;
    std::string stream;
};

// size is at least 1.
inline BmpFuzzInput SplitBmpFuzzInput(const std::uint8_t* data, std::size_t size)
{
    const auto* bytes = reinterpret_cast<const char*>(data);
    const std::size_t length = std::min<std::size_t>(data[0], size - 1);
    return {std::string(bytes + 1, length), std::string(bytes + 1 + length, size - 1 - length)};
}

inline std::string JoinBmpFuzzInput(const std::string& options, const std::string& stream)
{
    return static_cast<char>(options.size()) + options + stream;
}
