// Pattern generators on a fixed pseudo-random sequence.
#include "testpattern.h"

#include <algorithm>
#include <cmath>
#include <random>

// Each generator fills a vector row by row with one byte per sample or pixel. GradientPattern and
// RunPattern draw from minstd_rand, whose sequence the standard fixes, so equal arguments give
// equal bytes; PlasmaPattern is computed from the coordinates alone.
std::vector<std::uint8_t> GradientPattern(int width, int height, int components, std::uint32_t seed)
{
    std::minstd_rand random(seed);
    std::vector<std::uint8_t> samples;
    samples.reserve(static_cast<std::size_t>(width * height * components));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            for (int c = 0; c < components; ++c) {
                // The weights c + 1 and components - c add up to the divisor, which keeps the
                // result within 0 to 255. At x = y = 50 in a 100 × 100 picture of 3 components, c
                // = 0 gives (127 + 382) / 4 = 127.
                const int smooth = (x * (c + 1) * 255 / std::max(width, 1) +
                                    y * (components - c) * 255 / std::max(height, 1)) /
                                   (components + 1);
                // From -8 to 8, which can leave the byte range near the ends, hence the clamp.
                const int noise = static_cast<int>(random() % 17) - 8;
                samples.push_back(static_cast<std::uint8_t>(std::clamp(smooth + noise, 0, 255)));
            }
        }
    }
    return samples;
}

std::vector<std::uint8_t> RunPattern(int width, int height, int colors, std::uint32_t seed)
{
    std::minstd_rand random(seed);
    std::vector<std::uint8_t> pixels;
    pixels.reserve(static_cast<std::size_t>(width * height));
    for (int y = 0; y < height; ++y) {
        int x = 0;
        while (x < width) {
            // A run is 1 to 40 pixels, cut at the row's end; neighbours may draw the same colour
            // and merge. The length is drawn before the colour, and swapping them would change the
            // pattern.
            const int run = std::min(width - x, 1 + static_cast<int>(random() % 40u));
            const auto color = static_cast<std::uint8_t>(random() % static_cast<unsigned>(colors));
            pixels.insert(pixels.end(), static_cast<std::size_t>(run), color);
            x += run;
        }
    }
    return pixels;
}

std::vector<std::uint8_t> PlasmaPattern(int width, int height, int colors)
{
    std::vector<std::uint8_t> pixels;
    pixels.reserve(static_cast<std::size_t>(width * height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Four waves of about a hundred pixels each, summed into the range 0 to 1.
            const double wave = std::sin(x / 21.0) + std::sin(y / 16.0) + std::sin((x + y) / 29.0) +
                                std::sin(std::hypot(x - 700, y - 900) / 13.0);
            const double level = (wave + 4) / 8;
            // A level of exactly 1 would give colors itself, one past the last index: with 16
            // colours, 0.5 gives 8 and 1 is held at 15.
            pixels.push_back(
                static_cast<std::uint8_t>(std::min(colors - 1, static_cast<int>(level * colors))));
        }
    }
    return pixels;
}
