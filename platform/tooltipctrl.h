// A tool-tip control with rectangle tools (CToolTipCtrl): each tool is a rectangle of a window
// with a text. The owner hands it the events its windows receive (RelayEvent); a tool-tip
// request inside a tool shows that tool's text, as plain text on one line, until the pointer
// leaves the rectangle. Tips show only while the application is active, as the toolkit decides.
#pragma once

#include <QPoint>
#include <QRect>
#include <QString>

#include <vector>

class QEvent;
class QWidget;

class CToolTipCtrl
{
public:
    CToolTipCtrl() = default;
    CToolTipCtrl(const CToolTipCtrl&) = delete;
    CToolTipCtrl& operator=(const CToolTipCtrl&) = delete;

    // Makes the control; tools can be added from then on. Returns false if it exists already.
    bool Create();

    // Registers a tool: the rectangle (window coordinates) of window, with its text. Fails
    // without a control or when the window already has a tool with this identifier.
    bool AddTool(QWidget& window, const QString& text, const QRect& rect, unsigned toolId);
    void SetToolRect(const QWidget& window, unsigned toolId, const QRect& rect);
    // A tip on show for the tool takes the new text at once.
    void UpdateTipText(const QString& text, const QWidget& window, unsigned toolId);

    // An inactive control shows no tips.
    void Activate(bool active);

    // Hands the control an event that window received. Returns true when the event was a
    // tool-tip request that the control answered with a tip.
    bool RelayEvent(QWidget& window, QEvent& event);

private:
    struct Tool
    {
        QWidget* window;
        unsigned id;
        QRect rect;
        QString text;
    };

    struct Shown
    {
        const QWidget* window = nullptr;
        unsigned id = 0;
        bool operator==(const Shown& other) const
        {
            return window == other.window && id == other.id;
        }
    };

    Tool* FindTool(const QWidget& window, unsigned toolId);
    // Whether the tip on show is this tool's, shown by this control.
    bool IsShowing(const Tool& tool) const;
    void Show(const Tool& tool);

    bool m_created = false;
    bool m_active = false;
    std::vector<Tool> m_tools;
    Shown m_shown;
    QPoint m_shownAt;
    QString m_shownText;
};
