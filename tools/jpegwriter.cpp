// Encoding through libjpeg into memory.
#include "jpegwriter.h"

#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

int ComponentsOf(JpegColor color)
{
    switch (color) {
    case JpegColor::Grey:
        return 1;
    case JpegColor::Rgb:
        return 3;
    case JpegColor::Two:
        return 2;
    default:
        return 4;
    }
}

std::string EncodeJpeg(JpegColor color, int width, int height,
                       const std::vector<std::uint8_t>& samples, const JpegEncoding& encoding)
{
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    // The standard handler prints a fatal error and exits the process, so the calls below have no
    // error path.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // As buffer is null, the library allocates the memory itself and may replace it as the output
    // grows; it belongs to this function, which frees it.
    jpeg_mem_dest(&info, &buffer, &size);

    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = ComponentsOf(color);
    info.in_color_space = color == JpegColor::Grey  ? JCS_GRAYSCALE
                          : color == JpegColor::Rgb ? JCS_RGB
                          : color == JpegColor::Two ? JCS_UNKNOWN
                                                    : JCS_CMYK;
    // Reads the input colour space and component count, so it comes after them, and it resets the
    // settings changed below, so it comes before those.
    jpeg_set_defaults(&info);
    if (color == JpegColor::Ycck)
        jpeg_set_colorspace(&info, JCS_YCCK);
    jpeg_set_quality(&info, encoding.quality, TRUE);
    if (encoding.progressive)
        jpeg_simple_progression(&info);
    info.arith_code = encoding.arithmetic ? TRUE : FALSE;
    info.restart_interval = static_cast<unsigned>(encoding.restartInterval);
    // Only the horizontal factor is tested: whoever sets it must set the vertical one too.
    if (encoding.lumaSamplingH != 0) {
        info.comp_info[0].h_samp_factor = encoding.lumaSamplingH;
        info.comp_info[0].v_samp_factor = encoding.lumaSamplingV;
    }
    jpeg_start_compress(&info, TRUE);
    const std::size_t rowSamples =
        static_cast<std::size_t>(width) * static_cast<std::size_t>(info.input_components);
    while (info.next_scanline < info.image_height) {
        // The library takes a non-const pointer but only reads the row. The vector must hold width
        // × height × components bytes; nothing here checks that.
        auto* row = const_cast<JSAMPLE*>(samples.data() + info.next_scanline * rowSamples);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // The buffer pointer and size are final only after jpeg_finish_compress.
    std::string bytes(reinterpret_cast<const char*>(buffer), size);
    std::free(buffer);
    return bytes;
}
