// Writing the benchmark pictures: gradients with noise for JPEG; for the run-length files,
// horizontal runs of palette colours and plasmas quantised to a small palette, one of them written
// by ImageMagick.
#include "benchpictures.h"

#include "tests/fixtures/bmpbuilder.h"
#include "tests/fixtures/bmpsamples.h"
#include "tests/fixtures/jpegedits.h"
#include "tests/fixtures/jpegwriter.h"
#include "tests/fixtures/rleencoder.h"
#include "tests/fixtures/tempdir.h"
#include "tests/fixtures/testpattern.h"

#include <QProcess>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace {

// Writes bytes as a file in folder; returns its path.
std::string WritePicture(const TempDir& folder, const std::string& name, const std::string& bytes)
{
    WriteFile(folder / name, bytes);
    return (folder / name).string();
}

std::string Jpeg(JpegColor color, int width, int height)
{
    return EncodeJpeg(color, width, height, GradientPattern(width, height, ComponentsOf(color)));
}

// A file of a few hundred bytes declaring a picture of width × height; libjpeg decodes the rows
// its data does not hold as blank.
std::string DeclaredJpeg(JpegColor color, int width, int height, const JpegEncoding& encoding)
{
    return WithDeclaredSize(
        EncodeJpeg(color, 16, 16, GradientPattern(16, 16, ComponentsOf(color)), encoding), width,
        height);
}

std::string Rle(int width, int height, std::uint16_t bitCount,
                const std::vector<std::uint8_t>& pixels)
{
    return BuildBmp(RunLengthBmp(width, height, bitCount,
                                 bitCount == 4 ? EncodeRle4(pixels, width, height)
                                               : EncodeRle8(pixels, width, height)));
}

// ImageMagick's own plasma of size × size pixels, stretched to 2000 × 2000 like a photograph,
// reduced to 32 colours without dithering and written with its RLE8 encoder: the smaller the
// plasma, the longer the runs. The seed makes every run's file the same. Returns the file's path,
// or an empty path when convert is missing or fails.
std::string ImageMagickRle8(const TempDir& folder, const std::string& name, int size)
{
    const std::string path = (folder / name).string();
    const QString plasma = QStringLiteral("%1x%1").arg(size);
    const QStringList arguments{
        "-size",   plasma,       "-seed",     "7",       "plasma:fractal",
        "-resize", "2000x2000!", "+dither",   "-colors", "32",
        "-type",   "palette",    "-compress", "RLE",     "BMP3:" + QString::fromLocal8Bit(path)};
    return QProcess::execute("convert", arguments) == 0 ? path : std::string();
}

} // namespace

const BenchPictures& Pictures()
{
    static const TempDir folder;
    static const BenchPictures pictures{
        WritePicture(folder, "colour79x550.jpg", Jpeg(JpegColor::Rgb, 79, 550)),
        WritePicture(folder, "grey79x550.jpg", Jpeg(JpegColor::Grey, 79, 550)),
        WritePicture(folder, "colour1920x1080.jpg", Jpeg(JpegColor::Rgb, 1920, 1080)),
        WritePicture(folder, "colour4000x3000.jpg", Jpeg(JpegColor::Rgb, 4000, 3000)),
        WritePicture(folder, "small4096x2928.jpg", DeclaredJpeg(JpegColor::Rgb, 4096, 2928, {})),
        WritePicture(folder, "smallarithmetic4096x840.jpg",
                     DeclaredJpeg(JpegColor::Rgb, 4096, 840, {90, true, true, 0, 1, 1})),
        WritePicture(folder, "rgb4000x3000.bmp", BuildBmp(PlainBmp(4000, 3000, 24))),
        WritePicture(folder, "rle8_2000x2000.bmp", Rle(2000, 2000, 8, RunPattern(2000, 2000, 256))),
        WritePicture(folder, "rle4_2000x2000.bmp", Rle(2000, 2000, 4, RunPattern(2000, 2000, 16))),
        WritePicture(folder, "rle8short_2000x2000.bmp",
                     Rle(2000, 2000, 8, PlasmaPattern(2000, 2000, 32))),
        WritePicture(folder, "rle4short_2000x2000.bmp",
                     Rle(2000, 2000, 4, PlasmaPattern(2000, 2000, 12))),
        ImageMagickRle8(folder, "imagemagick_rle8_2000x2000.bmp", 525),
        ImageMagickRle8(folder, "imagemagick_rle8long_2000x2000.bmp", 120),
    };
    return pictures;
}
