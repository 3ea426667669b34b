// Application start: the main dialog's modal loop is the program's only main loop.
#include "briskoapp.h"

#include "briskodlg.h"

bool CBriskoApp::InitInstance()
{
    CBriskoDlg dialog;
    dialog.DoModal();
    return false;
}
