// Keys and defaults of the remembered settings.
#include "rememberedsettings.h"

#include "platform/privateprofile.h"

namespace {

// Reading and writing share these names; a renamed key leaves the value stored under the old one
// unread, and the default applies.
constexpr const char* kSection = "MAIN";
constexpr const char* kCurrencyIn = "CURRENCY_IN";
constexpr const char* kCurrencyOut = "CURRENCY_OUT";
constexpr const char* kInput = "INPUT";
constexpr const char* kUseThousandsPoints = "USE_KP";

} // namespace

RememberedSettings ReadRememberedSettings(const PrivateProfile& profile)
{
    // The values are matched to the struct's members by position. Both currencies are ints, so
    // swapping them would still compile.
    return {profile.GetInt(kSection, kCurrencyIn, kFirstRunCurrencyIn),
            profile.GetInt(kSection, kCurrencyOut, kFirstRunCurrencyOut),
            profile.GetString(kSection, kInput, "0"),
            profile.GetInt(kSection, kUseThousandsPoints, 0)};
}

// Fills the profile object; CBriskoDlg::OnDestroy calls Save() on it afterwards.
void WriteRememberedSettings(PrivateProfile& profile, const RememberedSettings& settings)
{
    profile.WriteString(kSection, kInput, settings.input);
    profile.WriteInt(kSection, kCurrencyIn, settings.currencyIn);
    profile.WriteInt(kSection, kCurrencyOut, settings.currencyOut);
    profile.WriteInt(kSection, kUseThousandsPoints, settings.useThousandsPoints);
}
