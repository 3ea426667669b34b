// Packed DIB blocks built in code for the bitmap object's tests.
#pragma once

#include "platform/globalmemory.h"
#include "tests/fixtures/bmpbuilder.h"

// A new block holding the file BuildBmp makes of bmp, without its 14-byte file header: the
// bitmap header, masks, colour table and pixels exactly as given.
HGLOBAL MakeDibBlock(const BmpFile& bmp);
