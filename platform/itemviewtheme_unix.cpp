/*
 * Meets the shared declaration with an empty body, so callers need no platform check.
 */
#include "itemviewtheme.h"

void PrepareItemViewTheme() {}
