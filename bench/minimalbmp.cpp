// A 16 KiB buffer over a descriptor, a header copied as it lies in the file, and the shortest
// run-length loops that decode the benchmark files.
#include "minimalbmp.h"

#include "littleendian.h"
#include "regularfile.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <unistd.h>

namespace {

class BufferedFile
{
public:
    explicit BufferedFile(int descriptor)
        : m_descriptor(descriptor)
    {}

    std::uint8_t Byte()
    {
        if (m_next == m_end)
            Fill();
        return *m_next++;
    }

    // Copies count bytes, or passes over them when destination is null.
    void Take(std::uint8_t* destination, std::size_t count)
    {
        while (count > 0) {
            if (m_next == m_end)
                Fill();
            const std::size_t piece = std::min(count, static_cast<std::size_t>(m_end - m_next));
            if (destination != nullptr) {
                std::memcpy(destination, m_next, piece);
                destination += piece;
            }
            m_next += piece;
            count -= piece;
        }
    }

private:
    void Fill()
    {
        const ssize_t got = ::read(m_descriptor, m_buffer, sizeof m_buffer);
        m_next = m_buffer;
        m_end = m_buffer + std::max<ssize_t>(got, 0);
    }

    int m_descriptor;
    std::uint8_t m_buffer[16384];
    std::uint8_t* m_next = m_buffer;
    std::uint8_t* m_end = m_buffer;
};

void PutNibble(std::uint8_t* row, std::size_t x, int value)
{
    row[x / 2] |= static_cast<std::uint8_t>((x & 1) ? value : value << 4);
}

// The run-length loop of both codes; only how a run and an absolute run land differs.
template <class PutRun, class PutAbsolute>
void DecodeRunLength(BufferedFile& in, std::uint8_t* bits, std::size_t stride, PutRun putRun,
                     PutAbsolute putAbsolute)
{
    std::size_t x = 0;
    std::size_t y = 0;
    for (;;) {
        const std::uint8_t count = in.Byte();
        const std::uint8_t code = in.Byte();
        if (count > 0) {
            putRun(bits + y * stride, x, count, code);
            x += count;
        } else if (code == 0) {
            x = 0;
            ++y;
        } else if (code == 1) {
            return;
        } else if (code == 2) {
            x += in.Byte();
            y += in.Byte();
        } else {
            putAbsolute(bits + y * stride, x, code);
            x += code;
        }
    }
}

void DecodeRle8(BufferedFile& in, std::uint8_t* bits, std::size_t stride)
{
    DecodeRunLength(
        in, bits, stride,
        [](std::uint8_t* row, std::size_t x, std::size_t count, std::uint8_t value) {
            std::memset(row + x, value, count);
        },
        [&in](std::uint8_t* row, std::size_t x, std::size_t count) {
            in.Take(row + x, count);
            in.Take(nullptr, count & 1);
        });
}

void DecodeRle4(BufferedFile& in, std::uint8_t* bits, std::size_t stride)
{
    DecodeRunLength(
        in, bits, stride,
        [](std::uint8_t* row, std::size_t x, std::size_t count, std::uint8_t value) {
            for (std::size_t i = 0; i < count; ++i)
                PutNibble(row, x + i, (i & 1) ? value & 0x0F : value >> 4);
        },
        [&in](std::uint8_t* row, std::size_t x, std::size_t count) {
            std::uint8_t packed[128];
            const std::size_t bytes = (count + 1) / 2;
            in.Take(packed, bytes + (bytes & 1));
            for (std::size_t i = 0; i < count; ++i)
                PutNibble(row, x + i, (i & 1) ? packed[i / 2] & 0x0F : packed[i / 2] >> 4);
        });
}

} // namespace

HGLOBAL ReadBmpMinimal(const char* path)
{
    const int descriptor = OpenRegularFile(path, FileAccess::read);
    if (descriptor < 0)
        return nullptr;
    BufferedFile in(descriptor);
    std::uint8_t headers[54];
    in.Take(headers, sizeof headers);
    const std::uint8_t* info = headers + 14;
    const std::uint32_t bitsOffset = LoadLE32(headers + 10);
    const std::size_t width = LoadLE32(info + 4);
    const std::size_t height = LoadLE32(info + 8);
    const std::size_t bitCount = LoadLE16(info + 14);
    const std::uint32_t compression = LoadLE32(info + 16);
    const std::size_t colors = bitCount <= 8 ? std::size_t{1} << bitCount : 0;
    const std::size_t stride = (bitCount * width + 31) / 32 * 4;
    const std::size_t tableBytes = 4 * colors;

    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, 40 + tableBytes + stride * height);
    auto* start = static_cast<std::uint8_t*>(GlobalLock(block));
    std::memcpy(start, info, 40);
    in.Take(start + 40, tableBytes);
    in.Take(nullptr, bitsOffset - sizeof headers - tableBytes);
    std::uint8_t* bits = start + 40 + tableBytes;
    if (compression == 1)
        DecodeRle8(in, bits, stride);
    else if (compression == 2)
        DecodeRle4(in, bits, stride);
    else
        in.Take(bits, stride * height);
    GlobalUnlock(block);
    ::close(descriptor);
    return block;
}
