// The link control's interaction: pointer, buttons, keys and focus; opening the target; dragging
// it away; and the notifications that report all of it to the parent.
#include "vemolinkctrl.h"

#include "linkdragdata.h"
#include "linknotify.h"

#include "platform/urlopener.h"
#include "platform/windragdrop.h"
#include "platform/winuserservices.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>

#include <cstdlib>

void CVemoLinkCtrl::mousePressEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    switch (event->button()) {
    case Qt::LeftButton:
        OnButtonDown(point, false);
        break;
    case Qt::RightButton:
        OnButtonDown(point, true);
        break;
    case Qt::MiddleButton:
        OnMButtonDown();
        break;
    default:
        event->ignore();
        break;
    }
}

void CVemoLinkCtrl::mouseReleaseEvent(QMouseEvent* event)
{
    if (!ReachesControl(event->position().toPoint()))
        return;
    switch (event->button()) {
    case Qt::LeftButton:
        OnLButtonUp(event->position().toPoint());
        break;
    case Qt::RightButton:
        OnRButtonUp();
        break;
    case Qt::MiddleButton:
        OnMButtonUp();
        break;
    default:
        event->ignore();
        break;
    }
}

void CVemoLinkCtrl::mouseDoubleClickEvent(QMouseEvent* event)
{
    // A double-click comes in place of the second press. The middle and right double-clicks
    // swallow the release that follows, so it does not count as a click of its own.
    switch (event->button()) {
    case Qt::LeftButton:
        NotifyParent(win::NM_DBLCLK, 0);
        break;
    case Qt::RightButton:
        NotifyParent(win::NM_RDBLCLK, 0);
        m_dwState |= SwallowRelease;
        ReleaseCapture();
        break;
    case Qt::MiddleButton:
        NotifyParent(LKN_MDBLCLK, 0);
        m_dwState |= SwallowRelease;
        break;
    default:
        event->ignore();
        break;
    }
}

void CVemoLinkCtrl::mouseMoveEvent(QMouseEvent* event)
{
    RelayMouseMove(event->position().toPoint());
}

// A pointer may enter without moving inside (Wayland reports only the entry when it jumps in);
// where it entered counts as a move, as on Windows.
void CVemoLinkCtrl::enterEvent(QEnterEvent* event)
{
    RelayMouseMove(event->position().toPoint());
}

void CVemoLinkCtrl::RelayMouseMove(QPoint point)
{
    if (ReachesControl(point))
        OnMouseMove(point);
}

void CVemoLinkCtrl::keyPressEvent(QKeyEvent* event)
{
    OnKeyDown(event->key());
    // Other keys go on to the parent, which keeps Esc, Tab and its shortcuts working.
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        event->ignore();
}

void CVemoLinkCtrl::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    NotifyParent(win::NM_SETFOCUS, 0);
}

void CVemoLinkCtrl::focusOutEvent(QFocusEvent* /*event*/)
{
    OnKillFocus();
}

// The toolkit hands the control every move and release from a press on it until every button is
// up; the control's own capture decides which of them count (ReachesControl).
void CVemoLinkCtrl::OnButtonDown(QPoint point, bool rightButton)
{
    const std::uint32_t armed = rightButton ? DragArmed | RightButtonPress : DragArmed;
    if (m_rcText.contains(point)) {
        m_ptDragStart = point;
        m_dwState |= armed;
    } else {
        m_dwState &= ~armed;
    }
    m_dwState |= Pressed;
    setFocus(Qt::MouseFocusReason);
    SetCapture();
}

void CVemoLinkCtrl::OnLButtonUp(QPoint point)
{
    if ((m_dwState & Pressed) && rect().contains(point))
        OpenLink();
    m_dwState &= ~(Pressed | DragArmed | PointerInside);
    ReleaseCapture();
}

void CVemoLinkCtrl::OnRButtonUp()
{
    m_dwState &= ~(Pressed | DragArmed | RightButtonPress);
    if (m_dwState & SwallowRelease)
        m_dwState &= ~SwallowRelease;
    else
        NotifyParent(win::NM_RCLICK, 0);
    ReleaseCapture();
}

void CVemoLinkCtrl::OnMButtonDown()
{
    setFocus(Qt::MouseFocusReason);
    SetCapture();
}

void CVemoLinkCtrl::OnMButtonUp()
{
    if (m_dwState & SwallowRelease)
        m_dwState &= ~SwallowRelease;
    else
        NotifyParent(LKN_MCLICK, 0);
    ReleaseCapture();
}

void CVemoLinkCtrl::OnMouseMove(QPoint point)
{
    if (!(m_dwState & PointerInside)) {
        m_tracker.Track(win::TME_LEAVE | win::TME_HOVER, win::HOVER_DEFAULT);
        m_dwState |= PointerInside;
        NotifyParent(LKN_MOUSEENTER, 0);
    }
    // The parent may have taken the focus away while being told.
    if (m_dwState & PointerInside)
        repaint();
    if (!(m_dwState & DragArmed))
        return;
    const QPoint distance = point - m_ptDragStart;
    if (std::abs(distance.x()) < win::GetSystemMetrics(win::SM_CXDRAG) &&
        std::abs(distance.y()) < win::GetSystemMetrics(win::SM_CYDRAG))
        return;
    const bool rightButton = m_dwState & RightButtonPress;
    if (NotifyParent(rightButton ? LKN_BEGINRDRAG : LKN_BEGINDRAG, 1) == 0) {
        // Refused: the press goes on, so a release over the control still opens the target.
        m_dwState &= ~(DragArmed | RightButtonPress);
        return;
    }
    if (rightButton)
        DragTarget(LKN_ENDRDRAG, win::DROPEFFECT_COPY | win::DROPEFFECT_MOVE |
                                     win::DROPEFFECT_LINK | win::DROPEFFECT_SCROLL);
    else
        DragTarget(LKN_ENDDRAG, win::DROPEFFECT_LINK | win::DROPEFFECT_SCROLL);
    m_dwState &= ~(Pressed | DragArmed | RightButtonPress | PointerInside);
}

void CVemoLinkCtrl::DragTarget(int endCode, unsigned allowedEffects)
{
    // Both buttons drag the same data; the right button allows more effects. The drag holds the
    // pointer until it ends.
    ReleaseCapture();
    const unsigned effect =
        win::DoDragDrop(*this, MakeLinkDragData(OpenedAddress()), allowedEffects);
    NotifyParent(endCode, static_cast<int>(effect));
}

void CVemoLinkCtrl::OnKeyDown(int key)
{
    if (hasFocus() && (key == Qt::Key_Return || key == Qt::Key_Enter))
        OpenLink();
}

void CVemoLinkCtrl::OnKillFocus()
{
    if (m_dwState & PointerInside) {
        ReleaseCapture();
        m_tracker.Cancel(win::TME_LEAVE | win::TME_HOVER);
        m_dwState &= ~(Pressed | DragArmed | PointerInside);
    }
    repaint();
    NotifyParent(win::NM_KILLFOCUS, 0);
}

void CVemoLinkCtrl::OnMouseLeave()
{
    m_dwState &= ~PointerInside;
    NotifyParent(LKN_MOUSELEAVE, 0);
    repaint();
}

void CVemoLinkCtrl::OnMouseHover()
{
    NotifyParent(LKN_MOUSEHOVER, 0);
}

void CVemoLinkCtrl::OpenLink()
{
    if (NotifyParent(LKN_OPEN, 1) == 0)
        return;
    // Marked before the opening; the visited colour shows with the next paint.
    m_dwState |= Visited;
    OpenUrl(OpenedAddress());
}

const std::string& CVemoLinkCtrl::OpenedAddress() const
{
    return m_strURL.empty() ? m_strText : m_strURL;
}

int CVemoLinkCtrl::NotifyParent(int code, int value)
{
    QWidget* parent = parentWidget();
    if (!parent)
        return 0;
    NMLINKCTRL record;
    record.hdr = {this, m_nID, code};
    record.nValue = value;
    record.nKeys = LinkModifierKeys();
    record.ptCursor = MessagePos();
    win::SendNotify(*parent, record.hdr);
    return record.nValue;
}
