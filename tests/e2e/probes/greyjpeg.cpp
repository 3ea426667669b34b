// Writes a JPEG picture of one grey level, which decodes to exactly that level: the end-to-end
// tests recognise such pictures on screen by their pixels.
// Usage: greyjpeg OUTPUT WIDTH HEIGHT LEVEL
#include "tests/fixtures/jpegwriter.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

int main(int argc, char* argv[])
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: greyjpeg OUTPUT WIDTH HEIGHT LEVEL\n");
        return 2;
    }
    const int width = std::atoi(argv[2]);
    const int height = std::atoi(argv[3]);
    const int level = std::atoi(argv[4]);
    if (width <= 0 || height <= 0 || level < 0 || level > 255) {
        std::fprintf(stderr, "greyjpeg: bad size or level\n");
        return 2;
    }
    JpegEncoding encoding;
    encoding.quality = 100;
    const std::vector<std::uint8_t> samples(static_cast<std::size_t>(width) * height,
                                            static_cast<std::uint8_t>(level));
    std::ofstream(argv[1], std::ios::binary)
        << EncodeJpeg(JpegColor::Grey, width, height, samples, encoding);
    return 0;
}
