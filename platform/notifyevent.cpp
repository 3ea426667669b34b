// The notification event type and its synchronous delivery.
#include "notifyevent.h"

#include <QCoreApplication>
#include <QWidget>

NotifyEvent::NotifyEvent(NMHDR& record)
    : QEvent(EventType())
    , m_record(record)
{}

QEvent::Type NotifyEvent::EventType()
{
    // The static keeps the one registered number, so every event carries the same type.
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

void SendNotify(QWidget& parent, NMHDR& record)
{
    // The event refers to the sender's record; it can live on the stack because sendEvent returns
    // only after delivery.
    NotifyEvent event(record);
    QCoreApplication::sendEvent(&parent, &event);
}
