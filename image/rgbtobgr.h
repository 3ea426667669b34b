// Copying a row of 24-bit pixels from the decoder's red-green-blue order into the blue-green-red
// order of a packed DIB.
#pragma once

#include "windowstypes.h"

#include <cstddef>

// The rows must not overlap. Nothing outside the 3 × pixels bytes of either row is touched.
void CopyRgbAsBgr(const BYTE* rgb, BYTE* bgr, std::size_t pixels);
