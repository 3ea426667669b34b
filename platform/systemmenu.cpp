// System menu entries and their delivery.
#include "systemmenu.h"

#include <QAction>
#include <QMenu>
#include <QPoint>
#include <QWidget>

// The menu is the owner's child, so Qt deletes it with the owner and the destructor leaves it
// alone.
SystemMenu::SystemMenu(QWidget* owner, bool canMinimize, std::function<void(unsigned)> onCommand)
    : m_menu(new QMenu(owner))
    , m_onCommand(std::move(onCommand))
{
    AddEntry(SC_MINIMIZE, QStringLiteral("Minimieren"))->setEnabled(canMinimize);
    AddEntry(SC_CLOSE, QStringLiteral("Schließen"));
}

SystemMenu::~SystemMenu() = default;

void SystemMenu::AppendSeparator()
{
    m_menu->addSeparator();
}

void SystemMenu::AppendItem(unsigned commandId, const QString& text)
{
    AddEntry(commandId, text);
}

QAction* SystemMenu::AddEntry(unsigned commandId, const QString& text)
{
    QAction* action = m_menu->addAction(text);
    // The lambda reaches m_onCommand through this, so no entry may be triggered once this object
    // is gone.
    QObject::connect(action, &QAction::triggered, m_menu,
                     [this, commandId] { m_onCommand(commandId); });
    return action;
}

// Returns at once; the chosen command arrives later, from the event loop.
void SystemMenu::Popup(const QPoint& globalPosition)
{
    m_menu->popup(globalPosition);
}
