// The abstract bitmap object: one picture held as a packed DIB in a locked global memory block,
// with its description, and the reading of a whole picture from a stream or a file on top of the
// format steps a derived class provides.
#pragma once

#include "platform/dibstructs.h"
#include "platform/globalmemory.h"
#include "platform/windowstypes.h"

class CFile;

class TBitmap_Base
{
public:
    TBitmap_Base();
    virtual ~TBitmap_Base();
    TBitmap_Base(const TBitmap_Base&) = delete;
    TBitmap_Base& operator=(const TBitmap_Base&) = delete;

    // The format steps, each returning 0 or a result code.
    virtual int ReadHeader(CFile* file, const char* options) = 0;
    virtual int ReadColorTable(CFile* file, RGBQUAD* colors) = 0;
    virtual int ReadBits(CFile* file, BYTE* bits) = 0;
    virtual int WriteBMP(CFile* file, HGLOBAL block) = 0;

    // Replace the picture with the one in the stream (options as ReadHeader takes them) or in the
    // file at path, in a zero-filled block: bytes the stream does not supply read as 0. Result 1:
    // the block cannot be allocated or locked, its size is negative or does not fit in 32 bits, or
    // the picture exceeds the pixel limit (picturelimit.h); 8 (Load): the file cannot be opened;
    // otherwise the steps' codes.
    virtual int Read(CFile* file, const char* options);
    virtual int Load(const char* path);

    // Empties the description; does not release a block (Free does).
    void Init();
    // Unlocks and releases the block, if one is held, and forgets it.
    void Free();
    void FillInfoHeader(BITMAPINFOHEADER* header) const;
    // Derives the three sizes from width, height, bit count, colour count and masks. When no
    // block can hold the picture (a negative size, or one beyond 32 bits) all three are 0.
    void UpdateSizes();
    // The colour-table length a bit depth implies: 2, 16 or 256 for 1, 4 or 8 bits, else 0.
    static int ColorCountFor(WORD bitCount);

    int m_colorCount;
    int m_width;
    int m_height;
    int m_bitCount;
    DWORD m_headerSize;
    DWORD m_imageSize;
    DWORD m_colorTableSize;
    DWORD m_blockSize;
    LONG m_xPelsPerMeter;
    LONG m_yPelsPerMeter;
    DWORD* m_masks;
    BOOL m_hasMasks;
    BYTE* m_bits;
    RGBQUAD* m_colors;
    HGLOBAL m_hBlock;
    BITMAPINFO* m_info;

private:
    // The described picture has a block and stays within the pixel limit.
    bool FitsTheLimits() const;
};
