// The byte-by-byte copy, and on x86 processors with SSSE3 a shuffle that moves four pixels per
// instruction: the copy is the one pass the loader adds to the decoder's own work, and a byte
// loop would cost it a tenth of the decoding time.
#include "rgbtobgr.h"

#if defined(__x86_64__) || defined(__i386__)
#include <tmmintrin.h>
#define DORNAVEL_X86 1
#endif

namespace {

void CopyByBytes(const BYTE* rgb, BYTE* bgr, std::size_t pixels)
{
    for (; pixels > 0; --pixels, rgb += 3, bgr += 3) {
        bgr[0] = rgb[2];
        bgr[1] = rgb[1];
        bgr[2] = rgb[0];
    }
}

#ifdef DORNAVEL_X86
// Each step loads and stores 16 bytes but finishes only the first 12 (four pixels); the next
// step rewrites the other 4. Stopping while 6 pixels remain keeps every load and store inside
// the rows.
__attribute__((target("ssse3"))) void CopyByShuffles(const BYTE* rgb, BYTE* bgr, std::size_t pixels)
{
    const __m128i order = _mm_setr_epi8(2, 1, 0, 5, 4, 3, 8, 7, 6, 11, 10, 9, 12, 13, 14, 15);
    for (; pixels >= 6; pixels -= 4, rgb += 12, bgr += 12) {
        const __m128i source = _mm_loadu_si128(reinterpret_cast<const __m128i*>(rgb));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(bgr), _mm_shuffle_epi8(source, order));
    }
    CopyByBytes(rgb, bgr, pixels);
}
#endif

} // namespace

void CopyRgbAsBgr(const BYTE* rgb, BYTE* bgr, std::size_t pixels)
{
#ifdef DORNAVEL_X86
    static const bool hasShuffles = __builtin_cpu_supports("ssse3");
    if (hasShuffles) {
        CopyByShuffles(rgb, bgr, pixels);
        return;
    }
#endif
    CopyByBytes(rgb, bgr, pixels);
}
