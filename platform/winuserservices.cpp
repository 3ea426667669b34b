// The window-system stand-ins of the link control, built on the toolkit: palette roles for the
// system colours, the toolkit's drag distance, its keyboard state, widgets as child windows, a
// registered event type for notifications, and raster inversion for the focus frame.
#include "winuserservices.h"

#ifdef _WIN32
#include "win32clipboard.h"
#endif

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QPolygon>
#include <QRect>
#include <QWidget>

#include <algorithm>
#include <string>
#include <vector>

namespace win {

namespace {

struct SystemColour
{
    int index;
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

// The button face is the face dialogs are painted with, as on Windows: the palette's Window.
constexpr SystemColour kSystemColours[] = {
    {COLOR_HIGHLIGHT, QPalette::Active, QPalette::Highlight},
    {COLOR_BTNFACE, QPalette::Active, QPalette::Window},
    {COLOR_GRAYTEXT, QPalette::Disabled, QPalette::Text},
    {COLOR_HOTLIGHT, QPalette::Active, QPalette::Link},
};

// The classic width of a three-dimensional edge.
constexpr int kEdge = 2;

struct ModifierKey
{
    int virtualKey;
    Qt::KeyboardModifier modifier;
};

constexpr ModifierKey kModifierKeys[] = {
    {VK_SHIFT, Qt::ShiftModifier},
    {VK_CONTROL, Qt::ControlModifier},
    {VK_MENU, Qt::AltModifier},
};

// The focus frame's dot pattern: alternate pixels along every side, in step with the pixel grid.
bool IsDot(int x, int y)
{
    return (x + y) % 2 == 0;
}

void AddDot(QPolygon& dots, int x, int y)
{
    if (IsDot(x, y))
        dots.append(QPoint(x, y));
}

// Each frame pixel is listed exactly once, without overlap at the corners, since inverting a
// pixel twice would restore it.
QPolygon FrameDots(const QRect& rect)
{
    QPolygon dots;
    for (int x = rect.left(); x <= rect.right(); ++x) {
        AddDot(dots, x, rect.top());
        if (rect.bottom() != rect.top())
            AddDot(dots, x, rect.bottom());
    }
    for (int y = rect.top() + 1; y < rect.bottom(); ++y) {
        AddDot(dots, rect.left(), y);
        if (rect.right() != rect.left())
            AddDot(dots, rect.right(), y);
    }
    return dots;
}

} // namespace

QColor GetSysColor(int index)
{
    for (const SystemColour& colour : kSystemColours) {
        if (colour.index == index)
            return QGuiApplication::palette().color(colour.group, colour.role);
    }
    return Qt::black;
}

int GetSystemMetrics(int index)
{
    switch (index) {
    case SM_CXEDGE:
    case SM_CYEDGE:
        return kEdge;
    case SM_CXDRAG:
    case SM_CYDRAG:
        return QApplication::startDragDistance();
    default:
        return 0;
    }
}

bool IsAsyncKeyDown(int virtualKey)
{
    for (const ModifierKey& key : kModifierKeys) {
        if (key.virtualKey == virtualKey)
            return QGuiApplication::queryKeyboardModifiers().testFlag(key.modifier);
    }
    return false;
}

// Without a tab stop a child window still takes the focus when clicked.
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

unsigned RegisterClipboardFormat(const char* name)
{
#ifdef _WIN32
    return win32::RegisterRawClipboardFormat(name);
#else
    // On X11 the MIME type is the format itself; ids are numbered like Windows' registered ones.
    constexpr unsigned kFirstRegisteredFormat = 0xC000;
    static std::vector<std::string> names;
    auto found = std::find(names.begin(), names.end(), name);
    if (found == names.end())
        found = names.insert(names.end(), name);
    return kFirstRegisteredFormat + static_cast<unsigned>(found - names.begin());
#endif
}

NotifyEvent::NotifyEvent(NMHDR& record)
    : QEvent(EventType())
    , m_record(record)
{}

QEvent::Type NotifyEvent::EventType()
{
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

void SendNotify(QWidget& parent, NMHDR& record)
{
    NotifyEvent event(record);
    QCoreApplication::sendEvent(&parent, &event);
}

void DrawFocusRect(QPainter& painter, const QRect& rect)
{
    if (rect.isEmpty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setCompositionMode(QPainter::RasterOp_NotDestination);
    painter.setPen(QPen(Qt::black, 0));
    painter.drawPoints(FrameDots(rect));
    painter.restore();
}

} // namespace win
