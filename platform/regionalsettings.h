// The user's regional settings, as the locale gives them. Each separator is one character, UTF-8
// encoded; the C/POSIX locale counts as having no regional settings and gives the classic
// defaults.
#pragma once

#include <string>

// The decimal separator; "," by default.
std::string LocaleDecimalSeparator();
// The separator between day, month and year of the short date format; "." by default.
std::string LocaleDateSeparator();
// The separator between hours and minutes of the short time format; "," by default.
std::string LocaleTimeSeparator();
