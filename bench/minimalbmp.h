// The reference for the BMP reader: a minimal reader of our own that goes through the file in
// 16 KiB pieces into a block. It knows just what the benchmark files need (a 40-byte header;
// plain, RLE8 and RLE4 data) and checks nothing.
#pragma once

#include "globalmemory.h"

HGLOBAL ReadBmpMinimal(const char* path);
