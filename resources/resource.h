// The program's resource ids: dialog templates, strings, icons, the main dialog's controls and
// the system-menu entry it appends.
#pragma once

// Dialog templates.
enum : int
{
    IDD_ABOUTBOX = 100,
    IDD_BRISKO_DIALOG = 102
};

// Strings.
enum : int
{
    IDS_ABOUTBOX = 101
};

// Icons.
enum : int
{
    IDR_MAINFRAME = 128
};

// Controls of the main dialog.
enum : int
{
    IDC_LINK_HOME = 1000,
    IDC_LINK_PARTNER = 1001,
    IDC_AMOUNT = 1002,
    IDC_RESULT = 1003,
    IDC_CURRENCY_IN = 1005,
    IDC_CURRENCY_OUT = 1006,
    IDC_THOUSANDS = 1007,
    IDC_BANNER = 1008,
    IDC_LINK_MAKER = 2001
};

// System command of the About entry; the low four bits are free for the system's own use.
constexpr unsigned IDM_ABOUTBOX = 0x0010;
