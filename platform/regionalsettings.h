// The user's regional settings, as the locale gives them.
#pragma once

#include <string>

// The decimal separator of the user's locale: one character, UTF-8 encoded. The C/POSIX locale
// counts as having no regional settings and gives the classic default ",".
std::string LocaleDecimalSeparator();
