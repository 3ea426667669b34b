// An application-wide event filter notes the position of every pointer event before any window
// sees it, so handlers and paints that follow read the position their event brought.
#include "messagepos.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEnterEvent>
#include <QMouseEvent>

#include <optional>

namespace {

std::optional<QPoint>& RecordedPosition()
{
    static std::optional<QPoint> position;
    return position;
}

bool IsPointerEvent(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Enter:
        return true;
    default:
        return false;
    }
}

class PointerEventRecorder : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->isSinglePointEvent() && IsPointerEvent(event->type()))
            RecordedPosition() = static_cast<QSinglePointEvent*>(event)->globalPosition().toPoint();
        return QObject::eventFilter(watched, event);
    }
};

void InstallPointerEventRecorder()
{
    QCoreApplication::instance()->installEventFilter(
        new PointerEventRecorder(QCoreApplication::instance()));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallPointerEventRecorder)

QPoint GetMessagePos()
{
    return RecordedPosition().value_or(QCursor::pos());
}
