// Whether the window system the toolkit would open is out of reach before it is tried.
#pragma once

// One line, in German and English, for a start without a graphical desktop.
extern const char* const kNoDesktopMessage;

// True when the toolkit would need an X or Wayland display and the environment names neither.
// A platform chosen with QT_QPA_PLATFORM or -platform that needs no display server is left alone.
bool DisplayServerMissing(int argc, const char* const argv[]);
