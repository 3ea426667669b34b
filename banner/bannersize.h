// The banner's size: the client area its pictures are stretched to, and the picture area's outer
// size, which adds the template's sunken edge around it.
#pragma once

#include "platform/dialogtemplate.h"

constexpr int kBannerClientWidth = 79;
constexpr int kBannerClientHeight = 550;

constexpr int kBannerOuterWidth = kBannerClientWidth + 2 * kClientEdgeWidth;
constexpr int kBannerOuterHeight = kBannerClientHeight + 2 * kClientEdgeWidth;
