// The banner list: the file banner1.txt beside the program, one banner a line, at least seven
// fields separated by ';' (free text; picture file; target address; period in ms; free text;
// tool-tip text; free text). Read once at start-up into g_bannerList.
#pragma once

#include <string>
#include <vector>

class TemplateDialog;

// The least number of fields of a banner entry, and the fields the rotation reads.
constexpr std::size_t kBannerFieldCount = 7;
enum BannerField : std::size_t
{
    kBannerPicture = 1,
    kBannerTarget = 2,
    kBannerPeriod = 3,
    kBannerToolTip = 5,
};

// The accepted entries, each a whole line with the white space at its ends removed.
extern std::vector<std::string> g_bannerList;

// Appends the entries of a list file's text to list: the text ends at its first NUL, carriage
// returns are dropped, lines are split at line feeds, and every line of seven fields or more is
// an entry; other lines are skipped.
void AppendBannerEntries(std::string text, std::vector<std::string>& list);

// Reads banner1.txt from the program directory into g_bannerList and, when it holds an entry,
// arms the rotation timer of dialog. Every failure is silent: whatever was appended stays.
void LoadBannerList(TemplateDialog& dialog);
