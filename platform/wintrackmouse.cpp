// Leave reports come from the window's leave events; the hover report from a single-shot timer
// that a pointer movement out of the hover rectangle restarts, so it fires only once the pointer
// rests.
#include "wintrackmouse.h"

#include <QEvent>
#include <QMouseEvent>
#include <QRect>
#include <QWidget>

namespace win {

namespace {

// The hover rectangle centred on start, as the system lays it out.
QRect HoverRect(QPoint start)
{
    return QRect(start - QPoint(kHoverRectWidth / 2, kHoverRectHeight / 2),
                 QSize(kHoverRectWidth, kHoverRectHeight));
}

} // namespace

#include <utility>

MouseTracker::MouseTracker(QWidget& window, std::function<void()> onLeave,
                           std::function<void()> onHover)
    : m_onLeave(std::move(onLeave))
    , m_onHover(std::move(onHover))
{
    m_hoverTimer.setSingleShot(true);
    connect(&m_hoverTimer, &QTimer::timeout, this, [this] { m_onHover(); });
    // Resting is judged from every movement, not only those with a button held.
    window.setMouseTracking(true);
    window.installEventFilter(this);
}

void MouseTracker::Track(unsigned flags, int hoverTime)
{
    if (flags & TME_LEAVE)
        m_trackingLeave = true;
    if (flags & TME_HOVER) {
        m_hoverStart = m_lastPosition;
        m_hoverTimer.start(hoverTime);
    }
}

void MouseTracker::Cancel(unsigned flags)
{
    if (flags & TME_LEAVE)
        m_trackingLeave = false;
    if (flags & TME_HOVER)
        m_hoverTimer.stop();
}

bool MouseTracker::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseMove: {
        const QPoint position = static_cast<QMouseEvent*>(event)->position().toPoint();
        m_lastPosition = position;
        if (!m_hoverTimer.isActive())
            break;
        if (!m_hoverStart)
            m_hoverStart = position;
        if (!HoverRect(*m_hoverStart).contains(position)) {
            m_hoverStart = position;
            m_hoverTimer.start();
        }
        break;
    }
    case QEvent::Leave:
        // Leaving ends the whole tracking request, hovering included.
        m_hoverTimer.stop();
        if (m_trackingLeave) {
            m_trackingLeave = false;
            m_onLeave();
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace win
