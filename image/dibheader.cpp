// Reading and checking the headers of a BMP file or of one element of a bitmap array.
#include "dib.h"

#include "littleendian.h"
#include "streamfields.h"

#include "platform/cfile.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <initializer_list>
#include <iterator>

namespace {

constexpr WORD kArraySignature = 0x4142; // "BA"
constexpr WORD kFileSignature = 0x4D42;  // "BM"
constexpr ULONGLONG kArrayHeaderSize = 14;
constexpr LONGLONG kArrayHeaderRest = 12;
constexpr DWORD kCoreHeaderSize = 12;
constexpr DWORD kInfo40HeaderSize = 40;
constexpr DWORD kLongestInfoHeader = 64;
// The later headers that extend the 40-byte one; their bit-field masks lie inside them, right
// after the first 40 bytes.
constexpr DWORD kExtendedHeaderSizes[] = {108, 124};
constexpr char kIndexPrefix[] = "index=";
constexpr int kUnknownHeaderSize = 11;

bool IsInfoHeaderSize(DWORD size)
{
    return (size >= 16 && size <= kLongestInfoHeader && size % 4 == 0) || size == 42 || size == 46;
}

bool IsExtendedHeaderSize(DWORD size)
{
    return std::find(std::begin(kExtendedHeaderSizes), std::end(kExtendedHeaderSizes), size) !=
           std::end(kExtendedHeaderSizes);
}

bool IsOneOf(WORD value, std::initializer_list<WORD> accepted)
{
    return std::find(accepted.begin(), accepted.end(), value) != accepted.end();
}

// The element number after "index="; absent, not a number or negative gives the first.
int ArrayIndexOption(const char* options)
{
    const char* word = _TDIB::FindOptionPrefix(options, kIndexPrefix);
    if (word == nullptr)
        return 0;
    const long value = std::strtol(word + sizeof kIndexPrefix - 1, nullptr, 10);
    return static_cast<int>(std::clamp<long>(value, 0, INT_MAX));
}

// Follows the next-offsets from the array header whose signature was just read to the header of
// element index, and leaves the stream at that element's file header. A next-offset that does not
// lead forward past the current header would let the walk go round for ever; the array counts as
// ending there.
int WalkToArrayElement(CFile* file, int index)
{
    ULONGLONG headerPos = file->GetPosition() - sizeof kArraySignature;
    for (int i = 0; i < index; ++i) {
        ReadDword(file); // this header's size, not needed
        const DWORD next = ReadDword(file);
        if (next == 0 || next < headerPos + kArrayHeaderSize)
            return 16;
        file->Seek(next, CFile::begin);
        if (ReadWord(file) != kArraySignature)
            return 5;
        headerPos = next;
    }
    file->Seek(kArrayHeaderRest, CFile::current);
    return 0;
}

} // namespace

int _TDIB::ReadHeader(CFile* file, const char* options)
{
    m_invertColors = FindOption(options, "inv") != nullptr;
    m_invertBits = FindOption(options, "invb") != nullptr;
    m_fileHeaderPos = 0;
    m_isInfo40 = FALSE;
    m_compression = BI_RGB;
    m_clrUsed = 0;
    m_bitsOffset = 0;
    m_headerKind = 0;

    file->Seek(0, CFile::begin);
    WORD signature = ReadWord(file);
    if (signature == kArraySignature) {
        if (const int result = WalkToArrayElement(file, ArrayIndexOption(options)))
            return result;
        signature = ReadWord(file);
    }
    if (signature != kFileSignature)
        return 5;
    m_fileHeaderPos = static_cast<DWORD>(file->GetPosition() - sizeof signature);
    BYTE fileHeader[12]; // file size and two reserved words, not needed; the pixel-data offset
    ReadZeroFilled(file, fileHeader, sizeof fileHeader);
    m_bitsOffset = LoadLE32(fileHeader + 8);
    m_headerSize = ReadDword(file);
    if (m_headerSize == kCoreHeaderSize)
        return ReadCoreHeader(file);
    if (IsInfoHeaderSize(m_headerSize) || IsExtendedHeaderSize(m_headerSize))
        return ReadInfoHeader(file);
    return kUnknownHeaderSize;
}

int _TDIB::ReadCoreHeader(CFile* file)
{
    BYTE fields[kCoreHeaderSize - 4];
    ReadZeroFilled(file, fields, sizeof fields);
    const WORD width = LoadLE16(fields);
    const WORD height = LoadLE16(fields + 2);
    const WORD planes = LoadLE16(fields + 4);
    const WORD bitCount = LoadLE16(fields + 6);
    if (width == 0 || height == 0)
        return 6;
    if (planes != 1)
        return 12;
    if (!IsOneOf(bitCount, {1, 4, 8, 24}))
        return 13;
    m_width = width;
    m_height = height;
    m_bitCount = bitCount;
    m_isInfo40 = FALSE;
    m_headerKind = 1;
    m_colorCount = ColorCountFor(bitCount);
    m_hasMasks = FALSE;
    UpdateSizes();
    return 0;
}

int _TDIB::ReadInfoHeader(CFile* file)
{
    // The fields after the size, as far as the header reaches; the others read as 0. Of an
    // extended header only the 40-byte part is read, which leaves the stream at its masks.
    BYTE fields[kLongestInfoHeader - 4] = {};
    const DWORD headerRead = IsExtendedHeaderSize(m_headerSize) ? kInfo40HeaderSize : m_headerSize;
    ReadZeroFilled(file, fields, headerRead - 4);
    const auto width = static_cast<LONG>(LoadLE32(fields));
    const auto height = static_cast<LONG>(LoadLE32(fields + 4));
    const WORD planes = LoadLE16(fields + 8);
    const WORD bitCount = LoadLE16(fields + 10);
    const DWORD compression = LoadLE32(fields + 12);
    const auto xPelsPerMeter = static_cast<LONG>(LoadLE32(fields + 20));
    const auto yPelsPerMeter = static_cast<LONG>(LoadLE32(fields + 24));
    const DWORD colorsUsed = LoadLE32(fields + 28);
    const DWORD colorCount = colorsUsed != 0 ? colorsUsed
                             : bitCount < 16 ? DWORD{1} << bitCount
                                             : 0;
    if (width == 0 || height == 0)
        return 6;
    if (planes != 1)
        return 12;
    if (!IsOneOf(bitCount, {1, 4, 8, 16, 24, 32}))
        return 13;
    m_width = width;
    m_height = height;
    m_bitCount = bitCount;
    m_xPelsPerMeter = xPelsPerMeter;
    m_yPelsPerMeter = yPelsPerMeter;
    m_clrUsed = colorCount;
    // A count beyond the int range turns negative, which UpdateSizes rejects.
    m_colorCount = static_cast<int>(colorCount);
    m_compression = compression;
    m_isInfo40 = m_headerSize == kInfo40HeaderSize;
    // Every info header lays out its colour table and pixel data as the 40-byte one does.
    m_headerKind = 2;
    m_hasMasks = compression == BI_BITFIELDS;
    UpdateSizes();
    return 0;
}
