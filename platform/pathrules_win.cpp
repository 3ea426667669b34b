// The limit of the wide file functions with extended-length paths.
#include "pathrules.h"

const std::size_t MAX_PATH = 32767;
const char kDirectorySeparator = '\\';
