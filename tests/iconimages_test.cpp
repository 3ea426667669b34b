// Icon files read by the program's own code: the program icon as the toolkit's reader sees it,
// and damaged files, which lose the entries they cannot hold whole and nothing else.
#include "rowname.h"

#include "image/iconimages.h"
#include "image/littleendian.h"

#include <QFile>
#include <QImageReader>
#include <QString>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Checks IconImages in two ways: against the images Qt's own reader gets from the same icon file,
// and on copies of that file damaged at chosen bytes. ProgramIconFile supplies the intact bytes
// afresh to each test, and the damage functions edit them in place before they are parsed. The
// byte positions used follow the ICO layout: a 6-byte directory header, then one 16-byte record
// per image, then the image data.
QByteArray ProgramIconFile()
{
    QFile file(QStringLiteral(DORNAVEL_ICON_DIR "/128.ico"));
    // Not an ASSERT, which cannot be used in a function that returns a value; if the file does not
    // open, the caller gets an empty array.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

// Colours compared where a pixel shows; transparency everywhere.
bool SamePicture(const QImage& one, const QImage& other)
{
    // Checked first, because the loops use one's bounds to read pixels of other.
    if (one.size() != other.size())
        return false;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x) {
            const QRgb a = one.pixel(x, y);
            const QRgb b = other.pixel(x, y);
            if (qAlpha(a) != qAlpha(b) ||
                (qAlpha(a) != 0 &&
                 qRgb(qRed(a), qGreen(a), qBlue(a)) != qRgb(qRed(b), qGreen(b), qBlue(b))))
                return false;
        }
    }
    return true;
}

TEST(IconImages, ReadsTheProgramIconAsTheToolkitsReaderDoes)
{
    QImageReader reader(QStringLiteral(DORNAVEL_ICON_DIR "/128.ico"), "ico");
    std::vector<QImage> expected;
    // Ends on a null image or when there is no next one, whichever comes first.
    for (QImage image = reader.read(); !image.isNull(); image = reader.read()) {
        expected.push_back(image.convertToFormat(QImage::Format_ARGB32));
        if (!reader.jumpToNextImage())
            break;
    }
    // Without this count, two empty lists would pass the comparison below if the toolkit could not
    // read the file.
    ASSERT_EQ(expected.size(), 2u) << "the toolkit's reader sees both drawings";

    const std::vector<QImage> images = IconImages(ProgramIconFile());
    ASSERT_EQ(images.size(), expected.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(images[i].format(), QImage::Format_ARGB32);
        EXPECT_TRUE(SamePicture(images[i], expected[i]));
    }
    // The drawing is round: its corners are masked, its middle is not.
    const QImage& large = images[0];
    EXPECT_EQ(qAlpha(large.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(large.pixel(large.width() / 2, large.height() / 2)), 255);
}

struct DamagedIcon
{
    const char* name;
    // Edits the test's own copy of the file in place.
    std::function<void(QByteArray&)> damage;
    // How many of the file's two images must be left.
    std::size_t images;
};
PRINT_ROW_AS_NAME(DamagedIcon)

// The first entry's record and data in the program icon.
constexpr int kFirstRecord = 6;
// The data offset is the last field of a record, 12 bytes in: 6 + 12 = 18. The file must still
// hold that record.
int FirstEntryOffset(const QByteArray& file)
{
    return static_cast<int>(LoadLE32(reinterpret_cast<const std::uint8_t*>(file.constData()) + 18));
}

// Overwrites four bytes without a bounds check, so at + 4 must not pass the end of the file.
void SetLE32(QByteArray& file, int at, std::uint32_t value)
{
    StoreLE32(reinterpret_cast<std::uint8_t*>(file.data()) + at, value);
}

class DamagedIcons : public testing::TestWithParam<DamagedIcon>
{};

TEST_P(DamagedIcons, KeepOnlyTheEntriesTheyHoldWhole)
{
    QByteArray file = ProgramIconFile();
    GetParam().damage(file);
    const std::vector<QImage> images = IconImages(file);
    EXPECT_EQ(images.size(), GetParam().images);
    for (const QImage& image : images)
        EXPECT_FALSE(image.isNull());
}

// Truncating to 4 cuts the 6-byte header, and to 20 the first record, which ends at 22. A count of
// 255 would need 6 + 255 * 16 = 4086 bytes for the records alone. 0xFFFFFFF0 is close enough to
// 2^32 that offset plus size can wrap in 32 bits and look small. A size of 39 is one short of the
// 40-byte header. The last row loses its mask but keeps all its colour rows, so both images
// remain.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedIcons,
    testing::Values(
        DamagedIcon{"Intact", [](QByteArray&) {}, 2},
        DamagedIcon{"Empty", [](QByteArray& f) { f.clear(); }, 0},
        DamagedIcon{"CutInsideTheDirectory", [](QByteArray& f) { f.truncate(4); }, 0},
        DamagedIcon{"CutInsideTheRecords", [](QByteArray& f) { f.truncate(20); }, 0},
        DamagedIcon{"NotAnIcon", [](QByteArray& f) { f[2] = 2; }, 0},
        DamagedIcon{"MoreRecordsThanTheFileHolds", [](QByteArray& f) { f[4] = '\xFF'; }, 0},
        DamagedIcon{"LastEntryCutShort", [](QByteArray& f) { f.chop(1); }, 1},
        DamagedIcon{"EntryOffsetPastTheEnd",
                    [](QByteArray& f) { SetLE32(f, kFirstRecord + 12, 0xFFFFFFF0); }, 1},
        DamagedIcon{"EntrySizePastTheEnd",
                    [](QByteArray& f) { SetLE32(f, kFirstRecord + 8, 0xFFFFFFF0); }, 1},
        DamagedIcon{"EntryTooSmallForItsHeader",
                    [](QByteArray& f) { SetLE32(f, kFirstRecord + 8, 39); }, 1},
        DamagedIcon{"EntryOfOtherHeaderSize",
                    [](QByteArray& f) { SetLE32(f, FirstEntryOffset(f), 12); }, 1},
        DamagedIcon{"EntryCodedAsPng",
                    [](QByteArray& f) { f.replace(FirstEntryOffset(f), 4, "\x89PNG"); }, 1},
        DamagedIcon{"EntryWiderThanItsBytes",
                    [](QByteArray& f) { SetLE32(f, FirstEntryOffset(f) + 4, 0x7FFFFFFF); }, 1},
        DamagedIcon{"EntryWithoutMaskRows",
                    [](QByteArray& f) { SetLE32(f, kFirstRecord + 8, 40 + 64 + 32 * 16); }, 2}),
    RowName());

TEST(IconImages, EntryWithoutItsMaskIsOpaque)
{
    QByteArray file = ProgramIconFile();
    // The 32 x 32 entry: header, 16 colours, 32 rows of 16 bytes, then the mask.
    SetLE32(file, kFirstRecord + 8, 40 + 64 + 32 * 16);
    // The entry now claims 40 + 64 + 512 = 616 bytes, which ends exactly where the mask would
    // begin.
    const std::vector<QImage> images = IconImages(file);
    ASSERT_FALSE(images.empty());
    // The same corner is transparent in the intact icon, so its transparency comes from the mask
    // alone.
    EXPECT_EQ(qAlpha(images[0].pixel(0, 0)), 255);
}

} // namespace
