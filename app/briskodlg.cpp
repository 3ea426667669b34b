// Main dialog: initialisation order, the conversion step, settings and the About entry.
#include "briskodlg.h"

#include "aboutdlg.h"
#include "rememberedsettings.h"

#include "banner/bannerlist.h"
#include "banner/bannerrotation.h"
#include "banner/bannerstartup.h"
#include "banner/clientfirm.h"
#include "conversion/amountcontrols.h"
#include "conversion/currencytable.h"
#include "conversion/eurovalue.h"
#include "platform/privateprofile.h"
#include "platform/profilelocation.h"
#include "platform/systemmenu.h"
#include "platform/urlopener.h"
#include "platform/windowicons.h"
#include "resources/dialogtemplates.h"
#include "resources/resource.h"
#include "resources/resourceicon.h"
#include "resources/stringtable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

namespace {

// Display text, target and tool tip of each link, in set-up order.
struct LinkTexts
{
    CVemoLinkCtrl CBriskoDlg::*link;
    const char* text;
    const char* target;
    const char* toolTip;
};

// What a screen reader says for each input control: the label in front of its row.
struct AccessibleLabel
{
    int id;
    const char* name;
};
constexpr AccessibleLabel kAccessibleLabels[] = {
    {IDC_AMOUNT, "Eingabewährung:"},
    {IDC_CURRENCY_IN, "Eingabewährung:"},
    {IDC_RESULT, "Ausgabewährung:"},
    {IDC_CURRENCY_OUT, "Ausgabewährung:"},
};

// Gives control the accessible name label. Screen readers on Linux read a list by its selected
// entry and take its label from the text that names the list as its buddy, so that text is
// found among the dialog's static texts.
void NameForScreenReaders(QWidget& control, const QString& label, const QWidget& dialog)
{
    control.setAccessibleName(label);
    if (!qobject_cast<QComboBox*>(&control))
        return;
    for (QLabel* text : dialog.findChildren<QLabel*>()) {
        if (text->text() == label)
            text->setBuddy(&control);
    }
}

} // namespace

QPoint g_ptLastMouse;

CBriskoDlg::CBriskoDlg(QWidget* parent)
    : TemplateDialog(MainDialogTemplate(), parent)
    , m_hIcon(LoadIconResource(IDR_MAINFRAME))
{
    // Pointer moves reach the dialog without a button held, as the banner's cursor needs.
    setMouseTracking(true);
}

CBriskoDlg::~CBriskoDlg() = default;

void CBriskoDlg::DoDataExchange()
{
    m_picStatic.SubclassDlgItem(IDC_BANNER, *this);
    m_checkThousands = DlgItem<QCheckBox>(IDC_THOUSANDS);
    m_comboOut = DlgItem<QComboBox>(IDC_CURRENCY_OUT);
    m_comboIn = DlgItem<QComboBox>(IDC_CURRENCY_IN);
    m_editResult = DlgItem<QLineEdit>(IDC_RESULT);
    m_editAmount = DlgItem<QLineEdit>(IDC_AMOUNT);
    m_linkHome.SubclassDlgItem(IDC_LINK_HOME, *this);
    m_linkPartner.SubclassDlgItem(IDC_LINK_PARTNER, *this);
    m_linkMaker.SubclassDlgItem(IDC_LINK_MAKER, *this);
    for (const AccessibleLabel& label : kAccessibleLabels)
        NameForScreenReaders(*GetDlgItem(label.id), QString::fromUtf8(label.name), *this);

    // The amount's text change (also when the program sets it), a user's choice in either list
    // and a user's click on the check box recalculate.
    connect(m_editAmount, &QLineEdit::textChanged, this, &CBriskoDlg::OnInputChanged);
    connect(m_comboIn, &QComboBox::activated, this, &CBriskoDlg::OnInputChanged);
    connect(m_comboOut, &QComboBox::activated, this, &CBriskoDlg::OnInputChanged);
    connect(m_checkThousands, &QCheckBox::clicked, this, &CBriskoDlg::OnInputChanged);
}

bool CBriskoDlg::OnInitDialog()
{
    TemplateDialog::OnInitDialog();
    SetUpLinks();
    AppendAboutEntry();
    SetWindowIcons(*this, m_hIcon);
    FillCurrencyLists();
    m_comboIn->setCurrentIndex(kFirstRunCurrencyIn);
    m_comboOut->setCurrentIndex(kFirstRunCurrencyOut);
    RestoreSettings();
    OnInputChanged();
    return StartBanner(*this, m_picStatic, m_rcBanner, m_pToolTip);
}

void CBriskoDlg::SetUpLinks()
{
    static const LinkTexts kLinks[] = {
        {&CBriskoDlg::m_linkHome, kClientHomePage, kClientHomePage, kClientHomePageTip},
        {&CBriskoDlg::m_linkPartner, "www.vergleichsdach.example",
         "http://www.vergleichsdach.example/", "www.vergleichsdach.example"},
        {&CBriskoDlg::m_linkMaker, "www.lumtrax.example", "http://www.lumtrax.example/",
         "Lumtrax Gmbh"},
    };
    for (const LinkTexts& texts : kLinks) {
        CVemoLinkCtrl& link = this->*texts.link;
        link.SetLinkText(texts.text);
        link.SetLinkURL(texts.target);
        link.SetLinkToolTip(texts.toolTip);
    }
}

void CBriskoDlg::AppendAboutEntry()
{
    SystemMenu* menu = GetSystemMenu();
    if (!menu)
        return;
    const std::string_view text = LoadResourceString(IDS_ABOUTBOX);
    if (text.empty())
        return;
    menu->AppendSeparator();
    menu->AppendItem(IDM_ABOUTBOX,
                     QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

void CBriskoDlg::FillCurrencyLists()
{
    for (const char* name : CurrencyNames) {
        m_comboIn->addItem(QString::fromUtf8(name));
        m_comboOut->addItem(QString::fromUtf8(name));
    }
}

void CBriskoDlg::RestoreSettings()
{
    const RememberedSettings settings = ReadRememberedSettings(PrivateProfile(ProfileFilePath()));
    m_comboIn->setCurrentIndex(settings.currencyIn);
    m_comboOut->setCurrentIndex(settings.currencyOut);
    m_editAmount->setText(QString::fromLocal8Bit(settings.input));
    m_checkThousands->setChecked(settings.useThousandsPoints != 0);
}

void CBriskoDlg::OnInputChanged()
{
    const bool thousandsPoints = m_checkThousands->isChecked();
    const double amount = ReadAmount(2, *m_editAmount, thousandsPoints);
    const double result =
        ConvertAmount(amount, m_comboIn->currentIndex(), m_comboOut->currentIndex());
    ShowAmount(result, 2, *m_editResult, thousandsPoints);
}

void CBriskoDlg::OnOK()
{
    // Enter never closes the converter.
}

void CBriskoDlg::OnDestroy()
{
    PrivateProfile profile(ProfileFilePath());
    WriteRememberedSettings(profile, {m_comboIn->currentIndex(), m_comboOut->currentIndex(),
                                      m_editAmount->text().toLocal8Bit().toStdString(),
                                      m_checkThousands->isChecked() ? 1 : 0});
    profile.Save();
}

void CBriskoDlg::OnSysCommand(unsigned commandId)
{
    if ((commandId & 0xFFF0) == IDM_ABOUTBOX) {
        CAboutDlg about(this);
        about.DoModal();
        return;
    }
    TemplateDialog::OnSysCommand(commandId);
}

void CBriskoDlg::OnTimer(UINT id)
{
    KillTimer(id);
    if (m_pToolTip)
        RotateBanner(*this, m_picStatic, *m_pToolTip);
}

bool CBriskoDlg::event(QEvent* event)
{
    return PreTranslateMessage(*event) || TemplateDialog::event(event);
}

bool CBriskoDlg::PreTranslateMessage(QEvent& event)
{
    return m_pToolTip && m_pToolTip->RelayEvent(*this, event);
}

void CBriskoDlg::mouseMoveEvent(QMouseEvent* event)
{
    OnMouseMove(event->position().toPoint());
    TemplateDialog::mouseMoveEvent(event);
}

// A pointer may enter without moving inside (Wayland reports only the entry when it jumps in);
// where it entered counts as a move, as on Windows.
void CBriskoDlg::enterEvent(QEnterEvent* event)
{
    OnMouseMove(event->position().toPoint());
    TemplateDialog::enterEvent(event);
}

void CBriskoDlg::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        OnLButtonDown(event->position().toPoint());
    TemplateDialog::mousePressEvent(event);
}

// The second press of a double click does nothing: the toolkit would hand it to the press
// handler once more and open the banner's address twice.
void CBriskoDlg::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
}

void CBriskoDlg::OnMouseMove(QPoint point)
{
    g_ptLastMouse = point;
    OnSetCursor();
}

void CBriskoDlg::OnSetCursor()
{
    if (m_rcBanner.contains(g_ptLastMouse))
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
}

void CBriskoDlg::OnLButtonDown(QPoint point)
{
    if (m_rcBanner.contains(point))
        OpenUrl(m_picStatic.m_strTarget);
}
