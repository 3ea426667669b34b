// A web link as a child window: one line of text in link colours, underlined, with a focus frame
// and a tool tip of its own. It follows pointer, buttons, keys and focus, opens its target, lets
// the target be dragged into other applications, and reports every event to its parent (see
// linknotify.h), which may refuse an opening or a drag by answering 0.
#pragma once

#include "platform/tooltipctrl.h"
#include "platform/wintrackmouse.h"
#include "platform/winuserservices.h"

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QWidget>

#include <cstdint>
#include <optional>
#include <string>

class TemplateDialog;

class CVemoLinkCtrl : public QWidget
{
    Q_OBJECT

public:
    // The name of the drag format that carries the address.
    static constexpr const char* s_cfURL = "UniformResourceLocator";

    // Builds the control without a place in any window; texts may be set before it gets one.
    CVemoLinkCtrl();

    // Makes the control a child window of parent (see CreateChildWindow) with the identifier id,
    // then sets it up; returns whether the window was made.
    bool Create(const char* windowName, unsigned style, const QRect& rect, QWidget* parent, int id);
    // Takes over the dialog's template control id (see TemplateDialog::ReplaceDlgItem).
    bool SubclassDlgItem(int id, TemplateDialog& dialog);

    // The setters store an empty text for a null pointer. Display text and target repaint at
    // once; the tool-tip text replaces the tip's text and nothing else.
    void SetLinkText(const char* text);
    void SetLinkURL(const char* url);
    void SetLinkToolTip(const char* toolTip);

    int GetDlgCtrlID() const { return m_nID; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // m_dwState: two options, the visited mark and the interaction state.
    enum State : std::uint32_t
    {
        HoverEffect = 0x00000001,
        Visited = 0x00000004,
        ToolTipOption = 0x00000010,
        RightButtonPress = 0x01000000,
        SwallowRelease = 0x02000000,
        PointerInside = 0x20000000,
        DragArmed = 0x40000000,
        Pressed = 0x80000000
    };

    void Initialize();
    bool PreTranslateMessage(QEvent& event);
    // The control's own disabled style; a disabled parent does not count.
    bool IsDisabled() const { return testAttribute(Qt::WA_ForceDisabled); }
    // While the control holds the capture, pointer input reaches it wherever the pointer is;
    // without it, only input over the control does.
    void SetCapture() { m_hasCapture = true; }
    void ReleaseCapture() { m_hasCapture = false; }
    bool ReachesControl(QPoint point) const { return m_hasCapture || rect().contains(point); }
    // The pointer's screen position as the latest pointer event the control received brought it
    // (GetMessagePos); before the first one, where the pointer is.
    QPoint MessagePos() const;

    void OnPaint();
    void OnEnable();
    void OnButtonDown(QPoint point, bool rightButton);
    void OnLButtonUp(QPoint point);
    void OnRButtonUp();
    void OnMButtonDown();
    void OnMButtonUp();
    void RelayMouseMove(QPoint point);
    void OnMouseMove(QPoint point);
    void OnKeyDown(int key);
    void OnKillFocus();
    void OnMouseLeave();
    void OnMouseHover();

    void DragTarget(int endCode, unsigned allowedEffects);
    void OpenLink();
    // The target, or the display text when the target is empty.
    const std::string& OpenedAddress() const;
    // Sends a notification with a proposed value; returns the parent's answer, 0 without parent.
    int NotifyParent(int code, int value);

    CToolTipCtrl m_toolTip;
    QColor m_crBackground;
    QColor m_crLink;
    QColor m_crDisabled;
    QColor m_crVisited;
    QColor m_crHover;
    std::string m_strURL;
    std::string m_strText;
    std::string m_strToolTip;
    QPoint m_ptDragStart;
    std::uint32_t m_dwState = HoverEffect | ToolTipOption;
    QRect m_rcText;
    std::optional<QFont> m_fontNormal;
    std::optional<QFont> m_fontUnderline;
    int m_nID = 0;
    bool m_hasCapture = false;
    std::optional<QPoint> m_ptLastPointer;
    win::MouseTracker m_tracker;
};
