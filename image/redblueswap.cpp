// The byte-by-byte swap, and on x86 processors with SSSE3 one that turns 16 pixels with three
// loads, seven shuffles and three stores, and the rest of a row mostly four pixels at a time: the
// swap is the one pass the loader adds to the decoder's own work, and a byte loop costs more than
// a tenth of the decoding time.
#include "redblueswap.h"

#if defined(__x86_64__) || defined(__i386__)
#include <tmmintrin.h>
#define DORNAVEL_X86 1
#endif

namespace {

void SwapByBytes(BYTE* row, std::size_t pixels)
{
    for (; pixels > 0; --pixels, row += 3) {
        const BYTE red = row[0];
        row[0] = row[2];
        row[2] = red;
    }
}

#ifdef DORNAVEL_X86
constexpr int kBlockBytes = 48; // 16 pixels, three 16-byte vectors
constexpr int kVectors = 3;

// masks[out][in]: the bytes of input vector in that output vector out takes, at their output
// places; -128 (high bit set) makes a shuffle write 0 there, so the pieces can be or-ed.
struct ShuffleMasks
{
    alignas(16) signed char masks[kVectors][kVectors][16];
};

constexpr ShuffleMasks MakeShuffleMasks()
{
    ShuffleMasks table{};
    for (int out = 0; out < kBlockBytes; ++out) {
        const int source = out / 3 * 3 + 2 - out % 3; // the same pixel, channels reversed
        for (int in = 0; in < kVectors; ++in)
            table.masks[out / 16][in][out % 16] =
                static_cast<signed char>(source / 16 == in ? source % 16 : -128);
    }
    return table;
}

constexpr ShuffleMasks kShuffles = MakeShuffleMasks();

__attribute__((target("ssse3"))) __m128i Piece(__m128i in, int outVector, int inVector)
{
    const auto* mask = reinterpret_cast<const __m128i*>(kShuffles.masks[outVector][inVector]);
    return _mm_shuffle_epi8(in, _mm_load_si128(mask));
}

// Four pixels in the first 12 of 16 bytes; the other 4 stay as they are.
__attribute__((target("ssse3"))) __m128i FourPixels(__m128i in)
{
    return _mm_shuffle_epi8(in,
                            _mm_setr_epi8(2, 1, 0, 5, 4, 3, 8, 7, 6, 11, 10, 9, 12, 13, 14, 15));
}

// Blocks of 16 pixels, an output vector taking bytes only from the input vectors beside it; then
// steps of four pixels, each loading the next 16 bytes before it stores its own, so that no load
// waits for an overlapping store (the loads stop 28 bytes and the stores 16 bytes before the
// row's end); then single pixels.
__attribute__((target("ssse3"))) void SwapByShuffles(BYTE* row, std::size_t pixels)
{
    for (; pixels >= 16; pixels -= 16, row += kBlockBytes) {
        auto* vectors = reinterpret_cast<__m128i*>(row);
        const __m128i a = _mm_loadu_si128(vectors);
        const __m128i b = _mm_loadu_si128(vectors + 1);
        const __m128i c = _mm_loadu_si128(vectors + 2);
        _mm_storeu_si128(vectors, _mm_or_si128(Piece(a, 0, 0), Piece(b, 0, 1)));
        _mm_storeu_si128(vectors + 1, _mm_or_si128(_mm_or_si128(Piece(a, 1, 0), Piece(b, 1, 1)),
                                                   Piece(c, 1, 2)));
        _mm_storeu_si128(vectors + 2, _mm_or_si128(Piece(b, 2, 1), Piece(c, 2, 2)));
    }
    if (pixels >= 6) {
        __m128i current = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row));
        for (; pixels >= 10; pixels -= 4, row += 12) {
            const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + 12));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(row), FourPixels(current));
            current = next;
        }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(row), FourPixels(current));
        pixels -= 4;
        row += 12;
    }
    SwapByBytes(row, pixels);
}
#endif

} // namespace

void SwapRedAndBlue(BYTE* row, std::size_t pixels)
{
#ifdef DORNAVEL_X86
    static const bool hasShuffles = __builtin_cpu_supports("ssse3");
    if (hasShuffles) {
        SwapByShuffles(row, pixels);
        return;
    }
#endif
    SwapByBytes(row, pixels);
}
