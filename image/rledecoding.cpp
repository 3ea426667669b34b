// The run-length decoders. Positions are kept as offsets into the area (for 4-bit pixels, the
// row's offset and a pixel column); a run may go on past the end of its row into the bytes that
// follow, but never past the end of the area. Once the row lies beyond the last one no code can
// write any more, so decoding ends there.
//
// Codes are read straight from the byte source's buffer while a code of the longest kind still
// fits in what it holds, so most codes cost no call and no check per byte; the few codes near the
// end of each 16 KiB piece go through the source's checked calls.
#include "rledecoding.h"

#include "rlebytesource.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

enum EscapeCode : BYTE
{
    kEndOfLine = 0,
    kEndOfBitmap = 1,
    kDelta = 2,
};

// Escape, count, the 255 bytes of the longest absolute run and its padding byte.
constexpr std::size_t kLongestCode = 2 + 255 + 1;

// Bytes known to lie in the buffer, taken without checks through the calls RleByteSource has.
class BufferedBytes
{
public:
    explicit BufferedBytes(const BYTE* next)
        : m_next(next)
    {}

    bool NextPair(BYTE& first, BYTE& second)
    {
        first = m_next[0];
        second = m_next[1];
        m_next += 2;
        return true;
    }
    std::size_t Copy(BYTE* destination, std::size_t count)
    {
        std::memcpy(destination, m_next, count);
        m_next += count;
        return count;
    }
    bool Take(BYTE* destination, std::size_t count) { return Copy(destination, count) == count; }
    bool Skip(std::size_t count)
    {
        m_next += count;
        return true;
    }
    const BYTE* Next() const { return m_next; }

private:
    const BYTE* m_next;
};

// Writes [to, to + count) with two stores of one word each; count lies between the word's size
// and twice its size.
template <class Word>
void StoreTwice(BYTE* to, std::size_t count, BYTE value)
{
    constexpr Word kOnes = static_cast<Word>(-1) / 0xFF;
    const auto word = static_cast<Word>(kOnes * value);
    std::memcpy(to, &word, sizeof word);
    std::memcpy(to + count - sizeof word, &word, sizeof word);
}

// Sixteen copies of a byte, stored with one move where the processor has one of that width.
struct SixteenBytes
{
    std::uint64_t low;
    std::uint64_t high;
};

// count copies of value, for the bytes of one run: at most 255. Runs of a few bytes are the
// common case in pictures of few colours, so they are written in place, where a call would cost
// more than the writing: up to 32 bytes with two stores that may overlap, longer runs sixteen
// bytes at a time, the last sixteen ending at the run's end.
inline void FillRun(BYTE* to, BYTE value, std::size_t count)
{
    if (count >= 16) {
        constexpr std::uint64_t kOnes = ~std::uint64_t{0} / 0xFF;
        const SixteenBytes bytes{kOnes * value, kOnes * value};
        BYTE* const last = to + count - sizeof bytes;
        std::memcpy(to, &bytes, sizeof bytes);
        for (BYTE* next = to + sizeof bytes; next < last; next += sizeof bytes)
            std::memcpy(next, &bytes, sizeof bytes);
        std::memcpy(last, &bytes, sizeof bytes);
    } else if (count >= 8) {
        StoreTwice<std::uint64_t>(to, count, value);
    } else if (count >= 4) {
        StoreTwice<std::uint32_t>(to, count, value);
    } else if (count >= 2) {
        StoreTwice<std::uint16_t>(to, count, value);
    } else if (count == 1) {
        *to = value;
    }
}

// Runs of up to this many bytes are stored in one go.
constexpr std::size_t kShortRun = 2 * sizeof(SixteenBytes);

inline void FillShortRun(BYTE* to, BYTE value)
{
    constexpr std::uint64_t kOnes = ~std::uint64_t{0} / 0xFF;
    const SixteenBytes bytes{kOnes * value, kOnes * value};
    std::memcpy(to, &bytes, sizeof bytes);
    std::memcpy(to + sizeof bytes, &bytes, sizeof bytes);
}

void SetNibble(BYTE* byte, bool high, BYTE value)
{
    *byte = high ? static_cast<BYTE>((*byte & 0x0F) | value << 4)
                 : static_cast<BYTE>((*byte & 0xF0) | (value & 0x0F));
}

// The area and the row that decoding has reached, as both pixel depths keep them.
class RowArea
{
public:
    RowArea(BYTE* bits, std::size_t imageSize, std::size_t rowLength, std::size_t height)
        : m_bits(bits)
        , m_imageSize(imageSize)
        , m_rowLength(rowLength)
        , m_height(height)
    {}

    bool HasRows() const { return m_row < m_height; }

protected:
    // Moves rows further into the area (up the picture); false once past the last row.
    bool NextRows(std::size_t rows)
    {
        m_row += rows;
        m_rowStart += rows * m_rowLength;
        return HasRows();
    }

    BYTE* const m_bits;
    const std::size_t m_imageSize;
    const std::size_t m_rowLength;
    const std::size_t m_height;
    std::size_t m_row = 0;
    std::size_t m_rowStart = 0;
};

// 8-bit pixels: a code other than a run fills the bytes it passes over with 0, and what no code
// reaches is set to 0 at the end.
class Rle8Area : public RowArea
{
public:
    using RowArea::RowArea;

    // A short run at the frontier of what is written is stored as one block of its value,
    // whatever its length, which spares a guess at the length the processor often gets wrong:
    // the bytes past its end lie beyond what is written, so later codes or ZeroUnwritten
    // replace them.
    bool Run(BYTE count, BYTE value)
    {
        if (m_position + count > m_imageSize)
            return false;
        BYTE* const to = m_bits + m_position;
        if (count <= kShortRun && m_position >= m_furthest && m_imageSize - m_position >= kShortRun)
            FillShortRun(to, value);
        else
            FillRun(to, value, count);
        m_position += count;
        return true;
    }

    template <class Bytes>
    bool Absolute(Bytes& bytes, BYTE count)
    {
        if (m_position + count > m_imageSize)
            return false;
        const std::size_t copied = bytes.Copy(m_bits + m_position, count);
        if (copied < count) {
            m_furthest = std::max(m_furthest, m_position + copied);
            return false;
        }
        m_position += count;
        return (count & 1) == 0 || bytes.Skip(1);
    }

    bool EndOfLine()
    {
        const std::size_t rowEnd = m_rowStart + m_rowLength;
        if (m_position < rowEnd) {
            if (rowEnd > m_imageSize)
                return false;
            std::memset(m_bits + m_position, 0, rowEnd - m_position);
        }
        m_furthest = std::max(m_furthest, m_position);
        m_position = rowEnd;
        return NextRows(1);
    }

    bool Delta(BYTE dx, BYTE dy)
    {
        const std::size_t skipped = dy * m_rowLength + dx;
        if (m_position + skipped > m_imageSize)
            return false;
        std::memset(m_bits + m_position, 0, skipped);
        m_position += skipped;
        return NextRows(dy);
    }

    // From the current position, or from the next row's start when a run went past the row's
    // end, to the end of the area.
    void EndOfBitmap()
    {
        const std::size_t from = std::min(m_position, m_rowStart + m_rowLength);
        if (from < m_imageSize)
            std::memset(m_bits + from, 0, m_imageSize - from);
        m_furthest = m_imageSize;
    }

    // Sets what no code has written to 0: from the furthest point any code reached (every byte
    // before it is written) to the area's end. Only an end of line moves the position back, so
    // the furthest point is kept there and not at every run.
    void ZeroUnwritten()
    {
        const std::size_t writtenEnd = std::max(m_furthest, m_position);
        std::memset(m_bits + writtenEnd, 0, m_imageSize - writtenEnd);
    }

private:
    std::size_t m_position = 0;
    std::size_t m_furthest = 0;
};

// 4-bit pixels in an area set to 0 beforehand: codes other than runs only move.
class Rle4Area : public RowArea
{
public:
    Rle4Area(BYTE* bits, std::size_t imageSize, std::size_t rowBytes)
        : RowArea(bits, imageSize, rowBytes, rowBytes == 0 ? 0 : imageSize / rowBytes)
    {}

    // Pixels alternate between the halves of value, the high half first; from an odd pixel on,
    // whole bytes hold the halves swapped.
    bool Run(BYTE count, BYTE value)
    {
        BYTE* to = Reach(count);
        if (to == nullptr)
            return false;
        std::size_t left = count;
        if (m_x & 1) {
            SetNibble(to++, false, value >> 4);
            value = static_cast<BYTE>(value << 4 | value >> 4);
            --left;
        }
        FillRun(to, value, left / 2);
        if (left & 1)
            SetNibble(to + left / 2, true, value >> 4);
        m_x += count;
        return true;
    }

    // From an even pixel the packed bytes are the picture's bytes; from an odd one every pixel
    // moves to the other half.
    template <class Bytes>
    bool Absolute(Bytes& bytes, BYTE count)
    {
        BYTE* to = Reach(count);
        if (to == nullptr)
            return false;
        const std::size_t byteCount = (count + 1) / 2;
        BYTE packed[128];
        if (!bytes.Take(packed, byteCount) || ((byteCount & 1) && !bytes.Skip(1)))
            return false;
        if (m_x & 1) {
            for (std::size_t k = 0; k < count; ++k)
                SetNibble(to + (k + 1) / 2, k & 1,
                          (k & 1) ? packed[k / 2] & 0x0F : packed[k / 2] >> 4);
        } else {
            std::memcpy(to, packed, count / 2);
            if (count & 1)
                SetNibble(to + count / 2, true, packed[count / 2] >> 4);
        }
        m_x += count;
        return true;
    }

    bool EndOfLine()
    {
        m_x = 0;
        return NextRows(1);
    }

    bool Delta(BYTE dx, BYTE dy)
    {
        m_x += dx;
        return NextRows(dy);
    }

    void EndOfBitmap() {}

private:
    // The byte of the current pixel when count pixels from it lie inside the area, else null.
    BYTE* Reach(std::size_t count) const
    {
        if (m_rowStart + (m_x + count - 1) / 2 >= m_imageSize)
            return nullptr;
        return m_bits + m_rowStart + m_x / 2;
    }

    std::size_t m_x = 0;
};

// Decodes one code from bytes into area; false once decoding ends: at the end of the bitmap, at
// a code that would leave the area, past the last row, or at the end of the data.
template <class Bytes, class Area>
bool DecodeCode(Bytes& bytes, Area& area)
{
    BYTE count = 0;
    BYTE code = 0;
    if (!bytes.NextPair(count, code))
        return false;
    if (count > 0)
        return area.Run(count, code);
    switch (code) {
    case kEndOfLine:
        return area.EndOfLine();
    case kEndOfBitmap:
        area.EndOfBitmap();
        return false;
    case kDelta: {
        BYTE dx = 0;
        BYTE dy = 0;
        return bytes.NextPair(dx, dy) && area.Delta(dx, dy);
    }
    default:
        return area.Absolute(bytes, code);
    }
}

// Takes codes straight from the buffer while the longest one surely lies in it, else one at a
// time through the source, which refills the buffer.
template <class Area>
void DecodeCodes(RleByteSource& source, Area& area)
{
    bool going = area.HasRows();
    while (going) {
        if (source.BufferedCount() < kLongestCode) {
            going = DecodeCode(source, area);
            continue;
        }
        const BYTE* lastStart = source.Buffered() + source.BufferedCount() - kLongestCode;
        BufferedBytes bytes(source.Buffered());
        do
            going = DecodeCode(bytes, area);
        while (going && bytes.Next() <= lastStart);
        source.Consumed(bytes.Next());
    }
}

} // namespace

void DecodeRle8(RleByteSource& source, BYTE* bits, std::size_t imageSize, std::size_t rowLength,
                std::size_t height)
{
    Rle8Area area(bits, imageSize, rowLength, height);
    try {
        DecodeCodes(source, area);
    } catch (...) {
        // A stream that fails mid-way still leaves no byte of the area undefined.
        area.ZeroUnwritten();
        throw;
    }
    area.ZeroUnwritten();
}

void DecodeRle4(RleByteSource& source, BYTE* bits, std::size_t imageSize, std::size_t rowBytes)
{
    std::memset(bits, 0, imageSize);
    Rle4Area area(bits, imageSize, rowBytes);
    DecodeCodes(source, area);
}
