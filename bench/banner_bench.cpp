// The banner beside its references, measured in the same run: one rotation step of the dialog
// (choose, split, locate, decode the 79 x 550 sample picture, wrap, invalidate) against a bare
// load_JPEG_DIB of the same picture, and loading a 50 MB banner list against reading the same
// file into memory.
#include "comparison.h"

#include "app/briskodlg.h"
#include "banner/bannerlist.h"
#include "banner/bannerrandom.h"
#include "banner/bannertimer.h"
#include "image/jpegloader.h"
#include "platform/cfile.h"
#include "platform/profilelocation.h"
#include "tests/fixtures/programdir.h"

#include <filesystem>
#include <string>

namespace {

const std::string kSamplePicture = "banner_halvering.jpg";

// A program directory with the sample picture and a list of two entries naming it.
class RotationDir : public ProgramDir
{
public:
    RotationDir()
    {
        std::filesystem::copy_file(std::filesystem::path(DORNAVEL_BANNER_DIR) / kSamplePicture,
                                   *this / kSamplePicture);
        const std::string entry =
            "Halvering;" + kSamplePicture + ";http://www.halvering.example/;6000;x;Tipp;y\n";
        WriteFile(*this / "banner1.txt", entry + entry);
        OverrideProfileFilePath(*this / "dornavel.INI");
    }
    ~RotationDir() { OverrideProfileFilePath({}); }
};

void RotationStep(benchmark::State& state)
{
    const RotationDir dir;
    g_bannerList.clear();
    FixBannerSeed(1);
    CBriskoDlg dialog;
    dialog.Create();
    for (auto _ : state)
        dialog.SendTimer(kBannerTimerId);
    g_bannerList.clear();
    FixBannerSeed({});
}

void BareJpegLoad(benchmark::State& state)
{
    const RotationDir dir;
    const std::string path = (dir / kSamplePicture).string();
    for (auto _ : state) {
        HGLOBAL block = load_JPEG_DIB(path.c_str());
        benchmark::DoNotOptimize(block);
        GlobalFree(block);
    }
}

constexpr std::size_t kListBytes = 50'000'000;

// A list of realistic entries, CR LF lines, with a heading and blank lines between groups.
class LargeListDir : public ProgramDir
{
public:
    LargeListDir()
    {
        std::string text = "Werbebanner\r\n\r\n";
        text.reserve(kListBytes + 200);
        for (int i = 0; text.size() < kListBytes; ++i) {
            text += "Firma " + std::to_string(i) + ";banner" + std::to_string(i % 50) +
                    ".jpg;http://www.firma" + std::to_string(i) + ".example/;5000;Notiz;Firma " +
                    std::to_string(i) + " – Tipp;-\r\n";
            if (i % 100 == 0)
                text += "\r\n";
        }
        WriteFile(*this / "banner1.txt", text);
    }
};

void LoadLargeList(benchmark::State& state)
{
    const LargeListDir dir;
    CBriskoDlg dialog;
    for (auto _ : state) {
        g_bannerList.clear();
        LoadBannerList(dialog);
    }
    state.counters["entries"] = static_cast<double>(g_bannerList.size());
    g_bannerList.clear();
}

void ReadLargeListIntoMemory(benchmark::State& state)
{
    const LargeListDir dir;
    const std::string path = (dir / "banner1.txt").string();
    for (auto _ : state) {
        CFile file;
        file.Open(path.c_str(), CFile::modeRead);
        std::string text(file.GetLength(), '\0');
        file.Read(text.data(), static_cast<UINT>(text.size()));
        benchmark::DoNotOptimize(text.data());
    }
}

[[maybe_unused]] const bool kRegistered = [] {
    RegisterComparison("banner rotation step 79x550", RotationStep,
                       "load_JPEG_DIB of the same picture", BareJpegLoad);
    RegisterComparison("LoadBannerList 50 MB", LoadLargeList, "reading the file into memory",
                       ReadLargeListIntoMemory)
        ->Unit(benchmark::kMillisecond);
    return true;
}();

} // namespace
