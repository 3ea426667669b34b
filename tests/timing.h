// Time limits in tests: sanitizer builds run many times slower, so their limits stretch.
#pragma once

#if defined(__SANITIZE_ADDRESS__)
inline constexpr int kSanitizerSlowdown = 10;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr int kSanitizerSlowdown = 10;
#else
inline constexpr int kSanitizerSlowdown = 1;
#endif
#else
inline constexpr int kSanitizerSlowdown = 1;
#endif

// The longest a user action may take before the window visibly stalls, in milliseconds.
inline constexpr int kNoVisibleStallMs = 500 * kSanitizerSlowdown;
