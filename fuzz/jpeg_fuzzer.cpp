// Fuzz target for the JPEG loader: the input is a banner picture file. The loader opens a path,
// so the bytes go into a memory file reached through /proc; the block goes where the banner puts
// it, into a bitmap object, and none may be left alive afterwards.
#include "dib.h"
#include "jpegloader.h"

#include <cstdlib>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    static const int descriptor = memfd_create("jpeg_fuzzer", MFD_CLOEXEC);
    static const std::string path = "/proc/self/fd/" + std::to_string(descriptor);
    if (ftruncate(descriptor, 0) != 0 ||
        pwrite(descriptor, data, size, 0) != static_cast<ssize_t>(size))
        std::abort();
    {
        const _TDIB picture(load_JPEG_DIB(path.c_str()));
    }
    if (LiveGlobalBlockCount() != 0)
        std::abort();
    return 0;
}
