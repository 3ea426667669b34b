// Writes a JPEG picture of one grey level, which decodes to exactly that level: the end-to-end
// tests recognise such pictures on screen by their pixels. SIZE "banner" is the size of the
// banner's client area, which the banner shows a picture in without stretching it.
// Usage: greyjpeg OUTPUT WIDTHxHEIGHT|banner LEVEL
#include "tests/fixtures/jpegwriter.h"

#include "banner/bannersize.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>

int main(int argc, char* argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: greyjpeg OUTPUT WIDTHxHEIGHT|banner LEVEL\n");
        return 2;
    }
    int width = kBannerClientWidth;
    int height = kBannerClientHeight;
    if (std::strcmp(argv[2], "banner") != 0 && std::sscanf(argv[2], "%dx%d", &width, &height) != 2)
        width = 0;
    const int level = std::atoi(argv[3]);
    if (width <= 0 || height <= 0 || level < 0 || level > 255) {
        std::fprintf(stderr, "greyjpeg: bad size or level\n");
        return 2;
    }
    JpegEncoding encoding;
    encoding.quality = 100;
    const std::vector<std::uint8_t> samples(static_cast<std::size_t>(width) * height,
                                            static_cast<std::uint8_t>(level));
    std::ofstream out(argv[1], std::ios::binary);
    out << EncodeJpeg(JpegColor::Grey, width, height, samples, encoding);
    out.close();
    if (!out) {
        std::fprintf(stderr, "greyjpeg: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
