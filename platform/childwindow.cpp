// Styles map to the widget's visibility, enabled state and focus policy: without a tab stop a
// child window still takes the focus when clicked.
#include "childwindow.h"

#include <QRect>
#include <QWidget>

bool CreateChildWindow(QWidget& window, const char* windowName, unsigned style, const QRect& rect,
                       QWidget* parent)
{
    if (!parent)
        return false;
    window.setParent(parent);
    window.setGeometry(rect);
    window.setWindowTitle(windowName ? QString::fromLocal8Bit(windowName) : QString());
    window.setFocusPolicy((style & WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus);
    window.setEnabled(!(style & WS_DISABLED));
    window.setVisible(style & WS_VISIBLE);
    return true;
}
