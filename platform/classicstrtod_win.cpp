// The C runtime's reading with a locale object of its own.
#include "classicstrtod.h"

#include <cstdlib>
#include <locale.h>

double StrtodInClassicLocale(const char* text)
{
    static const _locale_t locale = _create_locale(LC_NUMERIC, "C");
    return _strtod_l(text, nullptr, locale);
}
