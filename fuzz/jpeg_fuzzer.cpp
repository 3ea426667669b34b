// Fuzz target for the JPEG loader: the input is a banner picture file. The loader opens a path,
// so the bytes go into a memory file reached through /proc; the block goes where the banner puts
// it, into a bitmap object, and none may be left alive afterwards. A block must describe the
// picture the file declares, as libjpeg reads its header on its own, and its layout must add up.
#include "image/dib.h"
#include "image/jpegloader.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

#include <jpeglib.h>

namespace {

struct Declared
{
    JDIMENSION width;
    JDIMENSION height;
    int bitCount; // 8 for grey, 24 for colour, 0 for what the loader does not make
};

struct QuietErrors
{
    jpeg_error_mgr manager;
    std::jmp_buf recovery;
};

void Quiet(j_common_ptr) {}

void JumpBack(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<QuietErrors*>(info->err)->recovery, 1);
}

// The picture the file's header declares; aborts when the header cannot be read, since the
// loader made a block of it.
Declared ReadDeclared(const std::uint8_t* data, std::size_t size)
{
    jpeg_decompress_struct info;
    QuietErrors errors;
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = JumpBack;
    errors.manager.output_message = Quiet;
    if (setjmp(errors.recovery))
        std::abort();
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
    jpeg_read_header(&info, TRUE);
    const int bitCount = info.out_color_space == JCS_GRAYSCALE ? 8
                         : info.out_color_space == JCS_RGB     ? 24
                                                               : 0;
    const Declared declared{info.image_width, info.image_height, bitCount};
    jpeg_destroy_decompress(&info);
    return declared;
}

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

void CheckBlock(const _TDIB& picture, const Declared& declared)
{
    Check(picture.m_hBlock != nullptr);
    const BITMAPINFOHEADER& header = picture.m_info->bmiHeader;
    Check(header.biWidth == static_cast<LONG>(declared.width));
    Check(header.biHeight == static_cast<LONG>(declared.height));
    Check(header.biBitCount == declared.bitCount);
    Check(header.biPlanes == 1 && header.biCompression == BI_RGB);
    Check(header.biClrUsed == (declared.bitCount == 8 ? 256u : 0u));
    const std::size_t stride = (std::size_t{header.biBitCount} * declared.width + 31) / 32 * 4;
    Check(static_cast<std::size_t>(picture.RowBytes()) == stride);
    Check(header.biSizeImage == stride * declared.height);
    Check(GlobalSize(picture.m_hBlock) == 40 + 4 * header.biClrUsed + header.biSizeImage);
    const std::size_t used = std::size_t{header.biBitCount} / 8 * declared.width;
    for (JDIMENSION y = 0; y < declared.height; ++y) {
        for (std::size_t x = used; x < stride; ++x)
            Check(picture.m_bits[y * stride + x] == 0);
    }
}

} // namespace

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
        if (picture.m_hBlock != nullptr)
            CheckBlock(picture, ReadDeclared(data, size));
    }
    if (LiveGlobalBlockCount() != 0)
        std::abort();
    return 0;
}
