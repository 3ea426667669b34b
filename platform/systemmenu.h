// The window's own system menu: window managers own the title-bar menu, so a dialog keeps this
// one, opened with Alt+Space or a right click on its surface. Every entry delivers its command
// identifier to the owner.
#pragma once

#include <QString>

#include <functional>

class QAction;
class QMenu;
class QPoint;
class QWidget;

// System command identifiers of the standard entries.
enum : unsigned
{
    SC_MINIMIZE = 0xF020,
    SC_CLOSE = 0xF060
};

class SystemMenu
{
public:
    SystemMenu(QWidget* owner, bool canMinimize, std::function<void(unsigned)> onCommand);
    ~SystemMenu();
    SystemMenu(const SystemMenu&) = delete;
    SystemMenu& operator=(const SystemMenu&) = delete;

    void AppendSeparator();
    void AppendItem(unsigned commandId, const QString& text);

    void Popup(const QPoint& globalPosition);
    QMenu* Menu() const { return m_menu; }

private:
    QAction* AddEntry(unsigned commandId, const QString& text);

    QMenu* m_menu;
    std::function<void(unsigned)> m_onCommand;
};
