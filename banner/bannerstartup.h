// The banner's start-up, the last block of the main dialog's initialisation: the installation
// test, then the picture area, the start-up picture, the tool tip and the banner list.
#pragma once

#include <QRect>

#include <memory>

class CPicStatic;
class CToolTipCtrl;
class TemplateDialog;

// The outer size of the picture area: its client area and the 2-pixel sunken edge around it.
constexpr int kBannerOuterWidth = 83;
constexpr int kBannerOuterHeight = 554;

// False when berechnung1.dat is missing beside the program: the user has been told in a message
// box and a close of the dialog is posted; nothing else is set up. Otherwise the dialog is
// centred, banner sized and shown with berechnung13.dat, rcBanner set to its rectangle in the
// dialog, toolTip made with the banner's tool, and the banner list loaded.
bool StartBanner(TemplateDialog& dialog, CPicStatic& banner, QRect& rcBanner,
                 std::unique_ptr<CToolTipCtrl>& toolTip);
