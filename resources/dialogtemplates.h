// The program's dialog templates.
#pragma once

#include "platform/dialogtemplate.h"

// Template 100: the About box.
const DialogTemplate& AboutDialogTemplate();
// Template 102: the main dialog.
const DialogTemplate& MainDialogTemplate();
