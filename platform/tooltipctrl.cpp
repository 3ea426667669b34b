// Tools live in a small list; showing is left to the toolkit's tool tip, bound to the tool's
// rectangle so that it hides once the pointer leaves it. Tip texts are shown as written: the
// toolkit would read a text that looks like markup as rich text.
#include "tooltipctrl.h"

#include <QHelpEvent>
#include <QTextDocument>
#include <QToolTip>
#include <QWidget>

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
    if (Tool* tool = FindTool(window, toolId))
        tool->text = text;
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
            QToolTip::showText(help.globalPos(),
                               Qt::convertFromPlainText(tool.text, Qt::WhiteSpaceNoWrap), &window,
                               tool.rect);
            return true;
        }
    }
    return false;
}

CToolTipCtrl::Tool* CToolTipCtrl::FindTool(const QWidget& window, unsigned toolId)
{
    for (Tool& tool : m_tools) {
        if (tool.window == &window && tool.id == toolId)
            return &tool;
    }
    return nullptr;
}
