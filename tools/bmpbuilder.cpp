// Writing BMP headers, colour tables and arrays.
#include "bmpbuilder.h"

namespace {

// Serialises a BmpFile in stream order: file header, info header, masks, colour table, pixels,
// with numbers little-endian. BuildBmp assembles what follows the file header first, since the
// file size and pixel offset depend on its length. BuildBitmapArray chains such files, telling
// each its place so that its pixel offset counts from the array's start. Field values are not
// checked against each other, so inconsistent files can be built.
constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kArrayHeaderSize = 14;
constexpr std::uint32_t kCoreHeaderSize = 12;
constexpr std::uint32_t kFirstExtendedHeaderSize = 108;

bool MasksInsideHeader(const BmpFile& bmp)
{
    return bmp.headerSize >= kFirstExtendedHeaderSize;
}

std::string BitmapHeader(const BmpFile& bmp)
{
    std::string header;
    AppendLE32(header, bmp.headerSize);
    if (bmp.headerSize == kCoreHeaderSize) {
        // Core header sizes are 16 bits wide, so only the low half is kept: 65537 is written as 1.
        AppendLE16(header, static_cast<std::uint32_t>(bmp.width));
        AppendLE16(header, static_cast<std::uint32_t>(bmp.height));
        AppendLE16(header, bmp.planes);
        AppendLE16(header, bmp.bitCount);
        return header;
    }
    AppendLE32(header, static_cast<std::uint32_t>(bmp.width));
    AppendLE32(header, static_cast<std::uint32_t>(bmp.height));
    AppendLE16(header, bmp.planes);
    AppendLE16(header, bmp.bitCount);
    AppendLE32(header, bmp.compression);
    AppendLE32(header, static_cast<std::uint32_t>(bmp.pixels.size()));
    AppendLE32(header, static_cast<std::uint32_t>(bmp.xPelsPerMeter));
    AppendLE32(header, static_cast<std::uint32_t>(bmp.yPelsPerMeter));
    AppendLE32(header, bmp.colorsUsed);
    AppendLE32(header, 0); // important colours
    if (MasksInsideHeader(bmp)) {
        for (const std::uint32_t mask : bmp.masks)
            AppendLE32(header, mask);
    }
    // Cuts or zero-fills to the declared size: 16 ends right after the bit count, 108 leaves zeros
    // behind the masks.
    header.resize(bmp.headerSize, '\0');
    return header;
}

std::string ColorTable(const BmpFile& bmp)
{
    std::string table;
    for (const std::uint32_t color : bmp.palette) {
        // Stored blue first: 0x112233 becomes 33 22 11, then a zero byte unless the header is a
        // core header.
        table += static_cast<char>(color);
        table += static_cast<char>(color >> 8);
        table += static_cast<char>(color >> 16);
        if (bmp.headerSize != kCoreHeaderSize)
            table += '\0';
    }
    return table;
}

} // namespace

void AppendLE16(std::string& bytes, std::uint32_t value)
{
    bytes += static_cast<char>(value);
    bytes += static_cast<char>(value >> 8);
}

void AppendLE32(std::string& bytes, std::uint32_t value)
{
    AppendLE16(bytes, value);
    AppendLE16(bytes, value >> 16);
}

std::string BuildBmp(const BmpFile& bmp, std::uint32_t streamOffset)
{
    std::string body = BitmapHeader(bmp);
    if (!MasksInsideHeader(bmp)) {
        for (const std::uint32_t mask : bmp.masks)
            AppendLE32(body, mask);
    }
    body += ColorTable(bmp);
    // A 40-byte header with 256 colours and no masks gives 14 + 40 + 1024 = 1078.
    const auto naturalOffset = static_cast<std::uint32_t>(kFileHeaderSize + body.size());
    const std::uint32_t bitsOffset = bmp.bitsOffset.value_or(naturalOffset);
    // A larger offset is reached by zero padding; a smaller one changes only the field, and the
    // pixels still follow the colour table.
    if (bitsOffset > naturalOffset)
        body.resize(bitsOffset - kFileHeaderSize, '\0');
    body += bmp.pixels;

    std::string file = "BM";
    AppendLE32(file, static_cast<std::uint32_t>(kFileHeaderSize + body.size()));
    AppendLE32(file, 0); // two reserved words
    AppendLE32(file, streamOffset + bitsOffset);
    return file + body;
}

std::string BuildBitmapArray(const std::vector<BmpFile>& elements)
{
    std::string array;
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const auto start = static_cast<std::uint32_t>(array.size());
        // If the first file has 100 bytes, it starts at 14 and the next array header at 114.
        const std::string file = BuildBmp(elements[i], start + kArrayHeaderSize);
        const bool last = i + 1 == elements.size();
        array += "BA";
        AppendLE32(array, kArrayHeaderSize);
        AppendLE32(array,
                   last ? 0 : static_cast<std::uint32_t>(start + kArrayHeaderSize + file.size()));
        AppendLE32(array, 0); // display size
        array += file;
    }
    return array;
}
