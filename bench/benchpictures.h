// The picture files the image benchmarks read, written once per run into a temporary folder by
// our own writers (one by ImageMagick) and removed when the program ends.
#pragma once

#include <string>

struct BenchPictures
{
    std::string jpegColour79x550;
    std::string jpegGrey79x550;
    std::string jpegColour1920x1080;
    std::string jpegColour4000x3000;
    // Small files that cost as much decoding as the work budget lets them: the slowest found.
    std::string jpegSmallAtTheWorkBudget;
    std::string jpegSmallArithmeticProgressive;
    std::string bmp24Bit4000x3000;
    // Run-length files with runs of 1 to 40 pixels (long runs) and of a few pixels (short runs).
    std::string bmpRle8_2000x2000;
    std::string bmpRle4_2000x2000;
    std::string bmpRle8Short2000x2000;
    std::string bmpRle4Short2000x2000;
    // ImageMagick's RLE8 encoding of plasmas reduced to 32 colours without dithering: only
    // encoded runs, about 15 and about 45 pixels long. Empty when ImageMagick's convert did not
    // make them.
    std::string bmpRle8ImageMagick2000x2000;
    std::string bmpRle8ImageMagickLong2000x2000;
};

const BenchPictures& Pictures();
