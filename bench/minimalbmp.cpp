// A descriptor read in 16 KiB pieces, a header copied as it lies in the file, and the shortest
// run-length loops that stay inside the block.
#include "minimalbmp.h"

#include "image/littleendian.h"
#include "platform/regularfile.h"

#include <algorithm>
#include <cstring>
#include <unistd.h>

namespace {

// The buffer lies apart from the reading position, so that writes into the picture cannot
// alias the position and the compiler keeps it in registers.
class BufferedFile
{
public:
    BufferedFile(int descriptor, std::uint8_t* buffer, std::size_t bufferSize)
        : m_descriptor(descriptor)
        , m_buffer(buffer)
        , m_bufferSize(bufferSize)
    {}

    // The next byte, or -1 at the end of the file.
    int Byte()
    {
        // Both pointers start out null and equal, so the first call reads from the descriptor
        // without a separate open step.
        if (m_next == m_end && !Fill())
            return -1;
        return *m_next++;
    }

    // Copies count bytes, or passes over them when destination is null; false when the file
    // ends first.
    bool Take(std::uint8_t* destination, std::size_t count)
    {
        // A request may span several buffers: each pass takes what is left in the buffer, at most
        // count. When the file ends midway, the bytes copied so far stay in destination.
        while (count > 0) {
            if (m_next == m_end && !Fill())
                return false;
            const std::size_t piece = std::min(count, static_cast<std::size_t>(m_end - m_next));
            if (destination != nullptr) {
                std::memcpy(destination, m_next, piece);
                destination += piece;
            }
            m_next += piece;
            count -= piece;
        }
        return true;
    }

private:
    bool Fill()
    {
        // The buffer is a few KiB: its size fits the count type of any system's read.
        const ssize_t got = ::read(m_descriptor, m_buffer, static_cast<unsigned>(m_bufferSize));
        m_next = m_buffer;
        // A failed read returns -1; clamped to 0 it leaves an empty buffer, so an error looks like
        // the end of the file to Byte and Take.
        m_end = m_buffer + std::max<ssize_t>(got, 0);
        return got > 0;
    }

    int m_descriptor;
    std::uint8_t* m_buffer;
    std::size_t m_bufferSize;
    const std::uint8_t* m_next = nullptr;
    const std::uint8_t* m_end = nullptr;
};

// Both at and rowStart are byte offsets into bits. Running out of input or space simply ends the
// decoding, and whatever was not written keeps its former content.
void DecodeRle8(BufferedFile& in, std::uint8_t* bits, std::size_t size, std::size_t stride)
{
    std::size_t rowStart = 0;
    std::size_t at = 0;
    for (;;) {
        const int count = in.Byte();
        const int code = in.Byte();
        // Testing code alone is enough: when the file ends before count, code is -1 as well.
        if (code < 0)
            return;
        if (count > 0) {
            if (at + count > size)
                return;
            std::memset(bits + at, code, count);
            at += count;
        } else if (code == 0) {
            // The next row is counted from rowStart, not from at, so a row that ends early leaves
            // its remaining bytes untouched.
            rowStart += stride;
            at = rowStart;
        } else if (code == 1) {
            return;
        } else if (code == 2) {
            const int dx = in.Byte();
            const int dy = in.Byte();
            if (dy < 0)
                return;
            // rowStart moves along with at, so that a later end of line starts from the row
            // reached. With stride 8, rowStart 8 and at 11, a move of dx 2, dy 1 gives rowStart 16
            // and at 21.
            rowStart += dy * stride;
            at += dy * stride + dx;
        } else {
            // Literal bytes are padded to an even count: code 5 copies five and passes over one.
            // The bounds test must come first, as Take writes at once.
            if (at + code > size || !in.Take(bits + at, code) || !in.Take(nullptr, code & 1))
                return;
            at += code;
        }
    }
}

void PutNibble(std::uint8_t* byte, bool high, int value)
{
    *byte = static_cast<std::uint8_t>(high ? (*byte & 0x0F) | value << 4 : (*byte & 0xF0) | value);
}

// count pixels alternating between the halves of value, from the high half of *to on.
void PutRle4Run(std::uint8_t* to, std::size_t count, int value)
{
    // Five pixels of 0xAB fill two bytes with 0xAB, then put 0xA into the high half of the third,
    // whose low half is kept.
    std::memset(to, value, count / 2);
    if (count & 1)
        PutNibble(to + count / 2, true, value >> 4);
}

void DecodeRle4(BufferedFile& in, std::uint8_t* bits, std::size_t size, std::size_t stride)
{
    // rowStart counts bytes but x counts pixels, two to a byte.
    std::size_t rowStart = 0;
    std::size_t x = 0;
    for (;;) {
        const int count = in.Byte();
        const int code = in.Byte();
        if (code < 0)
            return;
        if (count > 0 || code > 2) {
            const std::size_t pixels = count > 0 ? count : code;
            // Tests the last byte touched: x 3 with 4 pixels ends at pixel 6, which is byte 3 of
            // the row. pixels is at least 1 here, so the subtraction cannot wrap.
            if (rowStart + (x + pixels - 1) / 2 >= size)
                return;
            std::uint8_t* to = bits + rowStart + x / 2;
            if (count > 0) {
                if (x & 1) {
                    PutNibble(to++, false, code >> 4);
                    // The first pixel went into a low half, so the rest begins with the other
                    // colour: code 0x12 continues as 0x21.
                    PutRle4Run(to, pixels - 1, (code << 4 | code >> 4) & 0xFF);
                } else {
                    PutRle4Run(to, pixels, code);
                }
            } else {
                // At most 255 literal pixels need 128 bytes, already an even count, so the padded
                // read fits exactly.
                std::uint8_t packed[128];
                const std::size_t bytes = (pixels + 1) / 2;
                if (!in.Take(packed, bytes + (bytes & 1)))
                    return;
                for (std::size_t i = 0; i < pixels; ++i)
                    PutNibble(to + ((x & 1) + i) / 2, ((x + i) & 1) == 0,
                              (i & 1) ? packed[i / 2] & 0x0F : packed[i / 2] >> 4);
            }
            x += pixels;
        } else if (code == 0) {
            rowStart += stride;
            x = 0;
        } else if (code == 1) {
            return;
        } else {
            const int dx = in.Byte();
            const int dy = in.Byte();
            if (dy < 0)
                return;
            rowStart += dy * stride;
            x += dx;
        }
    }
}

} // namespace

MinimalDib ReadBmpMinimal(const char* path)
{
    const int descriptor = OpenRegularFile(path, FileAccess::read);
    if (descriptor < 0)
        return {};
    std::uint8_t buffer[16384];
    BufferedFile in(descriptor, buffer, sizeof buffer);
    // Zeroed so that fields a short file lacks read as 0.
    std::uint8_t headers[54] = {};
    in.Take(headers, sizeof headers);
    const std::uint8_t* info = headers + 14;
    const std::uint32_t bitsOffset = LoadLE32(headers + 10);
    const std::size_t width = LoadLE32(info + 4);
    const std::size_t height = LoadLE32(info + 8);
    const std::size_t bitCount = LoadLE16(info + 14);
    const std::uint32_t compression = LoadLE32(info + 16);
    const std::uint32_t colorsUsed = LoadLE32(info + 32);
    // A count of 0 stands for the full table: 8 bits give 256 colours, while above 8 bits there is
    // none.
    const std::size_t colors = colorsUsed != 0 ? colorsUsed : bitCount <= 8 ? 1u << bitCount : 0;
    // Rows are rounded up to 4 bytes: 5 pixels of 4 bits are 20 bits and take 4 bytes.
    const std::size_t stride = (bitCount * width + 31) / 32 * 4;
    const std::size_t tableBytes = 4 * colors;
    const std::size_t pixelBytes = stride * height;

    MinimalDib dib;
    dib.size = 40 + tableBytes + pixelBytes;
    // Zero-filled because run-length data may skip pixels or stop early.
    dib.block.reset(static_cast<std::uint8_t*>(std::calloc(dib.size, 1)));
    std::uint8_t* start = dib.block.get();
    std::memcpy(start, info, 40);
    in.Take(start + 40, tableBytes);
    in.Take(nullptr, bitsOffset - sizeof headers - tableBytes);
    std::uint8_t* bits = start + 40 + tableBytes;
    if (compression == 1)
        DecodeRle8(in, bits, pixelBytes, stride);
    else if (compression == 2)
        DecodeRle4(in, bits, pixelBytes, stride);
    else
        in.Take(bits, pixelBytes);
    ::close(descriptor);
    return dib;
}
