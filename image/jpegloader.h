// Decoding a JPEG picture file into a new packed DIB block that a bitmap object can take over.
#pragma once

#include "platform/globalmemory.h"

#include <cstdint>
#include <filesystem>

// Common encoders write at most a few dozen scans; every further scan costs a pass over the
// picture's coefficients.
constexpr int kJpegScanLimit = 100;

// Decoding work is counted in blocks of 8 × 8 samples: one unit for each block a scan covers,
// kOutputBlockWork for each block converted into the picture. A file may cost the larger of what
// a 4000 × 3000 colour photo (4:2:0, one scan) costs and kWorkPerFileByte for each of its bytes,
// so that small files declaring large pictures or many scans are refused before the scan that
// would go beyond, while real pictures, whose files grow with their content, load.
constexpr std::uint64_t kOutputBlockWork = 4;
constexpr std::uint64_t kPhotoWork = (kOutputBlockWork + 1) * (4000 * 3000 / 64 * 3 / 2);
constexpr std::uint64_t kWorkPerFileByte = 16;

// The work a file of the given size may cost; fuzz builds lower it with the pixel limit.
std::uint64_t JpegWorkBudget(std::uint64_t fileBytes);

// The picture as a new block, owned by the caller: grey pictures as 8 bits per pixel with a grey
// ramp of 256 entries, colour pictures as 24-bit BGR, rows bottom-up. Null when no picture could
// be made: the file cannot be opened or the library (or a limit: picturelimit.h, the scan limit,
// the work budget) stops the decoding, each with one line on stderr; or the picture is neither
// grey nor RGB, which is decoded and dropped.
HGLOBAL load_JPEG_DIB(const std::filesystem::path& path);
