// The window's icons (WM_SETICON, big and small). Title bars and task bars draw the icon at up to
// 64 pixels, and those drawings go with the window when it is first shown. The larger ones serve
// task switchers and overviews: a third of a megabyte that the display server would take in
// before it shows the window, so they follow once the window has painted itself.
#pragma once

class QIcon;
class QWidget;

void SetWindowIcons(QWidget& window, const QIcon& icon);
