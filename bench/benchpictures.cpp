// Writing the benchmark pictures: gradients with noise for JPEG, horizontal runs of palette
// colours for the run-length files.
#include "benchpictures.h"

#include "bmpbuilder.h"
#include "bmpsamples.h"
#include "jpegwriter.h"
#include "rleencoder.h"
#include "testpattern.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

class PictureFolder
{
public:
    PictureFolder()
    {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "dornavel-bench-XXXXXX").string();
        m_path = mkdtemp(pattern.data());
    }
    ~PictureFolder()
    {
        std::error_code error;
        std::filesystem::remove_all(m_path, error);
    }
    PictureFolder(const PictureFolder&) = delete;
    PictureFolder& operator=(const PictureFolder&) = delete;

    std::string Write(const std::string& name, const std::string& bytes) const
    {
        const std::filesystem::path path = m_path / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }

private:
    std::filesystem::path m_path;
};

std::string Jpeg(JpegColor color, int width, int height)
{
    return EncodeJpeg(color, width, height, GradientPattern(width, height, ComponentsOf(color)));
}

std::string Rle(int width, int height, std::uint16_t bitCount)
{
    const auto pixels = RunPattern(width, height, 1 << bitCount);
    return BuildBmp(RunLengthBmp(width, height, bitCount,
                                 bitCount == 4 ? EncodeRle4(pixels, width, height)
                                               : EncodeRle8(pixels, width, height)));
}

} // namespace

const BenchPictures& Pictures()
{
    static const PictureFolder folder;
    static const BenchPictures pictures{
        folder.Write("colour79x550.jpg", Jpeg(JpegColor::Rgb, 79, 550)),
        folder.Write("grey79x550.jpg", Jpeg(JpegColor::Grey, 79, 550)),
        folder.Write("colour1920x1080.jpg", Jpeg(JpegColor::Rgb, 1920, 1080)),
        folder.Write("colour4000x3000.jpg", Jpeg(JpegColor::Rgb, 4000, 3000)),
        folder.Write("rgb4000x3000.bmp", BuildBmp(PlainBmp(4000, 3000, 24))),
        folder.Write("rle8_2000x2000.bmp", Rle(2000, 2000, 8)),
        folder.Write("rle4_2000x2000.bmp", Rle(2000, 2000, 4)),
    };
    return pictures;
}
