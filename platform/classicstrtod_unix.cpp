// The C library's reading with a locale object of its own.
#include "classicstrtod.h"

#include <cstdlib>
#include <locale.h>

double StrtodInClassicLocale(const char* text)
{
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t{});
    return strtod_l(text, nullptr, locale);
}
