// The JPEG loader on libjpeg's decompression interface. Every library error, and every refusal
// of the loader's own limits, leaves through the error manager's jump back to one recovery point;
// the functions the jump crosses hold no object with a destructor.
#include "jpegloader.h"

#include "dibsizes.h"
#include "picturelimit.h"
#include "redblueswap.h"

#include "platform/dibstructs.h"
#include "platform/regularfile.h"

#include <algorithm>
#include <climits>
#include <csetjmp>
#include <cstdio>
#include <optional>
#include <sys/stat.h>

#include <jpeglib.h>

namespace {

constexpr LONG kPelsPerMeter = 2953; // 75 dots per inch
constexpr int kGreyLevels = 256;

// The loader's own messages, numbered after the library's.
enum LoaderMessage
{
    kPictureTooLarge = 1000,
    kTooManyScans,
    kTooMuchWork,
};
const char* const kLoaderMessages[] = {
    "Picture of %d x %d pixels exceeds the limit of %d pixels",
    "Progressive picture has more than %d scans",
    "Scan %d would take the decoding beyond the %d units of work its file allows",
};
constexpr std::uint64_t kPixelLimitWithoutFuzzing = std::uint64_t{1} << 25;
constexpr std::uint64_t kLargestFileCounted = std::uint64_t{1} << 32;

// The library's standard error manager immediately followed by the recovery point.
struct ErrorManager
{
    jpeg_error_mgr manager;
    std::jmp_buf recovery;
};

// The library's progress manager immediately followed by the work counted so far.
struct WorkMeter
{
    jpeg_progress_mgr manager;
    std::uint64_t budget;
    std::uint64_t spent;
    int countedScans;
};

struct BlockForm
{
    int bitCount;
    int colorCount;
};

// Where the pixel rows of a prepared block lie: the first is the bottom row of the picture.
struct BlockRows
{
    BYTE* first;
    std::size_t stride;
};

void ExitToRecovery(j_common_ptr info)
{
    (*info->err->output_message)(info);
    std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->recovery, 1);
}

// Reports one of the loader's messages the way the library reports its errors; does not return.
void RaiseError(j_common_ptr info, int code, int first, int second = 0, int third = 0)
{
    info->err->msg_code = code;
    info->err->msg_parm.i[0] = first;
    info->err->msg_parm.i[1] = second;
    info->err->msg_parm.i[2] = third;
    (*info->err->error_exit)(info);
}

std::uint64_t BlocksOf(const jpeg_component_info& component)
{
    return std::uint64_t{component.width_in_blocks} * component.height_in_blocks;
}

void Spend(j_decompress_ptr info, std::uint64_t units)
{
    auto* meter = reinterpret_cast<WorkMeter*>(info->progress);
    meter->spent += units;
    if (meter->spent > meter->budget)
        RaiseError(reinterpret_cast<j_common_ptr>(info), kTooMuchWork, info->input_scan_number,
                   static_cast<int>(std::min<std::uint64_t>(meter->budget, INT_MAX)));
}

// Counts the work of the scan whose header the library has read last, before its data is
// decoded; refuses it beyond the scan limit or the work budget.
void CountNewScan(j_decompress_ptr info)
{
    auto* meter = reinterpret_cast<WorkMeter*>(info->progress);
    if (info->input_scan_number <= meter->countedScans)
        return;
    meter->countedScans = info->input_scan_number;
    if (info->input_scan_number > kJpegScanLimit)
        RaiseError(reinterpret_cast<j_common_ptr>(info), kTooManyScans, kJpegScanLimit);
    std::uint64_t blocks = 0;
    for (int i = 0; i < info->comps_in_scan; ++i)
        blocks += BlocksOf(*info->cur_comp_info[i]);
    Spend(info, blocks);
}

// Progress hook: the library calls it between pieces of input, and so after each scan header
// before that scan's data.
void WatchScans(j_common_ptr info)
{
    CountNewScan(reinterpret_cast<j_decompress_ptr>(info));
}

// Every block of every component is converted once into the picture, whatever the scans.
void CountOutput(j_decompress_ptr info)
{
    std::uint64_t blocks = 0;
    for (int i = 0; i < info->num_components; ++i)
        blocks += BlocksOf(info->comp_info[i]);
    Spend(info, kOutputBlockWork * blocks);
}

// Before decompression starts: a progressive picture gets its whole coefficient buffer there.
void RefuseOversizedPicture(j_decompress_ptr info)
{
    if (!WithinPixelLimit(info->image_width, info->image_height))
        RaiseError(reinterpret_cast<j_common_ptr>(info), kPictureTooLarge,
                   static_cast<int>(info->image_width), static_cast<int>(info->image_height),
                   static_cast<int>(kPicturePixelLimit));
}

std::optional<BlockForm> FormFor(J_COLOR_SPACE space)
{
    switch (space) {
    case JCS_GRAYSCALE:
        return BlockForm{8, kGreyLevels};
    case JCS_RGB:
        return BlockForm{24, 0};
    default:
        return std::nullopt;
    }
}

// Allocates, locks and fills in the header (and grey ramp) of the block for the picture; returns
// its pixel rows, or none when no block is made. The handle goes to *block as soon as it exists,
// so that the recovery point can release it.
std::optional<BlockRows> PrepareBlock(const jpeg_decompress_struct& info, const BlockForm& form,
                                      HGLOBAL volatile* block)
{
    const auto sizes = ComputeDibSizes(form.bitCount, info.output_width, info.output_height,
                                       form.colorCount, false);
    if (!sizes)
        return std::nullopt;
    HGLOBAL handle = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizes->blockSize);
    if (handle == nullptr)
        return std::nullopt;
    auto* start = static_cast<BYTE*>(GlobalLock(handle));
    if (start == nullptr) {
        GlobalFree(handle);
        return std::nullopt;
    }
    *block = handle;
    auto* header = reinterpret_cast<BITMAPINFOHEADER*>(start);
    header->biSize = sizeof(BITMAPINFOHEADER);
    header->biWidth = static_cast<LONG>(info.output_width);
    header->biHeight = static_cast<LONG>(info.output_height);
    header->biPlanes = 1;
    header->biBitCount = static_cast<WORD>(form.bitCount);
    header->biCompression = BI_RGB;
    header->biSizeImage = sizes->imageSize;
    header->biXPelsPerMeter = kPelsPerMeter;
    header->biYPelsPerMeter = kPelsPerMeter;
    header->biClrUsed = static_cast<DWORD>(form.colorCount);
    header->biClrImportant = 0;
    auto* colors = reinterpret_cast<RGBQUAD*>(start + sizeof(BITMAPINFOHEADER));
    for (int i = 0; i < form.colorCount; ++i) {
        const auto level = static_cast<BYTE>(i);
        colors[i] = RGBQUAD{level, level, level, 0};
    }
    return BlockRows{start + sizes->blockSize - sizes->imageSize, sizes->rowBytes};
}

// Runs the library from the open file to the filled block, which it leaves in *block (null when
// none is made). Errors jump back to the caller's recovery point.
void DecodeInto(j_decompress_ptr info, std::FILE* file, HGLOBAL volatile* block)
{
    jpeg_stdio_src(info, file);
    jpeg_read_header(info, TRUE);
    RefuseOversizedPicture(info);
    // Before the library allocates for the picture and decodes the first scan.
    CountOutput(info);
    CountNewScan(info);
    jpeg_start_decompress(info);

    const auto form = FormFor(info->out_color_space);
    const auto rows = form ? PrepareBlock(*info, *form, block) : std::nullopt;
    JSAMPARRAY dropped = (*info->mem->alloc_sarray)(
        reinterpret_cast<j_common_ptr>(info), JPOOL_IMAGE,
        info->output_width * static_cast<JDIMENSION>(info->output_components), 1);
    JDIMENSION stored = 0;
    while (info->output_scanline < info->output_height) {
        if (!rows) {
            jpeg_read_scanlines(info, dropped, 1);
            continue;
        }
        // Decoded straight into its place in the block, where the row is still in the cache
        // for the swap; a pass through a row buffer would add some 7 % to the decoding time.
        JSAMPROW row = rows->first + (info->output_height - 1 - stored) * rows->stride;
        jpeg_read_scanlines(info, &row, 1);
        if (form->bitCount == 24)
            SwapRedAndBlue(row, info->output_width);
        ++stored;
    }
    jpeg_finish_decompress(info);
}

std::uint64_t FileBytes(std::FILE* file)
{
    struct stat status;
    return fstat(fileno(file), &status) == 0 ? static_cast<std::uint64_t>(status.st_size) : 0;
}

HGLOBAL Decode(std::FILE* file)
{
    jpeg_decompress_struct info;
    ErrorManager errors;
    WorkMeter meter{{}, JpegWorkBudget(FileBytes(file)), 0, 0};
    // Set after the recovery point and read after a jump back to it.
    HGLOBAL volatile block = nullptr;

    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = ExitToRecovery;
    errors.manager.addon_message_table = kLoaderMessages;
    errors.manager.first_addon_message = kPictureTooLarge;
    errors.manager.last_addon_message = kTooMuchWork;
    if (setjmp(errors.recovery)) {
        jpeg_destroy_decompress(&info);
        if (block != nullptr)
            GlobalFree(block);
        return nullptr;
    }
    jpeg_create_decompress(&info);
    meter.manager.progress_monitor = WatchScans;
    info.progress = &meter.manager;
    DecodeInto(&info, file, &block);
    jpeg_destroy_decompress(&info);
    if (block != nullptr)
        GlobalUnlock(block);
    return block;
}

} // namespace

std::uint64_t JpegWorkBudget(std::uint64_t fileBytes)
{
    const std::uint64_t bytes = std::min(fileBytes, kLargestFileCounted);
    return std::max(kPhotoWork, kWorkPerFileByte * bytes) * kPicturePixelLimit /
           kPixelLimitWithoutFuzzing;
}

HGLOBAL load_JPEG_DIB(const std::filesystem::path& path)
{
    std::FILE* file = OpenRegularFileForReading(path);
    if (file == nullptr) {
        std::fprintf(stderr, "can't open %s\n", path.u8string().c_str());
        return nullptr;
    }
    HGLOBAL block = Decode(file);
    std::fclose(file);
    return block;
}
