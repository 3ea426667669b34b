// The banner's random choice: one generator, seeded once at start-up from the clock. Its values
// cover any list length, and the same entry may come up twice in a row.
#pragma once

#include <cstddef>
#include <optional>

// Seeds the generator with the current time in seconds, or with the seed a test fixed.
void SeedBannerRandom();

// The next value of the generator modulo count; count must not be 0.
std::size_t NextBannerIndex(std::size_t count);

// Test seam: the seed SeedBannerRandom uses from now on; no seed restores the clock.
void FixBannerSeed(std::optional<unsigned> seed);
