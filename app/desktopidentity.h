// The application's name on the desktop.
#pragma once

// Names the menu entry the window belongs to, so task bars and docks show its name and icon
// (on X11 they match the window class to the entry's StartupWMClass instead).
void SetDesktopIdentity();
