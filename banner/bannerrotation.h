// One step of the banner rotation: a random entry of g_bannerList becomes the banner's picture,
// target address and tool-tip text, and the next step is armed after the entry's period.
#pragma once

#include <string>

class CPicStatic;
class CToolTipCtrl;
class TemplateDialog;

// The tool of the banner's tool tip.
constexpr unsigned kBannerToolId = 100;

// Shows a random entry in banner. A missing picture file changes nothing; a picture that does
// not decode leaves no picture but still takes the entry's target and text. With more than one
// entry the dialog's rotation timer is armed again with the entry's period.
void RotateBanner(TemplateDialog& dialog, CPicStatic& banner, CToolTipCtrl& toolTip);

// A period field read as a decimal number the way atol reads it: leading white space, a sign,
// then digits up to the first other character; 0 without digits.
long long BannerPeriod(const std::string& field);
