// Field reads from a stream with zero fill.
#include "streamfields.h"

#include "littleendian.h"

#include "platform/cfile.h"

#include <cstring>

void ReadZeroFilled(CFile* file, BYTE* buffer, UINT count)
{
    const UINT got = file->Read(buffer, count);
    // A DWORD cut off after 2 bytes keeps its low half and gets a zero high half; after a full
    // read the length here is 0.
    std::memset(buffer + got, 0, count - got);
}

WORD ReadWord(CFile* file)
{
    BYTE bytes[2];
    ReadZeroFilled(file, bytes, sizeof bytes);
    return LoadLE16(bytes);
}

DWORD ReadDword(CFile* file)
{
    BYTE bytes[4];
    ReadZeroFilled(file, bytes, sizeof bytes);
    return LoadLE32(bytes);
}
