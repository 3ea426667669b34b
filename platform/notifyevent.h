// Notifications from a control to its parent window (WM_NOTIFY): a record that starts with the
// standard header, delivered synchronously as an event, so that the parent may write its answer
// into the record before the sender reads it back.
#pragma once

#include <QEvent>

class QWidget;

// The system's generic notification codes.
enum : int
{
    NM_DBLCLK = -3,
    NM_RCLICK = -5,
    NM_RDBLCLK = -6,
    NM_SETFOCUS = -7,
    NM_KILLFOCUS = -8
};

struct NMHDR
{
    QWidget* hwndFrom = nullptr;
    int idFrom = 0;
    int code = 0;
};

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

// Delivers the record to parent and returns once the parent has handled it.
void SendNotify(QWidget& parent, NMHDR& record);
