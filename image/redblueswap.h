// Turning a row of 24-bit pixels from the decoder's red-green-blue order into the blue-green-red
// order of a packed DIB, in place.
#pragma once

#include "platform/windowstypes.h"

#include <cstddef>

// Nothing outside the 3 × pixels bytes of the row is read or written.
void SwapRedAndBlue(BYTE* row, std::size_t pixels);
