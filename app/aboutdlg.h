// The About box: the program's name, version and credits (dialog template 100).
#pragma once

#include "platform/templatedialog.h"

class CAboutDlg : public TemplateDialog
{
    Q_OBJECT

public:
    explicit CAboutDlg(QWidget* parent = nullptr);
};
