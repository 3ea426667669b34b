// A modal dialog built from a dialog template, with the classic dialog life cycle: the controls
// are made from the template, OnInitDialog runs before the dialog shows, Enter reaches OnOK,
// Esc and the close box reach OnCancel, and OnDestroy runs exactly once on every way out.
#pragma once

#include "dialogtemplate.h"
#include "dialogunits.h"
#include "windowtimers.h"

#include <QDialog>

#include <memory>
#include <utility>
#include <vector>

class SystemMenu;

class TemplateDialog : public QDialog
{
    Q_OBJECT

public:
    explicit TemplateDialog(const DialogTemplate& dialogTemplate, QWidget* parent = nullptr);
    ~TemplateDialog() override;

    // Runs OnInitDialog once; when it returns true, the first tab stop gets the focus. Then the
    // window grows, if need be, until it holds every control that OnInitDialog left visible.
    void Create();
    // Create, then run the dialog until it ends; returns IDOK or IDCANCEL.
    int DoModal();
    void EndDialog(int result);
    // The close request a window posts to itself: handled once the event loop runs.
    void PostClose();

    QWidget* GetDlgItem(int id) const;
    template <class Control>
    Control* DlgItem(int id) const
    {
        return qobject_cast<Control*>(GetDlgItem(id));
    }

    // Puts control in the place of the template's control id, which is deleted: the control takes
    // over its geometry, visibility, focus policy and place in the tab order, and GetDlgItem
    // returns it from then on. Returns false if the template has no such control.
    bool ReplaceDlgItem(int id, QWidget& control);

    SystemMenu* GetSystemMenu() const { return m_systemMenu.get(); }
    // Delivers a system command as if it had been chosen from the system menu.
    void SendSysCommand(unsigned commandId) { OnSysCommand(commandId); }

    DialogBaseUnits BaseUnits() const { return m_baseUnits; }

    // Window timers: each id arms one single-shot timer whose expiry reaches OnTimer.
    void SetTimer(UINT id, long long elapse) { m_timers.Set(id, elapse); }
    bool KillTimer(UINT id) { return m_timers.Kill(id); }
    // Delivers a timer's expiry as if it had come.
    void SendTimer(UINT id) { OnTimer(id); }

    // Centres the dialog in the available area of its screen; it stays centred when it grows.
    void CenterWindow();

    // Enter and the OK button reach OnOK; Esc, the cancel button and the close box OnCancel.
    void accept() override;
    void reject() override;
    void done(int result) override;

protected:
    virtual void DoDataExchange() {}
    virtual bool OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    virtual void OnDestroy() {}
    virtual void OnSysCommand(unsigned commandId);
    virtual void OnTimer(UINT /*id*/) {}

    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void BuildControls(const DialogTemplate& dialogTemplate);
    void FocusFirstTabStop();
    void HoldControls();

    DialogBaseUnits m_baseUnits{};
    std::vector<std::pair<const ControlTemplate*, QWidget*>> m_controls;
    std::unique_ptr<SystemMenu> m_systemMenu;
    WindowTimers m_timers{*this, [this](UINT id) { OnTimer(id); }};
    bool m_centred = false;
    bool m_created = false;
    bool m_destroyed = false;
};
