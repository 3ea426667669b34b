// Deterministic picture content for tests and benchmarks: smooth gradients with a little noise,
// so that encoders and decoders do the work real photographs give them.
#pragma once

#include <cstdint>
#include <vector>

// width × height pixels of components samples each, top row first.
std::vector<std::uint8_t> GradientPattern(int width, int height, int components,
                                          std::uint32_t seed = 1);

// width × height colour indexes below colors, in horizontal runs of varied length, as palette
// pictures such as diagrams and banners have them.
std::vector<std::uint8_t> RunPattern(int width, int height, int colors, std::uint32_t seed = 1);

// width × height colour indexes below colors: a smooth plasma quantised without dithering, so
// that its runs are a few pixels long, as in a photograph reduced to a small palette.
std::vector<std::uint8_t> PlasmaPattern(int width, int height, int colors);
