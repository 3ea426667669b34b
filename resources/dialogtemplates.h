// The program's dialog templates.
#pragma once

#include "dialogtemplate.h"

enum : int
{
    IDD_ABOUTBOX = 100,
    IDD_BRISKO_DIALOG = 102
};

// Template 100: the About box.
const DialogTemplate& AboutDialogTemplate();
// Template 102: the main dialog.
const DialogTemplate& MainDialogTemplate();
