// A parent window for link controls under test: it records every notification it receives
// (code, proposed or answered value, keys, pointer) and can answer chosen codes. Also replaces
// the URL opener and the drag runner for the life of a test, recording what they were given.
#pragma once

#include "controls/linknotify.h"
#include "platform/urlopener.h"
#include "platform/windragdrop.h"

#include <QDrag>
#include <QMimeData>
#include <QWidget>

#include <map>
#include <string>
#include <vector>

// The name of a notification code, so sequences read as names in failures.
std::string NotificationName(int code);

struct Notification
{
    int code;
    int id;
    int nValue; // as proposed by the control
    unsigned nKeys;
    QPoint ptCursor;
};

class NotificationRecorder : public QWidget
{
public:
    NotificationRecorder();

    // From now on, every notification with this code gets this answer.
    void Answer(int code, int value) { m_answers[code] = value; }

    const std::vector<Notification>& Received() const { return m_received; }
    std::vector<std::string> Names() const;
    // The names of the notifications other than pointer tracking (enter, leave, hover) and focus.
    std::vector<std::string> ActionNames() const;
    int Count(int code) const;
    void Clear() { m_received.clear(); }

protected:
    bool event(QEvent* event) override;

private:
    std::map<int, int> m_answers;
    std::vector<Notification> m_received;
};

// One drag as the runner saw it.
struct RecordedDrag
{
    Qt::DropActions allowed;
    QStringList formats;
    QByteArray urlFormatBytes;
    QList<QUrl> urls;
};

// Replaces the opener and the drag runner while it lives; drags end with the chosen action.
class RecordingSeams
{
public:
    RecordingSeams();
    ~RecordingSeams();
    RecordingSeams(const RecordingSeams&) = delete;
    RecordingSeams& operator=(const RecordingSeams&) = delete;

    void DropWith(Qt::DropAction action) { m_dropAction = action; }

    std::vector<std::string> opened;
    std::vector<RecordedDrag> drags;

private:
    Qt::DropAction m_dropAction = Qt::IgnoreAction;
    UrlOpener m_previousOpener;
    win::DragRunner m_previousRunner;
};
