// The system's own path limit.
#include "pathrules.h"

#include <climits>

const std::size_t MAX_PATH = PATH_MAX;
const char kDirectorySeparator = '/';
