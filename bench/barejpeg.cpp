// One jpeg_read_scanlines call per row, straight into the rows of the result.
#include "barejpeg.h"

#include <cstdio>

#include <jpeglib.h>

std::vector<std::uint8_t> DecodeJpegBare(const char* path)
{
    std::FILE* file = std::fopen(path, "rb");
    if (file == nullptr)
        return {};
    jpeg_decompress_struct info;
    jpeg_error_mgr errors;
    // The library's standard error manager ends the process on a fatal decoding error, so the
    // calls below need no result checks. It must be in place before jpeg_create_decompress, which
    // can already report one.
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
    jpeg_stdio_src(&info, file);
    jpeg_read_header(&info, TRUE);
    jpeg_start_decompress(&info);
    const std::size_t rowSamples =
        std::size_t{info.output_width} * static_cast<std::size_t>(info.output_components);
    std::vector<std::uint8_t> samples(rowSamples * info.output_height);
    while (info.output_scanline < info.output_height) {
        // jpeg_read_scanlines advances output_scanline, so the target is worked out anew each
        // time: at 79 RGB pixels a row, row 2 starts at sample 474.
        JSAMPROW row = samples.data() + info.output_scanline * rowSamples;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    std::fclose(file);
    return samples;
}
