// The converter's state kept between runs: both currencies, the amount text exactly as typed,
// and the thousands-points choice, in section "MAIN" of the profile file.
#pragma once

#include <string>

class PrivateProfile;

struct RememberedSettings
{
    int currencyIn; // list index; any value, out-of-range ones leave the list without selection
    int currencyOut;
    std::string input;
    int useThousandsPoints; // check state, 0 clear
};

// The stored settings; each missing key gives its first-run default (2, 4, "0", 0).
RememberedSettings ReadRememberedSettings(const PrivateProfile& profile);

void WriteRememberedSettings(PrivateProfile& profile, const RememberedSettings& settings);
