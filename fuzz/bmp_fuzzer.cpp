// Fuzz target for reading BMP files and bitmap arrays from a memory stream, with an option
// string from the input. A picture that reads must come back the same after WriteBMP and Read.
#include "bmpfuzzinput.h"

#include "image/dib.h"
#include "platform/memfile.h"

#include <cstdlib>
#include <cstring>

namespace {

std::string BlockBytes(const _TDIB& dib, std::size_t from, std::size_t count)
{
    return std::string(reinterpret_cast<const char*>(dib.m_info) + from, count);
}

void CheckRoundTrip(_TDIB& dib)
{
    CMemFile written;
    if (dib.WriteBMP(&written, dib.m_hBlock) != 0)
        std::abort();
    _TDIB again(nullptr);
    if (again.Read(&written, nullptr) != 0 || again.m_blockSize != dib.m_blockSize)
        std::abort();
    // Colour tables of 16-, 24- and 32-bit pictures are never read, so only their room matches.
    // A table beside masks is read from right after the header, where the masks lie in the
    // written file, so it moves on the way round.
    const std::size_t tableStart = dib.m_hasMasks ? 52 : 40;
    const bool tableRead = dib.m_bitCount <= 8 && !dib.m_hasMasks;
    if (BlockBytes(dib, 0, tableStart) != BlockBytes(again, 0, tableStart) ||
        (tableRead && BlockBytes(dib, tableStart, dib.m_colorTableSize) !=
                          BlockBytes(again, tableStart, again.m_colorTableSize)) ||
        std::memcmp(dib.m_bits, again.m_bits, dib.m_imageSize) != 0)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 3)
        return 0;
    BmpFuzzInput input = SplitBmpFuzzInput(data, size);
    CMemFile stream(reinterpret_cast<BYTE*>(input.stream.data()),
                    static_cast<UINT>(input.stream.size()));
    {
        _TDIB dib(nullptr);
        if (dib.Read(&stream, input.options.c_str()) == 0 && dib.m_width > 0 && dib.m_height > 0)
            CheckRoundTrip(dib);
    }
    if (LiveGlobalBlockCount() != 0)
        std::abort();
    return 0;
}
