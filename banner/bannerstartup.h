// The banner's start-up, the last block of the main dialog's initialisation: the installation
// test, then the picture area, the start-up picture, the tool tip and the banner list.
#pragma once

#include <QRect>

#include <memory>

class CPicStatic;
class CToolTipCtrl;
class TemplateDialog;

// False when berechnung1.dat is missing beside the program: the user has been told in a message
// box and a close of the dialog is posted; nothing else is set up. Otherwise the dialog is
// centred, banner sized and shown with berechnung13.dat, rcBanner set to its rectangle in the
// dialog, toolTip made with the banner's tool, and the banner list loaded.
bool StartBanner(TemplateDialog& dialog, CPicStatic& banner, QRect& rcBanner,
                 std::unique_ptr<CToolTipCtrl>& toolTip);
