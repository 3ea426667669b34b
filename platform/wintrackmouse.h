// Pointer tracking for one window (_TrackMouseEvent): after a request, reports the pointer
// leaving the window, which ends the tracking, and the pointer resting on the window for the
// hover time, at most once per request. Resting allows a steady hand: the hover time starts
// again only when the pointer leaves the hover rectangle around where it started.
#pragma once

#include <QObject>
#include <QPoint>
#include <QTimer>

#include <functional>
#include <optional>

class QWidget;

namespace win {

enum : unsigned
{
    TME_HOVER = 0x1,
    TME_LEAVE = 0x2
};

// The system's hover time in milliseconds.
constexpr int HOVER_DEFAULT = 400;
// The system's hover rectangle in pixels (SM_CXMOUSEHOVER, SM_CYMOUSEHOVER).
constexpr int kHoverRectWidth = 4;
constexpr int kHoverRectHeight = 4;

class MouseTracker : public QObject
{
public:
    // onLeave and onHover stand for WM_MOUSELEAVE and WM_MOUSEHOVER sent to window.
    MouseTracker(QWidget& window, std::function<void()> onLeave, std::function<void()> onHover);

    // Arms the reports named by flags (TME_LEAVE, TME_HOVER); a new request restarts the hover
    // time.
    void Track(unsigned flags, int hoverTime = HOVER_DEFAULT);
    // Disarms the reports named by flags.
    void Cancel(unsigned flags);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> m_onLeave;
    std::function<void()> m_onHover;
    bool m_trackingLeave = false;
    QTimer m_hoverTimer;
    // The latest pointer position seen over the window, and where the resting began.
    std::optional<QPoint> m_lastPosition;
    std::optional<QPoint> m_hoverStart;
};

} // namespace win
