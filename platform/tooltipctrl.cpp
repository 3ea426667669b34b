// Tools live in a small list; showing is left to the toolkit's tool tip, bound to the tool's
// rectangle so that it hides once the pointer leaves it. Tip texts are shown as written, on one
// line: the toolkit would read a text that looks like markup as rich text, and wraps rich text.
#include "tooltipctrl.h"

#include "waylandsession.h"

#include <QApplication>
#include <QCursor>
#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>
#include <QWindow>

namespace {

QString OneLineOfPlainText(const QString& text)
{
    return QStringLiteral("<p style=\"white-space:pre\">") + text.toHtmlEscaped() +
           QStringLiteral("</p>");
}

// Where the pointer has one cursor for all windows (Wayland), the toolkit sets the arrow when a
// tip's window appears. The window the tip belongs to lies under the pointer: its cursor is set
// again.
void ReapplyCursor(const QWidget& window)
{
    QWindow* native = window.window()->windowHandle();
    if (!native)
        return;
    const QCursor shape = native->cursor();
    native->unsetCursor();
    native->setCursor(shape);
}

// Closes the tip on show, so that the toolkit makes the next one afresh instead of moving the
// shown one: a Wayland compositor keeps a shown popup where it first placed it.
void CloseShownTip()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->windowType() == Qt::ToolTip && widget->isVisible())
            widget->hide();
    }
}

} // namespace

bool CToolTipCtrl::Create()
{
    if (m_created)
        return false;
    m_created = true;
    return true;
}

bool CToolTipCtrl::AddTool(QWidget& window, const QString& text, const QRect& rect, unsigned toolId)
{
    if (!m_created || FindTool(window, toolId))
        return false;
    m_tools.push_back({&window, toolId, rect, text});
    return true;
}

void CToolTipCtrl::SetToolRect(const QWidget& window, unsigned toolId, const QRect& rect)
{
    if (Tool* tool = FindTool(window, toolId))
        tool->rect = rect;
}

void CToolTipCtrl::UpdateTipText(const QString& text, const QWidget& window, unsigned toolId)
{
    Tool* tool = FindTool(window, toolId);
    if (!tool)
        return;
    tool->text = text;
    const bool shownNow = IsShowing(*tool);
    if (shownNow && text.isEmpty())
        QToolTip::hideText();
    else if (shownNow)
        Show(*tool);
}

void CToolTipCtrl::Activate(bool active)
{
    m_active = active;
}

bool CToolTipCtrl::RelayEvent(QWidget& window, QEvent& event)
{
    if (!m_active || event.type() != QEvent::ToolTip)
        return false;
    const auto& help = static_cast<const QHelpEvent&>(event);
    for (const Tool& tool : m_tools) {
        if (tool.window == &window && tool.rect.contains(help.pos()) && !tool.text.isEmpty()) {
            if (RunsOnWayland() && QToolTip::isVisible() && !IsShowing(tool))
                CloseShownTip();
            m_shownAt = help.globalPos();
            Show(tool);
            return true;
        }
    }
    return false;
}

void CToolTipCtrl::Show(const Tool& tool)
{
    m_shown = {tool.window, tool.id};
    m_shownText = OneLineOfPlainText(tool.text);
    QToolTip::showText(m_shownAt, m_shownText, tool.window, tool.rect);
    ReapplyCursor(*tool.window);
}

bool CToolTipCtrl::IsShowing(const Tool& tool) const
{
    return m_shown == Shown{tool.window, tool.id} && QToolTip::isVisible() &&
           QToolTip::text() == m_shownText;
}

CToolTipCtrl::Tool* CToolTipCtrl::FindTool(const QWidget& window, unsigned toolId)
{
    for (Tool& tool : m_tools) {
        if (tool.window == &window && tool.id == toolId)
            return &tool;
    }
    return nullptr;
}
