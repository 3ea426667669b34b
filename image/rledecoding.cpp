// The run-length decoders. Positions are kept as a row and a column (bytes for 8-bit pixels,
// pixels for 4-bit ones); a run may go on past the end of its row into the bytes that follow,
// but never past the end of the area. Once the row lies beyond the last one no code can write
// any more, so decoding ends there.
#include "rledecoding.h"

#include "rlebytesource.h"

#include <cstring>

namespace {

enum EscapeCode : BYTE
{
    kEndOfLine = 0,
    kEndOfBitmap = 1,
    kDelta = 2,
};

void SetNibble(BYTE* byte, bool high, BYTE value)
{
    *byte = high ? static_cast<BYTE>((*byte & 0x0F) | value << 4)
                 : static_cast<BYTE>((*byte & 0xF0) | (value & 0x0F));
}

} // namespace

void DecodeRle8(RleByteSource& source, BYTE* bits, std::size_t imageSize, std::size_t rowLength,
                std::size_t height)
{
    std::size_t row = 0;
    std::size_t column = 0;
    BYTE count = 0;
    BYTE code = 0;
    while (row < height && source.NextPair(count, code)) {
        const std::size_t position = row * rowLength + column;
        if (count > 0) {
            if (position + count > imageSize)
                return;
            std::memset(bits + position, code, count);
            column += count;
            continue;
        }
        switch (code) {
        case kEndOfLine:
            if (column < rowLength) {
                if (position + (rowLength - column) > imageSize)
                    return;
                std::memset(bits + position, 0, rowLength - column);
            }
            ++row;
            column = 0;
            break;
        case kEndOfBitmap: {
            const std::size_t from = column < rowLength ? position : (row + 1) * rowLength;
            if (from < imageSize)
                std::memset(bits + from, 0, imageSize - from);
            return;
        }
        case kDelta: {
            BYTE dx = 0;
            BYTE dy = 0;
            if (!source.NextPair(dx, dy))
                return;
            const std::size_t skipped = dy * rowLength + dx;
            if (position + skipped > imageSize)
                return;
            std::memset(bits + position, 0, skipped);
            row += dy;
            column += dx;
            break;
        }
        default:
            if (position + code > imageSize)
                return;
            if (!source.Take(bits + position, code) || ((code & 1) && !source.Skip(1)))
                return;
            column += code;
            break;
        }
    }
}

void DecodeRle4(RleByteSource& source, BYTE* bits, std::size_t imageSize, std::size_t rowBytes)
{
    std::memset(bits, 0, imageSize);
    const std::size_t height = rowBytes == 0 ? 0 : imageSize / rowBytes;
    std::size_t row = 0;
    std::size_t x = 0;
    BYTE count = 0;
    BYTE code = 0;
    BYTE absolute[128];
    while (row < height && source.NextPair(count, code)) {
        BYTE* rowStart = bits + row * rowBytes;
        const std::size_t pixels = count > 0 ? count : code;
        const bool writes = count > 0 || code > kDelta;
        if (writes && row * rowBytes + (x + pixels - 1) / 2 >= imageSize)
            return;
        if (count > 0) {
            for (std::size_t k = 0; k < pixels; ++k) {
                const BYTE colour = (k & 1) ? code & 0x0F : code >> 4;
                SetNibble(rowStart + (x + k) / 2, ((x + k) & 1) == 0, colour);
            }
            x += pixels;
            continue;
        }
        switch (code) {
        case kEndOfLine:
            ++row;
            x = 0;
            break;
        case kEndOfBitmap:
            return;
        case kDelta: {
            BYTE dx = 0;
            BYTE dy = 0;
            if (!source.NextPair(dx, dy))
                return;
            row += dy;
            x += dx;
            break;
        }
        default: {
            const std::size_t byteCount = (pixels + 1) / 2;
            if (!source.Take(absolute, byteCount) || ((byteCount & 1) && !source.Skip(1)))
                return;
            for (std::size_t k = 0; k < pixels; ++k) {
                const BYTE packed = absolute[k / 2];
                SetNibble(rowStart + (x + k) / 2, ((x + k) & 1) == 0,
                          (k & 1) ? packed & 0x0F : packed >> 4);
            }
            x += pixels;
            break;
        }
        }
    }
}
