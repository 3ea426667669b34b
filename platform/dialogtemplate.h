// Dialog templates as data: the dialog's caption, font, size and styles, and its controls in
// template order (which is also the tab order). Positions and sizes are in dialog units.
#pragma once

#include <cstddef>

class QIcon;

struct DialogRect
{
    int x;
    int y;
    int cx;
    int cy;
};

enum class ControlKind
{
    PushButton,
    DefPushButton,
    AutoCheckBox,
    GroupBox,
    StaticText,
    StaticIcon,
    Edit,
    DropDownCombo,
};

// Window and control styles that matter to the builder.
enum ControlStyle : unsigned
{
    kVisible = 1u << 0,
    kTabStop = 1u << 1,
    kBorder = 1u << 2,
    kAlignRight = 1u << 3,  // ES_RIGHT
    kAlignCenter = 1u << 4, // SS_CENTER
    kReadOnly = 1u << 5,
    kClientEdge = 1u << 6, // WS_EX_CLIENTEDGE: sunken edge
};

// The width of the sunken edge, in pixels on every side.
constexpr int kClientEdgeWidth = 2;

enum DialogStyle : unsigned
{
    kDialogMinimizeBox = 1u << 0,
    kDialogSystemMenu = 1u << 1,
    kDialogAppWindow = 1u << 2, // WS_EX_APPWINDOW: a task-bar entry of its own
};

// Identifiers the dialog manager gives a meaning of its own.
enum : int
{
    IDOK = 1,
    IDCANCEL = 2,
    IDC_STATIC = -1
};

struct ControlTemplate
{
    int id;
    ControlKind kind;
    const char* text; // UTF-8; for StaticIcon unused
    DialogRect rect;
    unsigned styles;
    int iconId; // StaticIcon only
};

// The icon with the given resource id, as the program keeps its icons.
using IconResourceLoader = QIcon (*)(int id);

struct DialogTemplate
{
    const char* caption;
    int fontPointSize;
    const char* fontFace;
    DialogRect rect;
    unsigned styles;
    const ControlTemplate* controls;
    std::size_t controlCount;
    IconResourceLoader loadIcon; // where icon controls find their icons; null: no icons
};
