// The records of a packed device-independent bitmap, laid out byte for byte as in the published
// Windows format: little-endian, no padding.
#pragma once

#include "windowstypes.h"

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__,
              "the records are used in place and need a little-endian machine");

constexpr DWORD BI_RGB = 0;
constexpr DWORD BI_RLE8 = 1;
constexpr DWORD BI_RLE4 = 2;
constexpr DWORD BI_BITFIELDS = 3;

// The file header before a packed DIB in a .bmp file: "BM", the file's size, two reserved
// words and the offset of the pixels.
constexpr DWORD kBitmapFileHeaderSize = 14;

#pragma pack(push, 1)

struct BITMAPINFOHEADER
{
    DWORD biSize;
    LONG biWidth;
    LONG biHeight;
    WORD biPlanes;
    WORD biBitCount;
    DWORD biCompression;
    DWORD biSizeImage;
    LONG biXPelsPerMeter;
    LONG biYPelsPerMeter;
    DWORD biClrUsed;
    DWORD biClrImportant;
};

struct RGBQUAD
{
    BYTE rgbBlue;
    BYTE rgbGreen;
    BYTE rgbRed;
    BYTE rgbReserved;
};

struct BITMAPINFO
{
    BITMAPINFOHEADER bmiHeader;
    RGBQUAD bmiColors[1];
};

#pragma pack(pop)

static_assert(sizeof(BITMAPINFOHEADER) == 40);
static_assert(sizeof(RGBQUAD) == 4);
static_assert(sizeof(BITMAPINFO) == 44);

// The info header's own size, its biSize: the masks or the colour table follow it.
constexpr DWORD kBitmapInfoHeaderSize = sizeof(BITMAPINFOHEADER);
