// The display check on Windows: a desktop is always there for a window program.
#include "displaycheck.h"

const char* const kNoDesktopMessage = "";

bool DisplayServerMissing(int, const char* const[])
{
    return false;
}
