// The banner's rotation timer: a window timer of the main dialog, armed first when the banner list
// is loaded and then by each rotation step.
#pragma once

// The timer's id among the dialog's timers.
constexpr unsigned kBannerTimerId = 2;
// The delay of the first step after the list is loaded, in milliseconds.
constexpr int kFirstBannerDelayMs = 3000;
