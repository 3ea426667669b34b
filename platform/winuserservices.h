// Stand-ins for the window-system services of Windows that the link control calls on, under
// their Windows names in namespace win: system colours and metrics, the keyboard state, making a
// child window, notifications to a parent (WM_NOTIFY), clipboard formats and the focus frame.
// Each keeps only the contract the program relies on; the signatures are the toolkit's, not
// Windows'.
#pragma once

#include <QColor>
#include <QEvent>

class QPainter;
class QRect;
class QWidget;

namespace win {

// System colours (GetSysColor), taken from the application palette.
enum : int
{
    COLOR_HIGHLIGHT = 13,
    COLOR_BTNFACE = 15,
    COLOR_GRAYTEXT = 17,
    COLOR_HOTLIGHT = 26
};

// The colour's current value; black for an index the program does not use.
QColor GetSysColor(int index);

// System metrics (GetSystemMetrics): the width of a three-dimensional edge and the distance the
// pointer must move with a button held before a drag starts.
enum : int
{
    SM_CXEDGE = 45,
    SM_CYEDGE = 46,
    SM_CXDRAG = 68,
    SM_CYDRAG = 69
};

// The metric's value in pixels; 0 for a metric the program does not use.
int GetSystemMetrics(int index);

// Virtual-key codes of the modifier keys.
enum : int
{
    VK_SHIFT = 0x10,
    VK_CONTROL = 0x11,
    VK_MENU = 0x12,
    VK_LSHIFT = 0xA0,
    VK_RSHIFT = 0xA1,
    VK_LCONTROL = 0xA2,
    VK_RCONTROL = 0xA3,
    VK_LMENU = 0xA4,
    VK_RMENU = 0xA5
};

// Whether the key is down at this moment (GetAsyncKeyState). The toolkit reports only whether
// Ctrl, Shift or Alt is down, not which of the two keys: the left and right keys read as up.
bool IsAsyncKeyDown(int virtualKey);

// Window styles a child window is made with.
enum : unsigned
{
    WS_TABSTOP = 0x00010000,
    WS_DISABLED = 0x08000000,
    WS_VISIBLE = 0x10000000
};

// Makes window a child of parent at rect (parent coordinates), with windowName as its caption
// (null for none), as CWnd::Create does for a child window; returns false, changing nothing,
// when there is no parent.
bool CreateChildWindow(QWidget& window, const char* windowName, unsigned style, const QRect& rect,
                       QWidget* parent);

// The system's generic notification codes.
enum : int
{
    NM_DBLCLK = -3,
    NM_RCLICK = -5,
    NM_RDBLCLK = -6,
    NM_SETFOCUS = -7,
    NM_KILLFOCUS = -8
};

// The standard header every notification record starts with.
struct NMHDR
{
    QWidget* hwndFrom = nullptr;
    int idFrom = 0;
    int code = 0;
};

// A notification as an event, delivered synchronously, so that the parent may write its answer
// into the record before the sender reads it back.
class NotifyEvent : public QEvent
{
public:
    explicit NotifyEvent(NMHDR& record);

    // The event type, registered with the toolkit on first use.
    static QEvent::Type EventType();

    // The sender's record; a control's own notifications extend it (code and sender tell which).
    NMHDR& Record() const { return m_record; }

private:
    NMHDR& m_record;
};

// Delivers the record to parent and returns once the parent has handled it (WM_NOTIFY).
void SendNotify(QWidget& parent, NMHDR& record);

// Registers a clipboard format by its name (RegisterClipboardFormat) and returns its id, the same
// for the same name, 0 when the system refuses. Data put under that name as a MIME type goes to
// other programs with its bytes as they are, dragged as on the clipboard (on X11 any MIME type
// does). Call it with the application object in place.
unsigned RegisterClipboardFormat(const char* name);

// The keyboard-focus frame (DrawFocusRect): a dotted frame over the outermost rows and columns of
// rect, every other pixel inverted, so it shows on any background and drawing it twice removes it.
void DrawFocusRect(QPainter& painter, const QRect& rect);

} // namespace win
