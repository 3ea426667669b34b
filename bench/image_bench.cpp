// The picture paths beside their references, measured in the same run on the same files: the
// JPEG loader against a bare libjpeg loop and Qt's reader, the BMP reader against a minimal
// reader of our own and Qt's reader, and DrawDIB against drawing a prepared QImage (and, to read
// that figure by, the same prepared image drawn mirrored).
#include "barejpeg.h"
#include "benchpictures.h"
#include "comparison.h"
#include "minimalbmp.h"

#include "banner/bannersize.h"
#include "image/dib.h"
#include "image/drawdib.h"
#include "image/jpegloader.h"

#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QString>

#include <cstdint>
#include <cstring>
#include <string>

namespace {

using PictureFile = const std::string BenchPictures::*;

// The file is a template argument because a registered benchmark is a plain function taking only
// the state: each picture gets its own instantiation. The first call of Pictures() writes all the
// files, and it stands before the loop so that this work is not timed.
template <PictureFile file>
void LoadJpegDib(benchmark::State& state)
{
    const char* path = (Pictures().*file).c_str();
    for (auto _ : state) {
        HGLOBAL block = load_JPEG_DIB(path);
        benchmark::DoNotOptimize(block);
        // The caller owns the block, so each pass frees it; the samples of a 4000 x 3000 colour
        // picture alone are 36,000,000 bytes. The release counts towards the time, as the vector's
        // does in BareLibjpeg.
        GlobalFree(block);
    }
}

// The returned vector is a temporary that dies at the end of the statement, so each pass allocates
// and frees its buffer just as LoadJpegDib does.
template <PictureFile file>
void BareLibjpeg(benchmark::State& state)
{
    const char* path = (Pictures().*file).c_str();
    for (auto _ : state)
        benchmark::DoNotOptimize(DecodeJpegBare(path).data());
}

// The reader is made anew in each pass, so opening the file and reading its header are part of the
// figure, as they are for the loaders it is compared with.
template <PictureFile file>
void QtImageReader(benchmark::State& state)
{
    const QString path = QString::fromLocal8Bit(Pictures().*file);
    for (auto _ : state) {
        QImageReader reader(path);
        const QImage image = reader.read();
        benchmark::DoNotOptimize(image.constBits());
    }
}

// The file's path, or null after marking the benchmark as skipped when it could not be made.
const char* BmpPath(benchmark::State& state, PictureFile file)
{
    // A reference into the static picture list, not a copy: the pointer returned below stays valid
    // after this function ends. The path is empty when ImageMagick's convert is missing or failed.
    const std::string& path = Pictures().*file;
    if (path.empty())
        state.SkipWithError("the benchmark file could not be made");
    return path.empty() ? nullptr : path.c_str();
}

template <PictureFile file>
void LoadBmp(benchmark::State& state)
{
    const char* path = BmpPath(state, file);
    if (path == nullptr)
        return;
    for (auto _ : state) {
        // A new object for each pass, so no pass starts with the picture of the one before, and
        // construction and destruction are timed along with the load. Load reports success as 0.
        _TDIB dib(nullptr);
        if (dib.Load(path) != 0)
            state.SkipWithError("the benchmark file did not load");
        benchmark::DoNotOptimize(dib.m_bits);
    }
}

// The colour table and pixels of both readers' blocks are the same.
bool ReadersAgree(const char* path)
{
    _TDIB dib(nullptr);
    const MinimalDib minimal = ReadBmpMinimal(path);
    // The sizes must match before the bytes are compared: memcmp below takes its length from the
    // minimal block alone and would otherwise read past the end of a shorter one.
    if (dib.Load(path) != 0 || minimal.size != dib.m_blockSize)
        return false;
    const auto* start = reinterpret_cast<const std::uint8_t*>(dib.m_info);
    // Both blocks start with a BITMAPINFOHEADER of 40 bytes. It is left out of the comparison, so
    // a difference in header fields alone does not count as a different picture.
    const std::size_t header = sizeof(BITMAPINFOHEADER);
    return std::memcmp(start + header, minimal.block.get() + header, minimal.size - header) == 0;
}

template <PictureFile file>
void MinimalBmpReader(benchmark::State& state)
{
    const char* path = BmpPath(state, file);
    if (path == nullptr)
        return;
    // Checked once, outside the timed loop: a ratio means something only if both readers produce
    // the same picture. On a mismatch the benchmark is skipped and has no time, so the reporter
    // prints no ratio for it.
    if (!ReadersAgree(path)) {
        state.SkipWithError("the minimal reader's picture differs from _TDIB::Load's");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadBmpMinimal(path).block);
}

// The banner's paint: a 79 × 550 picture from the JPEG loader into a 79 × 550 surface.
template <PictureFile file>
void DrawBanner(benchmark::State& state)
{
    // Decoded once and held for the whole benchmark, so the loop times the drawing alone. The
    // object takes over the block, so there is no GlobalFree here.
    const _TDIB dib(load_JPEG_DIB((Pictures().*file).c_str()));
    // Premultiplied ARGB is a format Qt's raster engine draws to directly; DrawPreparedImage uses
    // the same surface, so the target does not affect the ratio.
    QImage surface(kBannerClientWidth, kBannerClientHeight, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&surface);
    const QRect dest(0, 0, kBannerClientWidth, kBannerClientHeight);
    const QRect src(0, 0, dib.m_width, dib.m_height);
    for (auto _ : state)
        DrawDIB(&painter, &dest, &src, &dib, SRCCOPY);
}

// The same picture as a top-down QImage of the block's format, made once beforehand; drawn
// upright, or mirrored top to bottom as DrawDIB has to draw the block's bottom-up rows.
template <PictureFile file, bool mirrored>
void DrawPreparedImage(benchmark::State& state)
{
    QImageReader reader(QString::fromLocal8Bit(Pictures().*file));
    const QImage decoded = reader.read();
    // Indexed8 corresponds to an 8-bit block with a colour table, BGR888 to a 24-bit block with
    // its bytes in the order blue, green, red. Converting here keeps the cost of the conversion
    // out of the loop.
    const QImage image = decoded.convertToFormat(decoded.isGrayscale() ? QImage::Format_Indexed8
                                                                       : QImage::Format_BGR888);
    QImage surface(kBannerClientWidth, kBannerClientHeight, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&surface);
    if (mirrored) {
        // The later call acts on the coordinates first: y becomes -y, then kBannerClientHeight -
        // y. With a height of 550 the top edge 0 lands on 550 and the bottom edge 550 on 0. In the
        // opposite order y would become -(y + 550), and the picture would lie wholly above the
        // surface.
        painter.translate(0, kBannerClientHeight);
        painter.scale(1, -1);
    }
    // One rectangle serves as target and source, so the picture is drawn without scaling.
    const QRect rect(0, 0, kBannerClientWidth, kBannerClientHeight);
    for (auto _ : state)
        painter.drawImage(rect, image, rect);
}

// Measured names must be unique: the reporter looks times up by name, and two benchmarks of one
// name would overwrite each other. That is why a loader measured again against Qt gets a name of
// its own.
[[maybe_unused]] const bool kRegistered = [] {
    using P = BenchPictures;
    const char* bare = "bare libjpeg scanline loop";
    RegisterComparison("load_JPEG_DIB 79x550 colour", LoadJpegDib<&P::jpegColour79x550>, bare,
                       BareLibjpeg<&P::jpegColour79x550>);
    RegisterComparison("load_JPEG_DIB 79x550 grey", LoadJpegDib<&P::jpegGrey79x550>, bare,
                       BareLibjpeg<&P::jpegGrey79x550>);
    RegisterComparison("load_JPEG_DIB 1920x1080 colour", LoadJpegDib<&P::jpegColour1920x1080>, bare,
                       BareLibjpeg<&P::jpegColour1920x1080>);
    // Unit applies to the returned, measured benchmark only; its reference keeps the default unit.
    // The ratio is not affected, as the reporter converts both times to nanoseconds.
    RegisterComparison("load_JPEG_DIB 4000x3000 colour", LoadJpegDib<&P::jpegColour4000x3000>, bare,
                       BareLibjpeg<&P::jpegColour4000x3000>)
        ->Unit(benchmark::kMillisecond);
    // No file of at most 64 KB may cost more than the 4000 x 3000 photo.
    const char* photo = "load_JPEG_DIB 4000x3000 colour photo";
    // Here the reference is the same loader on another file, so the ratio compares the cost of two
    // files: above 1 the small file costs more than the photo. The declared 4096 x 2928 are
    // 11,993,088 pixels, just under the photo's 12,000,000.
    RegisterComparison("load_JPEG_DIB small file at the work budget (4096x2928, 4:2:0)",
                       LoadJpegDib<&P::jpegSmallAtTheWorkBudget>, photo,
                       LoadJpegDib<&P::jpegColour4000x3000>)
        ->Unit(benchmark::kMillisecond);
    RegisterComparison("load_JPEG_DIB small arithmetic progressive file (4096x840)",
                       LoadJpegDib<&P::jpegSmallArithmeticProgressive>, photo,
                       LoadJpegDib<&P::jpegColour4000x3000>)
        ->Unit(benchmark::kMillisecond);
    RegisterComparison("load_JPEG_DIB 79x550 colour, against Qt", LoadJpegDib<&P::jpegColour79x550>,
                       "QImageReader", QtImageReader<&P::jpegColour79x550>);

    const char* minimal = "minimal safe 16 KiB reader";
    RegisterComparison("_TDIB::Load 4000x3000 24-bit", LoadBmp<&P::bmp24Bit4000x3000>, minimal,
                       MinimalBmpReader<&P::bmp24Bit4000x3000>)
        ->Unit(benchmark::kMillisecond);
    RegisterComparison("_TDIB::Load 2000x2000 RLE8 long runs", LoadBmp<&P::bmpRle8_2000x2000>,
                       minimal, MinimalBmpReader<&P::bmpRle8_2000x2000>)
        ->Unit(benchmark::kMillisecond);
    RegisterComparison("_TDIB::Load 2000x2000 RLE4 long runs", LoadBmp<&P::bmpRle4_2000x2000>,
                       minimal, MinimalBmpReader<&P::bmpRle4_2000x2000>)
        ->Unit(benchmark::kMillisecond);
    RegisterComparison("_TDIB::Load 2000x2000 RLE8 short runs (32 colours)",
                       LoadBmp<&P::bmpRle8Short2000x2000>, minimal,
                       MinimalBmpReader<&P::bmpRle8Short2000x2000>)
        ->Unit(benchmark::kMillisecond);
    RegisterComparison("_TDIB::Load 2000x2000 RLE4 short runs (12 colours)",
                       LoadBmp<&P::bmpRle4Short2000x2000>, minimal,
                       MinimalBmpReader<&P::bmpRle4Short2000x2000>)
        ->Unit(benchmark::kMillisecond);
    // If the file could not be made, this benchmark and its reference both skip themselves, and
    // the ratio line is left out while the other comparisons still appear.
    RegisterComparison("_TDIB::Load 2000x2000 RLE8 short runs (ImageMagick)",
                       LoadBmp<&P::bmpRle8ImageMagick2000x2000>, minimal,
                       MinimalBmpReader<&P::bmpRle8ImageMagick2000x2000>)
        ->Unit(benchmark::kMillisecond);
    RegisterComparison("_TDIB::Load 2000x2000 RLE8 long runs (ImageMagick)",
                       LoadBmp<&P::bmpRle8ImageMagickLong2000x2000>, minimal,
                       MinimalBmpReader<&P::bmpRle8ImageMagickLong2000x2000>)
        ->Unit(benchmark::kMillisecond);
    RegisterComparison("_TDIB::Load 4000x3000 24-bit, against Qt", LoadBmp<&P::bmp24Bit4000x3000>,
                       "QImageReader", QtImageReader<&P::bmp24Bit4000x3000>)
        ->Unit(benchmark::kMillisecond);
    RegisterComparison("_TDIB::Load 2000x2000 RLE8, against Qt", LoadBmp<&P::bmpRle8_2000x2000>,
                       "QImageReader", QtImageReader<&P::bmpRle8_2000x2000>)
        ->Unit(benchmark::kMillisecond);
    RegisterComparison("_TDIB::Load 2000x2000 RLE4, against Qt", LoadBmp<&P::bmpRle4_2000x2000>,
                       "QImageReader", QtImageReader<&P::bmpRle4_2000x2000>)
        ->Unit(benchmark::kMillisecond);

    const char* prepared = "drawImage of a prepared QImage";
    RegisterComparison("DrawDIB 79x550 8-bit", DrawBanner<&P::jpegGrey79x550>, prepared,
                       DrawPreparedImage<&P::jpegGrey79x550, false>);
    RegisterComparison("DrawDIB 79x550 24-bit", DrawBanner<&P::jpegColour79x550>, prepared,
                       DrawPreparedImage<&P::jpegColour79x550, false>);
    // What the mirroring alone costs in Qt's raster engine, for reading the two lines above.
    RegisterComparison("drawImage mirrored 79x550 8-bit",
                       DrawPreparedImage<&P::jpegGrey79x550, true>, prepared,
                       DrawPreparedImage<&P::jpegGrey79x550, false>);
    // An example of reading the figures: if DrawDIB shows 1.5 and the mirrored drawing 1.2, then
    // 1.5 / 1.2 = 1.25 is what remains for DrawDIB beyond the mirroring.
    RegisterComparison("drawImage mirrored 79x550 24-bit",
                       DrawPreparedImage<&P::jpegColour79x550, true>, prepared,
                       DrawPreparedImage<&P::jpegColour79x550, false>);
    return true;
}();

} // namespace
