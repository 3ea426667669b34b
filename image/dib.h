// The bitmap object of the program's pictures: takes over a packed DIB block, and reads and
// writes the BMP format (a plain BMP file or one element of a bitmap array).
#pragma once

#include "bitmapbase.h"

class _TDIB : public TBitmap_Base
{
public:
    // Takes over the block: the object owns it from now on, and releases it at once when its
    // header is not a 40-byte one or its description does not fit inside the block.
    explicit _TDIB(HGLOBAL block);

    // Takes core headers (12 bytes), info headers (16 to 64 bytes) and the 108- and 124-byte
    // headers, read as the 40-byte info header they extend. Result codes: 0 success; 5 no "BM" or
    // "BA" where one belongs; 6 width or height 0; 11 a header size it does not take; 12 planes
    // not 1; 13 a bit depth the header kind does not allow; 16 the wanted array element lies
    // beyond the last one. Options: "inv", "invb" and "index=N", separated by spaces, tabs or
    // commas.
    int ReadHeader(CFile* file, const char* options) override;
    int ReadColorTable(CFile* file, RGBQUAD* colors) override;
    // Result codes: 7 plain pixel data cut short (40-byte header); 15 an unknown compression.
    int ReadBits(CFile* file, BYTE* bits) override;
    // Writes any block (not necessarily this object's) as a BMP file. Result codes: 9 writing
    // the block failed; 10 a null handle. A failure while the 14-byte file header is written
    // reaches the caller as the stream's exception.
    int WriteBMP(CFile* file, HGLOBAL block) override;

    int RowBytes() const;

    // The word of the options that is the name, or that begins with the prefix, ignoring case;
    // the result points into the caller's string. Only the first 103 characters are looked at.
    static const char* FindOption(const char* options, const char* name);
    static const char* FindOptionPrefix(const char* options, const char* prefix);

    DWORD m_fileHeaderPos = 0;
    BOOL m_isInfo40 = FALSE;
    DWORD m_compression = 0;
    DWORD m_clrUsed = 0;
    DWORD m_bitsOffset = 0;
    BOOL m_invertColors = FALSE;
    BOOL m_invertBits = FALSE;
    WORD m_headerKind = 0;

private:
    // The colour table and pixel data are laid out as after a 40-byte info header.
    bool TakesInfoPath() const;
    int ReadCoreHeader(CFile* file);
    int ReadInfoHeader(CFile* file);
};
