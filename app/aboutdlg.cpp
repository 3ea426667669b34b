// About box construction; OK, Esc and the close box end it the default way.
#include "aboutdlg.h"

#include "resources/dialogtemplates.h"

CAboutDlg::CAboutDlg(QWidget* parent)
    : TemplateDialog(AboutDialogTemplate(), parent)
{}
