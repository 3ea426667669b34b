// A 32-bit Mersenne Twister: every index up to four thousand million entries can come up.
#include "bannerrandom.h"

#include <ctime>
#include <random>

namespace {

std::mt19937& Generator()
{
    static std::mt19937 generator;
    return generator;
}

std::optional<unsigned>& FixedSeed()
{
    static std::optional<unsigned> seed;
    return seed;
}

} // namespace

void SeedBannerRandom()
{
    Generator().seed(FixedSeed().value_or(static_cast<unsigned>(std::time(nullptr))));
}

std::size_t NextBannerIndex(std::size_t count)
{
    return Generator()() % count;
}

void FixBannerSeed(std::optional<unsigned> seed)
{
    FixedSeed() = seed;
}
