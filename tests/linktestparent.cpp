// The recording parent and seams of the link tests.
#include "linktestparent.h"

#include "controls/vemolinkctrl.h"

#include <algorithm>

namespace {

// One row of the code-to-name table. The name points at a string literal, so it stays valid for
// the whole run and is never freed.
struct CodeName
{
    int code;
    const char* name;
};

// The search in NotificationName stops at the first match, so of two rows with the same code only
// the earlier would be seen.
constexpr CodeName kCodeNames[] = {
    {win::NM_DBLCLK, "NM_DBLCLK"},
    {win::NM_RCLICK, "NM_RCLICK"},
    {win::NM_RDBLCLK, "NM_RDBLCLK"},
    {win::NM_SETFOCUS, "NM_SETFOCUS"},
    {win::NM_KILLFOCUS, "NM_KILLFOCUS"},
    {LKN_MDBLCLK, "LKN_MDBLCLK"},
    {LKN_MCLICK, "LKN_MCLICK"},
    {LKN_ENDRDRAG, "LKN_ENDRDRAG"},
    {LKN_BEGINRDRAG, "LKN_BEGINRDRAG"},
    {LKN_ENDDRAG, "LKN_ENDDRAG"},
    {LKN_BEGINDRAG, "LKN_BEGINDRAG"},
    {LKN_MOUSELEAVE, "LKN_MOUSELEAVE"},
    {LKN_MOUSEHOVER, "LKN_MOUSEHOVER"},
    {LKN_MOUSEENTER, "LKN_MOUSEENTER"},
    {LKN_OPEN, "LKN_OPEN"},
};

// Says which codes ActionNames leaves out. A new tracking code has to be added here as well as to
// the table, or it turns up among the actions.
bool IsTrackingOrFocus(int code)
{
    return code == LKN_MOUSEENTER || code == LKN_MOUSELEAVE || code == LKN_MOUSEHOVER ||
           code == win::NM_SETFOCUS || code == win::NM_KILLFOCUS;
}

} // namespace

// A code missing from the table still gets a readable name: 7 would come back as "code 7".
std::string NotificationName(int code)
{
    for (const CodeName& entry : kCodeNames) {
        if (entry.code == code)
            return entry.name;
    }
    return "code " + std::to_string(code);
}

NotificationRecorder::NotificationRecorder()
{
    resize(400, 200);
}

std::vector<std::string> NotificationRecorder::Names() const
{
    std::vector<std::string> names;
    for (const Notification& n : m_received)
        names.push_back(NotificationName(n.code));
    return names;
}

std::vector<std::string> NotificationRecorder::ActionNames() const
{
    std::vector<std::string> names;
    for (const Notification& n : m_received) {
        if (!IsTrackingOrFocus(n.code))
            names.push_back(NotificationName(n.code));
    }
    return names;
}

int NotificationRecorder::Count(int code) const
{
    return static_cast<int>(
        std::count_if(m_received.begin(), m_received.end(),
                      [code](const Notification& n) { return n.code == code; }));
}

bool NotificationRecorder::event(QEvent* event)
{
    if (event->type() != win::NotifyEvent::EventType())
        return QWidget::event(event);
    NMLINKCTRL* record = LinkNotification(static_cast<win::NotifyEvent&>(*event));
    // Without a link record there is nothing to keep, so the event is reported as not handled.
    if (!record)
        return false;
    // Recorded before an answer is filled in, so the kept nValue is what the control proposed.
    m_received.push_back(
        {record->hdr.code, record->hdr.idFrom, record->nValue, record->nKeys, record->ptCursor});
    const auto answer = m_answers.find(record->hdr.code);
    // The answer goes into the notification's own record, over the proposed value. Codes without
    // an answer leave the proposal standing.
    if (answer != m_answers.end())
        record->nValue = answer->second;
    return true;
}

RecordingSeams::RecordingSeams()
{
    // Both lambdas hold this object's address, so they may only stay installed while it lives.
    m_previousOpener = ReplaceUrlOpener([this](const std::string& target) {
        opened.push_back(target);
        return true;
    });
    m_previousRunner = win::ReplaceDragRunner([this](QDrag& drag, Qt::DropActions allowed) {
        const QMimeData* data = drag.mimeData();
        drags.push_back(
            {allowed, data->formats(), data->data(CVemoLinkCtrl::s_cfURL), data->urls()});
        // Read when a drag runs, so DropWith also affects drags that start after construction.
        return m_dropAction;
    });
}

RecordingSeams::~RecordingSeams()
{
    // Puts back what was installed at construction. Nested instances therefore have to end in
    // reverse order, or an outer one's lambda would be installed again after its object is gone.
    ReplaceUrlOpener(std::move(m_previousOpener));
    win::ReplaceDragRunner(std::move(m_previousRunner));
}
