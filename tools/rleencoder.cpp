// The encoders: a run of three or more equal pixels becomes an encoded run; pixels between runs
// go into absolute runs when there are at least three of them, else into short encoded runs.
#include "rleencoder.h"

#include <algorithm>
#include <cstddef>

namespace {

// Encode walks each row once for both depths, measuring runs and literals in pixels, and leaves
// the packing of bytes to the two callbacks its caller passes. RunLength and LiteralLength stop at
// the row's width, so no code spans two rows. An encoded run is a count and a value byte; a zero
// in place of the count introduces an end code or an absolute run.
constexpr std::size_t kLongestRun = 255;
// After a zero byte, BMP reads 0, 1 and 2 as end of line, end of bitmap and delta, so an absolute
// run cannot be shorter than 3.
constexpr std::size_t kShortestAbsolute = 3;

// At least 1, so the caller always advances. The count must fit one byte: 300 equal pixels give
// runs of 255 and 45.
std::size_t RunLength(const std::uint8_t* row, std::size_t from, std::size_t width)
{
    std::size_t end = from + 1;
    while (end < width && end - from < kLongestRun && row[end] == row[from])
        ++end;
    return end - from;
}

// Pixels from position up to the next run worth encoding, at most kLongestRun of them.
std::size_t LiteralLength(const std::uint8_t* row, std::size_t from, std::size_t width)
{
    std::size_t end = from;
    // Encode calls this only where the run is under three, so the result is at least 1. Pixels 1 2
    // 3 3 3 give 2, too few for an absolute run, and are written as two runs of one.
    while (end < width && end - from < kLongestRun && RunLength(row, end, width) < 3)
        ++end;
    return end - from;
}

void EndCodes(std::string& out, char code)
{
    out += '\0';
    out += code;
}

// Packs pixels two to a byte, high half first.
std::string PackNibbles(const std::uint8_t* pixels, std::size_t count)
{
    std::string packed;
    for (std::size_t i = 0; i < count; i += 2) {
        // An odd count leaves the last low half zero: 1 2 3 packs to 0x12 0x30.
        const int low = i + 1 < count ? pixels[i + 1] & 0x0F : 0;
        packed += static_cast<char>((pixels[i] & 0x0F) << 4 | low);
    }
    return packed;
}

template <class AppendRun, class AppendAbsolute>
std::string Encode(const std::vector<std::uint8_t>& pixels, int width, int height,
                   AppendRun appendRun, AppendAbsolute appendAbsolute)
{
    std::string out;
    const auto columns = static_cast<std::size_t>(width);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = pixels.data() + static_cast<std::size_t>(y) * columns;
        std::size_t x = 0;
        while (x < columns) {
            const std::size_t run = RunLength(row, x, columns);
            if (run >= 3) {
                appendRun(out, run, row[x]);
                x += run;
                continue;
            }
            const std::size_t literal = LiteralLength(row, x, columns);
            if (literal >= kShortestAbsolute) {
                out += '\0';
                out += static_cast<char>(literal);
                appendAbsolute(out, row + x, literal);
            } else {
                for (std::size_t i = 0; i < literal; ++i)
                    appendRun(out, 1, row[x + i]);
            }
            x += literal;
        }
        EndCodes(out, 0);
    }
    EndCodes(out, 1);
    return out;
}

} // namespace

std::string EncodeRle8(const std::vector<std::uint8_t>& pixels, int width, int height)
{
    return Encode(
        pixels, width, height,
        [](std::string& out, std::size_t run, std::uint8_t value) {
            out += static_cast<char>(run);
            out += static_cast<char>(value);
        },
        [](std::string& out, const std::uint8_t* literal, std::size_t count) {
            out.append(reinterpret_cast<const char*>(literal), count);
            // Absolute data fills whole 16-bit words; the pad byte is not in the count already
            // written.
            if (count % 2 != 0)
                out += '\0';
        });
}

std::string EncodeRle4(const std::vector<std::uint8_t>& pixels, int width, int height)
{
    return Encode(
        pixels, width, height,
        [](std::string& out, std::size_t run, std::uint8_t value) {
            out += static_cast<char>(run);
            // A 4-bit run alternates between the two halves of its value byte, so both hold the
            // same index.
            out += static_cast<char>((value & 0x0F) << 4 | (value & 0x0F));
        },
        [](std::string& out, const std::uint8_t* literal, std::size_t count) {
            const std::string packed = PackNibbles(literal, count);
            out += packed;
            // The parity is that of the bytes, not the pixels: 5 pixels take 3 bytes and a pad, 3
            // pixels take 2 and none.
            if (packed.size() % 2 != 0)
                out += '\0';
        });
}
