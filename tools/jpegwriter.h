// JPEG files written with libjpeg's own compressor, for tests, benchmarks and fuzz seeds.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

enum class JpegColor
{
    Grey, // one sample per pixel
    Rgb,  // red, green, blue
    Cmyk, // cyan, magenta, yellow, black, stored as CMYK
    Ycck, // the same four samples, stored as YCCK
    Two,  // two samples of no colour space
};

struct JpegEncoding
{
    int quality = 90;
    bool progressive = false;
    bool arithmetic = false; // arithmetic coding instead of Huffman coding
    int restartInterval = 0; // a restart marker after every so many MCUs; 0: none
    int lumaSamplingH = 0;   // sampling factors of the first component; 0: the library's
    int lumaSamplingV = 0;   // default (2 × 2 for colour)
};

// The file's bytes; samples holds width × height pixels, top row first.
std::string EncodeJpeg(JpegColor color, int width, int height,
                       const std::vector<std::uint8_t>& samples, const JpegEncoding& encoding = {});

int ComponentsOf(JpegColor color);
