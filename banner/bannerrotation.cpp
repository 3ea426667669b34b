// Nothing is cached between steps: each splits its entry, locates the program directory and
// decodes the picture from disk afresh.
#include "bannerrotation.h"

#include "bannerlist.h"
#include "bannerrandom.h"
#include "bannertimer.h"
#include "picstatic.h"

#include "platform/pathtext.h"
#include "platform/templatedialog.h"
#include "platform/tooltipctrl.h"
#include "support/filenames.h"
#include "support/stringtokenizer.h"
#include "support/systeminfo.h"

#include <cstdlib>

long long BannerPeriod(const std::string& field)
{
    return std::strtoll(field.c_str(), nullptr, 10);
}

void RotateBanner(TemplateDialog& dialog, CPicStatic& banner, CToolTipCtrl& toolTip)
{
    const std::size_t count = g_bannerList.size();
    if (count == 0)
        return;
    std::string entry = g_bannerList[NextBannerIndex(count)];
    const c_StringTokenizer fields(entry, ';', true, false);
    const std::vector<std::string>& field = fields.m_tokens;

    const c_SystemInfo info;
    std::filesystem::path picturePath = info.m_programDirectory;
    AppendBackslash(picturePath);
    // The list's names are texts in the system's encoding, joined to the directory as they are.
    picturePath += PathFromSystemText(field[kBannerPicture]);
    if (FileExists(picturePath)) {
        banner.LoadPicture(picturePath);
        banner.m_strTarget = field[kBannerTarget];
        const QString tipText = QString::fromLocal8Bit(field[kBannerToolTip]);
        toolTip.UpdateTipText(tipText, dialog, kBannerToolId);
        // Screen readers name the banner by the text its tip shows.
        banner.setAccessibleName(tipText);
    }
    if (count > 1)
        dialog.SetTimer(kBannerTimerId, BannerPeriod(field[kBannerPeriod]));
}
