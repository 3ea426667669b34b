// Little-endian fields read from a stream. Bytes the stream cannot deliver count as 0, so a
// truncated header fails the checks instead of yielding stray values.
#pragma once

#include "platform/windowstypes.h"

class CFile;

WORD ReadWord(CFile* file);
DWORD ReadDword(CFile* file);
// Reads count bytes into buffer and zero-fills whatever the stream could not deliver.
void ReadZeroFilled(CFile* file, BYTE* buffer, UINT count);
