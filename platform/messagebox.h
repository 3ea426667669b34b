// Message boxes (MessageBox): a caption, a text, an icon and a single OK button, modal to the
// window that owns them.
#pragma once

#include "windowstypes.h"

#include <string>

class QWidget;

constexpr UINT MB_OK = 0x00000000;
constexpr UINT MB_ICONERROR = 0x00000010;

// Shows the box until the user dismisses it and returns IDOK, the one button it has. Text and
// caption are UTF-8, so that a path of any letters can be shown.
int MessageBox(QWidget* owner, const std::string& text, const std::string& caption, UINT type);
