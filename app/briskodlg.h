// The main dialog: amount, input and output currency, thousands points and the result, which
// is recalculated on every change. The controls are the converter's only state.
#pragma once

#include "banner/picstatic.h"
#include "controls/vemolinkctrl.h"
#include "platform/templatedialog.h"
#include "platform/tooltipctrl.h"

#include <QIcon>
#include <QPoint>
#include <QRect>

#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;

// The last pointer position the dialog saw, in its client coordinates: over its own surface and
// over the controls that let the pointer through, such as the banner.
extern QPoint g_ptLastMouse;

class CBriskoDlg : public TemplateDialog
{
    Q_OBJECT

public:
    explicit CBriskoDlg(QWidget* parent = nullptr);
    ~CBriskoDlg() override;

protected:
    bool event(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void DoDataExchange() override;
    bool OnInitDialog() override;
    void OnOK() override;
    void OnDestroy() override;
    void OnSysCommand(unsigned commandId) override;
    void OnTimer(UINT id) override;

private:
    bool PreTranslateMessage(QEvent& event);
    void OnMouseMove(QPoint point);
    void OnLButtonDown(QPoint point);
    void OnSetCursor();
    void OnInputChanged();
    void SetUpLinks();
    void AppendAboutEntry();
    void FillCurrencyLists();
    void RestoreSettings();

    std::unique_ptr<CToolTipCtrl> m_pToolTip;
    QRect m_rcBanner;
    CPicStatic m_picStatic;
    QCheckBox* m_checkThousands = nullptr;
    QComboBox* m_comboOut = nullptr;
    QComboBox* m_comboIn = nullptr;
    QLineEdit* m_editResult = nullptr;
    QLineEdit* m_editAmount = nullptr;
    CVemoLinkCtrl m_linkHome;
    CVemoLinkCtrl m_linkPartner;
    CVemoLinkCtrl m_linkMaker;
    QIcon m_hIcon;
};
