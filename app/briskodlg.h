// The main dialog: amount, input and output currency, thousands points and the result, which
// is recalculated on every change. The controls are the converter's only state.
#pragma once

#include "templatedialog.h"
#include "vemolinkctrl.h"

#include <QIcon>

class QCheckBox;
class QComboBox;
class QLineEdit;

class CBriskoDlg : public TemplateDialog
{
    Q_OBJECT

public:
    explicit CBriskoDlg(QWidget* parent = nullptr);

protected:
    void DoDataExchange() override;
    bool OnInitDialog() override;
    void OnOK() override;
    void OnDestroy() override;
    void OnSysCommand(unsigned commandId) override;

private:
    void OnInputChanged();
    void SetUpLinks();
    void AppendAboutEntry();
    void FillCurrencyLists();
    void RestoreSettings();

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
