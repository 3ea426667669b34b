// The link control's model and painting: construction, taking over a window, the three texts,
// the tool tip and the paint of text, colours, underline and focus frame.
#include "vemolinkctrl.h"

#include "linkaccessible.h"
#include "linkcolour.h"

#include "platform/templatedialog.h"
#include "platform/winuserservices.h"

#include <QCursor>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {

// The colour of visited links.
const QColor kVisitedColour(128, 0, 128);

// The control's one tool in its own tool tip.
constexpr unsigned kToolId = 1;

std::string TextOrEmpty(const char* text)
{
    return text ? std::string(text) : std::string();
}

// The window's font as it is now, every property fixed: a painter would otherwise fill in the
// properties the window merely inherited from the window's font of the moment.
QFont FixedFont(const QWidget& window, bool underline)
{
    QFont made = window.font();
    made.setUnderline(underline);
    made.setResolveMask(QFont::AllPropertiesResolved);
    return made;
}

} // namespace

CVemoLinkCtrl::CVemoLinkCtrl()
    : m_crBackground(win::GetSysColor(win::COLOR_BTNFACE))
    , m_crLink(ReadableLinkColour(win::GetSysColor(win::COLOR_HIGHLIGHT), m_crBackground,
                                  QPalette::Link))
    , m_crDisabled(win::GetSysColor(win::COLOR_GRAYTEXT))
    , m_crVisited(ReadableLinkColour(kVisitedColour, m_crBackground, QPalette::LinkVisited))
    , m_crHover(
          ReadableLinkColour(win::GetSysColor(win::COLOR_HOTLIGHT), m_crBackground, QPalette::Link))
    , m_tracker(
          *this, [this] { OnMouseLeave(); }, [this] { OnMouseHover(); })
{
    // Every pointer movement counts, not only those with a button held; painting covers the
    // whole control; a right click belongs to the control, not to a menu of its parent.
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setContextMenuPolicy(Qt::PreventContextMenu);
    InstallLinkAccessibility();
}

bool CVemoLinkCtrl::Create(const char* windowName, unsigned style, const QRect& rect,
                           QWidget* parent, int id)
{
    const bool created = win::CreateChildWindow(*this, windowName, style, rect, parent);
    if (created)
        m_nID = id;
    Initialize();
    return created;
}

bool CVemoLinkCtrl::SubclassDlgItem(int id, TemplateDialog& dialog)
{
    if (!dialog.ReplaceDlgItem(id, *this))
        return false;
    m_nID = id;
    Initialize();
    return true;
}

void CVemoLinkCtrl::Initialize()
{
    setCursor(Qt::PointingHandCursor);
    m_toolTip.Create();
    const std::string& tipText = !m_strToolTip.empty() ? m_strToolTip
                                 : !m_strURL.empty()   ? m_strURL
                                                       : m_strText;
    m_toolTip.AddTool(*this, QString::fromLocal8Bit(tipText), rect(), kToolId);
    m_toolTip.Activate(true);
}

void CVemoLinkCtrl::SetLinkText(const char* text)
{
    m_strText = TextOrEmpty(text);
    setAccessibleName(QString::fromLocal8Bit(m_strText));
    repaint();
}

void CVemoLinkCtrl::SetLinkURL(const char* url)
{
    m_strURL = TextOrEmpty(url);
    repaint();
}

void CVemoLinkCtrl::SetLinkToolTip(const char* toolTip)
{
    m_strToolTip = TextOrEmpty(toolTip);
    m_toolTip.UpdateTipText(QString::fromLocal8Bit(m_strToolTip), *this, kToolId);
}

bool CVemoLinkCtrl::event(QEvent* event)
{
    if (event->isSinglePointEvent())
        m_ptLastPointer = static_cast<QSinglePointEvent*>(event)->globalPosition().toPoint();
    if (PreTranslateMessage(*event))
        return true;
    return QWidget::event(event);
}

bool CVemoLinkCtrl::PreTranslateMessage(QEvent& event)
{
    // A disabled control relays nothing, so its tip does not show.
    if (IsDisabled())
        return false;
    m_toolTip.Activate(m_dwState & ToolTipOption);
    return m_toolTip.RelayEvent(*this, event);
}

QPoint CVemoLinkCtrl::MessagePos() const
{
    return m_ptLastPointer.value_or(QCursor::pos());
}

void CVemoLinkCtrl::paintEvent(QPaintEvent* /*event*/)
{
    OnPaint();
}

void CVemoLinkCtrl::OnPaint()
{
    QPainter painter(this);
    const int ex = win::GetSystemMetrics(win::SM_CXEDGE);
    const int ey = win::GetSystemMetrics(win::SM_CYEDGE);
    // Made once from the window's font: later font changes do not reach the control.
    if (!m_fontNormal)
        m_fontNormal = FixedFont(*this, false);
    if (!m_fontUnderline)
        m_fontUnderline = FixedFont(*this, true);
    const QRect client = rect();

    QColor colour = IsDisabled() ? m_crDisabled : (m_dwState & Visited) ? m_crVisited : m_crLink;
    // Underlined at rest and under the pointer; plain only while a press on the control is held
    // with the pointer off it.
    const QFont* textFont = &*m_fontUnderline;
    if ((m_dwState & HoverEffect) && (m_dwState & PointerInside)) {
        if (client.contains(mapFromGlobal(MessagePos())))
            colour = m_crHover;
        else
            textFont = &*m_fontNormal;
    }
    painter.setFont(*textFont);

    const QString text = QString::fromLocal8Bit(m_strText);
    const QFontMetrics metrics = painter.fontMetrics();
    const int cx = metrics.horizontalAdvance(text);
    const int cy = metrics.height();
    // The text box with the edge around it, widened by half an edge on every side; right and
    // bottom are exclusive bounds as the box is computed.
    const int left = ex - ex / 2;
    const int top = ey - ey / 2;
    const int right = cx + 2 * ex + ex / 2;
    const int bottom = cy + 2 * ey + ey / 2;
    m_rcText = QRect(left, top, right - left, bottom - top);

    painter.fillRect(client, m_crBackground);
    painter.setPen(colour);
    painter.drawText(QPoint(ex, ey + metrics.ascent()), text);
    if (hasFocus())
        win::DrawFocusRect(painter, m_rcText);
}

void CVemoLinkCtrl::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange)
        OnEnable();
    QWidget::changeEvent(event);
}

void CVemoLinkCtrl::OnEnable()
{
    repaint();
}
