// Template dialog: widget construction from the template, keys, system menu and life cycle.
#include "templatedialog.h"

#include "dialogfont.h"
#include "dropdownlist.h"
#include "groupbox.h"
#include "systemmenu.h"

#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>

namespace {

// The size Windows gives an icon static control: the system's large icon.
constexpr int kIconSize = 32;
// The margin dialog layouts keep between their controls and the window's edges, in dialog units.
constexpr int kEdgeMargin = 7;

Qt::WindowFlags WindowFlagsFor(unsigned styles)
{
    // An application window is an ordinary top-level window with its own task-bar entry.
    Qt::WindowFlags flags = (styles & kDialogAppWindow) ? Qt::Window : Qt::Dialog;
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (styles & kDialogSystemMenu)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (styles & kDialogMinimizeBox)
        flags |= Qt::WindowMinimizeButtonHint;
    return flags;
}

QWidget* MakeControl(const ControlTemplate& control, IconResourceLoader loadIcon, QWidget* parent)
{
    const QString text = QString::fromUtf8(control.text);
    switch (control.kind) {
    case ControlKind::PushButton:
    case ControlKind::DefPushButton: {
        auto* button = new QPushButton(text, parent);
        button->setDefault(control.kind == ControlKind::DefPushButton);
        return button;
    }
    case ControlKind::AutoCheckBox:
        return new QCheckBox(text, parent);
    case ControlKind::GroupBox:
        return new GroupBox(text, parent);
    case ControlKind::StaticText:
    case ControlKind::StaticIcon: {
        auto* label = new QLabel(parent);
        label->setTextFormat(Qt::PlainText);
        if (control.kind == ControlKind::StaticText)
            label->setText(text);
        else if (loadIcon)
            label->setPixmap(loadIcon(control.iconId).pixmap(kIconSize, kIconSize));
        label->setWordWrap(true);
        label->setAlignment(((control.styles & kAlignCenter) ? Qt::AlignHCenter : Qt::AlignLeft) |
                            Qt::AlignTop);
        if (control.styles & kClientEdge) {
            label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            label->setLineWidth(kClientEdgeWidth);
        }
        // Static controls without the notify style let mouse input through to the dialog.
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        return label;
    }
    case ControlKind::Edit: {
        auto* edit = new QLineEdit(text, parent);
        edit->setAlignment((control.styles & kAlignRight) ? Qt::AlignRight : Qt::AlignLeft);
        edit->setReadOnly(control.styles & kReadOnly);
        edit->setFrame(control.styles & kBorder);
        return edit;
    }
    case ControlKind::DropDownCombo:
        return new DropDownList(parent);
    }
    return nullptr;
}

Qt::FocusPolicy FocusPolicyFor(const ControlTemplate& control)
{
    if (control.kind == ControlKind::StaticText || control.kind == ControlKind::StaticIcon ||
        control.kind == ControlKind::GroupBox)
        return Qt::NoFocus;
    return (control.styles & kTabStop) ? Qt::StrongFocus : Qt::ClickFocus;
}

// Template height of a drop-down list includes its dropped list; the closed control keeps
// its natural height, and the list shows as many entries as the template height allows.
void FitComboBox(QComboBox& combo, QRect& geometry)
{
    const int closedHeight = combo.sizeHint().height();
    const int entryHeight = combo.fontMetrics().height() + 2;
    combo.setMaxVisibleItems(qMax(1, (geometry.height() - closedHeight) / entryHeight));
    geometry.setHeight(closedHeight);
}

// Enter on the main keyboard or the keypad, with no modifier held.
bool IsPlainEnter(const QKeyEvent& event)
{
    return (event.key() == Qt::Key_Return && event.modifiers() == Qt::NoModifier) ||
           (event.key() == Qt::Key_Enter &&
            (event.modifiers() == Qt::NoModifier || event.modifiers() == Qt::KeypadModifier));
}

} // namespace

TemplateDialog::TemplateDialog(const DialogTemplate& dialogTemplate, QWidget* parent)
    : QDialog(parent, WindowFlagsFor(dialogTemplate.styles))
{
    setWindowTitle(QString::fromUtf8(dialogTemplate.caption));
    const QFont font =
        DialogFont(QString::fromUtf8(dialogTemplate.fontFace), dialogTemplate.fontPointSize);
    setFont(font);
    m_baseUnits = BaseUnitsOf(font);
    setFixedSize(MapDialogRect(dialogTemplate.rect, m_baseUnits).size());
    BuildControls(dialogTemplate);

    if (dialogTemplate.styles & kDialogSystemMenu) {
        m_systemMenu =
            std::make_unique<SystemMenu>(this, (dialogTemplate.styles & kDialogMinimizeBox) != 0,
                                         [this](unsigned commandId) { OnSysCommand(commandId); });
        auto* shortcut = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Space), this);
        connect(shortcut, &QShortcut::activated, this,
                [this] { m_systemMenu->Popup(mapToGlobal(QPoint(0, 0))); });
    }
}

TemplateDialog::~TemplateDialog() = default;

void TemplateDialog::BuildControls(const DialogTemplate& dialogTemplate)
{
    for (std::size_t i = 0; i < dialogTemplate.controlCount; ++i) {
        const ControlTemplate& control = dialogTemplate.controls[i];
        QWidget* widget = MakeControl(control, dialogTemplate.loadIcon, this);
        QRect geometry = MapDialogRect(control.rect, m_baseUnits);
        if (auto* combo = qobject_cast<QComboBox*>(widget))
            FitComboBox(*combo, geometry);
        if (control.kind == ControlKind::StaticIcon)
            geometry.setSize(QSize(kIconSize, kIconSize));
        widget->setGeometry(geometry);
        widget->setFocusPolicy(FocusPolicyFor(control));
        if (!(control.styles & kVisible))
            widget->hide();
        if (control.kind == ControlKind::GroupBox)
            widget->lower();
        if (auto* button = qobject_cast<QPushButton*>(widget)) {
            if (control.id == IDOK)
                connect(button, &QPushButton::clicked, this, &TemplateDialog::accept);
            else if (control.id == IDCANCEL)
                connect(button, &QPushButton::clicked, this, &TemplateDialog::reject);
        }
        m_controls.emplace_back(&control, widget);
    }
}

QWidget* TemplateDialog::GetDlgItem(int id) const
{
    for (const auto& [control, widget] : m_controls) {
        if (control->id == id)
            return widget;
    }
    return nullptr;
}

bool TemplateDialog::ReplaceDlgItem(int id, QWidget& control)
{
    for (auto& [templateControl, widget] : m_controls) {
        if (templateControl->id != id)
            continue;
        QWidget* replaced = widget;
        control.setParent(this);
        control.setGeometry(replaced->geometry());
        control.setFocusPolicy(replaced->focusPolicy());
        control.setHidden(replaced->isHidden());
        control.stackUnder(replaced);
        // Right after the replaced control in the tab order, which then leaves its place.
        QWidget::setTabOrder(replaced, &control);
        // The dialog keeps Enter for itself; a control in a template control's place does not
        // ask for it.
        control.installEventFilter(this);
        delete replaced;
        widget = &control;
        return true;
    }
    return false;
}

void TemplateDialog::Create()
{
    if (m_created)
        return;
    m_created = true;
    if (OnInitDialog())
        FocusFirstTabStop();
    HoldControls();
}

// Controls take their sizes from the font, and some are sized in pixels (the icon, a control set
// up in OnInitDialog): on a small font the template's size may not hold them all.
void TemplateDialog::HoldControls()
{
    const QRect controls = childrenRect();
    if (controls.isEmpty())
        return;
    const QRect margin = MapDialogRect({0, 0, kEdgeMargin, kEdgeMargin}, m_baseUnits);
    const QSize needed(controls.right() + 1 + margin.width(),
                       controls.bottom() + 1 + margin.height());
    if (size().expandedTo(needed) == size())
        return;
    setFixedSize(size().expandedTo(needed));
    if (m_centred)
        CenterWindow();
}

int TemplateDialog::DoModal()
{
    Create();
    return exec();
}

bool TemplateDialog::OnInitDialog()
{
    DoDataExchange();
    return true;
}

void TemplateDialog::FocusFirstTabStop()
{
    for (const auto& [control, widget] : m_controls) {
        if ((control->styles & kTabStop) && (control->styles & kVisible) && widget->isEnabled()) {
            widget->setFocus(Qt::TabFocusReason);
            // The dialog manager selects an edit's whole text when it gets the first focus.
            if (auto* edit = qobject_cast<QLineEdit*>(widget))
                edit->selectAll();
            return;
        }
    }
}

void TemplateDialog::CenterWindow()
{
    const QScreen* display = screen();
    if (!display)
        return;
    m_centred = true;
    QRect placed = frameGeometry();
    placed.moveCenter(display->availableGeometry().center());
    move(placed.topLeft());
}

void TemplateDialog::EndDialog(int result)
{
    done(result);
}

void TemplateDialog::PostClose()
{
    QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

void TemplateDialog::OnOK()
{
    EndDialog(IDOK);
}

void TemplateDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

void TemplateDialog::OnSysCommand(unsigned commandId)
{
    if (commandId == SC_MINIMIZE)
        showMinimized();
    else if (commandId == SC_CLOSE)
        close();
}

void TemplateDialog::accept()
{
    OnOK();
}

void TemplateDialog::reject()
{
    OnCancel();
}

void TemplateDialog::done(int result)
{
    QDialog::done(result);
    // The destroy step belongs to a dialog that was initialised, and runs once.
    if (m_created && !m_destroyed) {
        m_destroyed = true;
        OnDestroy();
        m_timers.KillAll();
    }
}

bool TemplateDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && IsPlainEnter(*static_cast<QKeyEvent*>(event))) {
        accept();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TemplateDialog::keyPressEvent(QKeyEvent* event)
{
    if (IsPlainEnter(*event)) {
        accept();
        return;
    }
    const bool plainKey = event->modifiers() == Qt::NoModifier;
    if (plainKey && event->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TemplateDialog::contextMenuEvent(QContextMenuEvent* event)
{
    if (m_systemMenu)
        m_systemMenu->Popup(event->globalPos());
}
