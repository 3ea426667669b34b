// Reading a number in the C locale whatever the process's locale is, as strtod_l with the "C"
// locale does (_strtod_l on Windows): the decimal point is always ".".
#pragma once

// The double strtod reads from the start of text.
double StrtodInClassicLocale(const char* text);
