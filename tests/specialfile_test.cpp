// Every reader of a file, handed a FIFO or a link to an endless device in place of its file,
// comes back at once with the outcome of a file that cannot be read.
#include "specialfiles.h"

#include "app/briskodlg.h"
#include "banner/bannerlist.h"
#include "image/dib.h"
#include "image/jpegloader.h"
#include "platform/cfile.h"
#include "platform/globalmemory.h"
#include "platform/privateprofile.h"
#include "tests/fixtures/programdir.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <tuple>

namespace {

// A reader given the path of its file; true when it read nothing, as from an unreadable file.
struct Reader
{
    const char* name;
    const char* fileName;
    std::function<bool(const std::filesystem::path&)> readsNothing;
};

[[maybe_unused]] void PrintTo(const Reader& reader, std::ostream* out)
{
    *out << reader.name;
}

const Reader kReaders[] = {
    {"FileStream", "f.bin",
     [](const std::filesystem::path& path) {
         CFile file;
         return !file.Open(path.c_str(), CFile::modeRead);
     }},
    {"BitmapLoad", "b.bmp",
     [](const std::filesystem::path& path) { return _TDIB(nullptr).Load(path.c_str()) == 8; }},
    {"JpegLoader", "p.jpg",
     [](const std::filesystem::path& path) {
         HGLOBAL block = load_JPEG_DIB(path.c_str());
         GlobalFree(block);
         return block == nullptr;
     }},
    {"Profile", "dornavel.INI",
     [](const std::filesystem::path& path) {
         return PrivateProfile(path).GetString("MAIN", "INPUT", "leer") == "leer";
     }},
    {"BannerList", "banner1.txt",
     [](const std::filesystem::path&) {
         g_bannerList.clear();
         CBriskoDlg dialog;
         LoadBannerList(dialog);
         return g_bannerList.empty();
     }},
};

class SpecialFileInPlace : public testing::TestWithParam<std::tuple<Reader, SpecialFile>>
{};

TEST_P(SpecialFileInPlace, ReaderComesBackAtOnceWithNothing)
{
    const auto& [reader, kind] = GetParam();
    ProgramDir dir;
    const std::filesystem::path path = dir / reader.fileName;
    MakeSpecialFile(path, kind);
    FifoWatchdog watchdog(path);
    EXPECT_TRUE(reader.readsNothing(path));
    EXPECT_FALSE(watchdog.HadToFreeAReader()) << "the reader waited on the FIFO";
}

INSTANTIATE_TEST_SUITE_P(Readers, SpecialFileInPlace,
                         testing::Combine(testing::ValuesIn(kReaders),
                                          testing::Values(SpecialFile::fifo, SpecialFile::device)),
                         [](const auto& row) {
                             return std::string(std::get<0>(row.param).name) +
                                    NameOf(std::get<1>(row.param));
                         });

} // namespace
