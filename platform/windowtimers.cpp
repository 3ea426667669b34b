// One QTimer per id, made on first use and kept as a child of the window.
#include "windowtimers.h"

#include <QTimer>

#include <algorithm>
#include <utility>

// Maps each id to a reusable single-shot timer. Set creates or restarts it, expiry passes the id
// to the shared handler, and Kill and KillAll only stop it, leaving its map entry for the next
// Set.
WindowTimers::WindowTimers(QObject& owner, std::function<void(UINT id)> onTimer)
    : m_owner(owner)
    , m_onTimer(std::move(onTimer))
{}

void WindowTimers::Set(UINT id, long long elapse)
{
    // A new id inserts a null pointer; the reference stores the new timer straight into the map.
    QTimer*& timer = m_timers[id];
    if (!timer) {
        timer = new QTimer(&m_owner);
        timer->setObjectName(TimerName(id));
        timer->setSingleShot(true);
        QObject::connect(timer, &QTimer::timeout, &m_owner, [this, id] { m_onTimer(id); });
    }
    timer->start(
        static_cast<int>(std::clamp<long long>(elapse, USER_TIMER_MINIMUM, USER_TIMER_MAXIMUM)));
}

bool WindowTimers::Kill(UINT id)
{
    const auto found = m_timers.find(id);
    // A timer that has already expired is inactive, so killing it also returns false.
    if (found == m_timers.end() || !found->second->isActive())
        return false;
    found->second->stop();
    return true;
}

void WindowTimers::KillAll()
{
    for (const auto& [id, timer] : m_timers)
        timer->stop();
}

QString WindowTimers::TimerName(UINT id)
{
    return QStringLiteral("WM_TIMER %1").arg(id);
}
