// A temporary program directory for tests and benchmarks: while it lives, the program looks for
// its files (the installation file, the banner list and pictures) there instead of beside the
// test binary.
#pragma once

#include "tempdir.h"

#include "platform/programpath.h"

#include <string>

class ProgramDir : public TempDir
{
public:
    // installed: with the installation file berechnung1.dat in place.
    explicit ProgramDir(bool installed = true)
    {
        OverrideExecutablePath(*this / "dornavel");
        if (installed)
            WriteFile(*this / "berechnung1.dat", "");
    }
    ~ProgramDir() { OverrideExecutablePath({}); }
};
