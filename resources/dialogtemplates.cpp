// Dialog templates 100 and 102 as data, in template order (which is also the tab order).
#include "dialogtemplates.h"

#include "resource.h"
#include "resourceicon.h"

#include <iterator>

namespace {

// Holds both dialogs as constant tables and hands them out by reference. Each template ties a
// caption, font, size and style flags to its control array, whose length comes from std::size, so
// an added row is counted without further change. LoadIconResource goes along as a function
// pointer, so the icon id in a row is resolved only when that function is called.
constexpr unsigned kShown = kVisible;
constexpr unsigned kShownTab = kVisible | kTabStop;
// Also used for the result field, which adds kReadOnly and so stays reachable by Tab.
constexpr unsigned kShownEdit = kVisible | kTabStop | kBorder | kAlignRight;

// Six rows carry both kVisible and kTabStop: amount, input list, result, output list, check box
// and IDCANCEL. Moving one of them changes the keyboard order that the accessibility test expects.
// IDOK and IDC_LINK_PARTNER have kTabStop without kVisible, so they start hidden. Several rows
// share IDC_STATIC, so that id does not single out a control.
const ControlTemplate kMainControls[] = {
    {IDC_LINK_HOME, ControlKind::PushButton, "Button1", {32, 10, 100, 14}, kShown, 0},
    {IDC_STATIC,
     ControlKind::StaticText,
     "Einfach weniger zahlen: Versicherungsvergleich bei",
     {72, 34, 168, 8},
     0,
     0},
    {IDC_LINK_PARTNER, ControlKind::PushButton, "Button1", {238, 33, 60, 9}, kTabStop, 0},
    {IDC_STATIC, ControlKind::StaticText, "Eingabewährung:", {78, 64, 57, 8}, kShown, 0},
    {IDC_AMOUNT, ControlKind::Edit, "", {140, 62, 58, 14}, kShownEdit, 0},
    {IDC_CURRENCY_IN, ControlKind::DropDownCombo, "", {200, 62, 120, 116}, kShownTab, 0},
    {IDC_STATIC, ControlKind::StaticText, "Ausgabewährung:", {78, 80, 58, 8}, kShown, 0},
    {IDC_RESULT, ControlKind::Edit, "", {140, 78, 58, 14}, kShownEdit | kReadOnly, 0},
    {IDC_CURRENCY_OUT, ControlKind::DropDownCombo, "", {200, 78, 120, 116}, kShownTab, 0},
    {IDC_THOUSANDS,
     ControlKind::AutoCheckBox,
     "Tausenderpunkte unterstützen",
     {78, 98, 222, 10},
     kShownTab,
     0},
    {IDOK, ControlKind::PushButton, "Beenden", {106, 358, 50, 14}, kTabStop, 0},
    {IDCANCEL, ControlKind::PushButton, "Beenden", {174, 361, 50, 14}, kShownTab, 0},
    {IDC_STATIC, ControlKind::StaticIcon, "", {7, 7, 21, 20}, kShown, IDR_MAINFRAME},
    {IDC_STATIC, ControlKind::GroupBox, "Berechnung:", {70, 46, 256, 69}, kShown, 0},
    {IDC_STATIC, ControlKind::GroupBox, "", {70, 307, 256, 43}, kShown, 0},
    // Wide enough for the maker's whole address in the dialog font.
    {IDC_LINK_MAKER, ControlKind::PushButton, "", {186, 323, 76, 9}, kShown, 0},
    {IDC_STATIC,
     ControlKind::StaticText,
     "Ein Programm aus dem Hause",
     {80, 314, 237, 9},
     kShown | kAlignCenter,
     0},
    {IDC_STATIC, ControlKind::StaticText, "Lumtrax Gmbh,", {132, 326, 52, 8}, kShown, 0},
    {IDC_STATIC,
     ControlKind::StaticText,
     "Alle Angaben ohne Gewährleistung.",
     {74, 338, 248, 8},
     kShown | kAlignCenter,
     0},
    {IDC_BANNER, ControlKind::StaticText, "Static", {7, 36, 60, 256}, kShown | kClientEdge, 0},
};

// The accessibility test compares the four texts here word for word, so a changed text must be
// changed there too.
const ControlTemplate kAboutControls[] = {
    {IDC_STATIC, ControlKind::StaticIcon, "", {11, 17, 20, 20}, kShown, IDR_MAINFRAME},
    {IDC_STATIC, ControlKind::StaticText, "Dornavel Version 1.0", {40, 10, 119, 8}, kShown, 0},
    {IDC_STATIC,
     ControlKind::StaticText,
     "Copyright (C) 2002 Lumtrax Gmbh",
     {40, 24, 175, 8},
     kShown,
     0},
    {IDOK, ControlKind::DefPushButton, "OK", {92, 54, 50, 14}, kShownTab, 0},
    {IDC_STATIC,
     ControlKind::StaticText,
     "Programm: Lumtrax Gmbh, www.lumtrax.example",
     {40, 39, 175, 8},
     kShown,
     0},
};

// The size must enclose the control rectangles: the group boxes reach 70 + 256 = 326 of 333
// across, and IDCANCEL reaches 361 + 14 = 375 of 385 down.
const DialogTemplate kMainDialog = {
    "Euro-Umrechnung",
    8,
    "MS Sans Serif",
    {0, 0, 333, 385},
    kDialogSystemMenu | kDialogMinimizeBox | kDialogAppWindow,
    kMainControls,
    std::size(kMainControls),
    LoadIconResource,
};

const DialogTemplate kAboutDialog = {
    "Info über Dornavel",      8,
    "MS Sans Serif",           {0, 0, 235, 79},
    kDialogSystemMenu,         kAboutControls,
    std::size(kAboutControls), LoadIconResource,
};

} // namespace

// The template has static storage, so the reference stays valid while the program runs.
const DialogTemplate& AboutDialogTemplate()
{
    return kAboutDialog;
}

const DialogTemplate& MainDialogTemplate()
{
    return kMainDialog;
}
