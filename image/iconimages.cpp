// Reading icon files with the program's own DIB code, so that the toolkit need not load an image
// plugin for them while the window is being built.
#include "iconimages.h"

#include "dib.h"
#include "dibimage.h"
#include "littleendian.h"

#include "platform/globalmemory.h"

#include <cstring>

namespace {

constexpr std::size_t kDirectoryBytes = 6;
constexpr std::size_t kEntryBytes = 16;
constexpr std::size_t kInfoHeaderBytes = 40;
constexpr std::uint16_t kIconType = 1;

// The entry's pixels as an image, the bottom row first, and where its mask starts in the
// entry; a null image when the DIB's description does not fit the entry.
QImage EntryPixels(const std::uint8_t* entry, std::size_t size, std::size_t& maskOffset)
{
    // The bitmap object itself refuses any header but a 40-byte one (a PNG entry among them).
    if (size < kInfoHeaderBytes)
        return {};
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size);
    if (block == nullptr)
        return {};
    auto* start = static_cast<std::uint8_t*>(GlobalLock(block));
    if (start == nullptr) {
        GlobalFree(block);
        return {};
    }
    std::memcpy(start, entry, size);
    // The height counts the pixel rows and the mask rows.
    StoreLE32(start + 8, LoadLE32(entry + 8) / 2);
    GlobalUnlock(block);
    const _TDIB dib(block);
    if (dib.m_hBlock == nullptr)
        return {};
    maskOffset = dib.m_blockSize;
    return DibImage(dib).convertToFormat(QImage::Format_ARGB32);
}

// Clears the pixels the mask marks; rows of the mask are bottom-up and padded to 4 bytes. A
// mask the entry does not hold whole leaves the image opaque.
void ApplyMask(QImage& image, const std::uint8_t* mask, std::size_t maskBytes)
{
    const auto width = static_cast<std::size_t>(image.width());
    const auto height = static_cast<std::size_t>(image.height());
    const std::size_t rowBytes = (width + 31) / 32 * 4;
    if (maskBytes < rowBytes * height)
        return;
    for (std::size_t y = 0; y < height; ++y) {
        auto* pixels = reinterpret_cast<QRgb*>(image.scanLine(static_cast<int>(y)));
        const std::uint8_t* row = mask + y * rowBytes;
        for (std::size_t x = 0; x < width; ++x) {
            if (row[x / 8] & (0x80 >> (x % 8)))
                pixels[x] = 0;
        }
    }
}

} // namespace

std::vector<QImage> IconImages(const QByteArray& file)
{
    std::vector<QImage> images;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(file.constData());
    const auto size = static_cast<std::size_t>(file.size());
    if (size < kDirectoryBytes || LoadLE16(bytes) != 0 || LoadLE16(bytes + 2) != kIconType)
        return images;
    const std::size_t count = LoadLE16(bytes + 4);
    if (size - kDirectoryBytes < count * kEntryBytes)
        return images;
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t* record = bytes + kDirectoryBytes + i * kEntryBytes;
        const std::size_t entrySize = LoadLE32(record + 8);
        const std::size_t offset = LoadLE32(record + 12);
        if (offset > size || entrySize > size - offset)
            continue;
        std::size_t maskOffset = 0;
        QImage image = EntryPixels(bytes + offset, entrySize, maskOffset);
        if (image.isNull())
            continue;
        ApplyMask(image, bytes + offset + maskOffset, entrySize - maskOffset);
        images.push_back(image.mirrored());
    }
    return images;
}
