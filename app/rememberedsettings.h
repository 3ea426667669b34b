// The converter's state kept between runs: both currencies, the amount text exactly as typed,
// and the thousands-points choice, in section "MAIN" of the profile file.
#pragma once

#include "conversion/currencytable.h"

#include <string>

class PrivateProfile;

struct RememberedSettings
{
    int currencyIn; // list index; any value, out-of-range ones leave the list without selection
    int currencyOut;
    std::string input;
    int useThousandsPoints; // check state, 0 clear
};

// A first run converts Deutsche Mark to euro.
inline constexpr int kFirstRunCurrencyIn = static_cast<int>(kDemIndex);
inline constexpr int kFirstRunCurrencyOut = static_cast<int>(kEuroIndex);

// The stored settings; each missing key gives its first-run default (the two currencies above,
// "0", 0).
RememberedSettings ReadRememberedSettings(const PrivateProfile& profile);

void WriteRememberedSettings(PrivateProfile& profile, const RememberedSettings& settings);
