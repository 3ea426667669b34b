// Start-up of the banner: the only place that tells the user of a broken installation.
#include "bannerstartup.h"

#include "bannerlist.h"
#include "bannerrandom.h"
#include "bannerrotation.h"
#include "bannersize.h"
#include "clientfirm.h"
#include "picstatic.h"

#include "platform/messagebox.h"
#include "platform/pathtext.h"
#include "platform/templatedialog.h"
#include "platform/tooltipctrl.h"
#include "support/filenames.h"
#include "support/systeminfo.h"

#include <QByteArray>

#include <cstdio>
#include <string>

namespace {

constexpr const char* kInstallationTestFile = "berechnung1.dat";
// With kStartUpPictureNumber this gives "berechnung13.dat".
constexpr const char* kStartUpPictureFormat = "berechnung%d.dat";
constexpr int kStartUpPictureNumber = 13;
constexpr const char* kMissingFileMessage = "Die Datei\n\n'%s'\n\nkonnte nicht gefunden werden!";
constexpr const char* kMissingFileCaption = "Fehler";

// printf-style formatting into a text of the size it needs.
template <class... Args>
std::string Format(const char* format, const Args&... args)
{
    // The first call only measures: it returns the length without the terminator, or a negative
    // value on failure, which ends as an empty text. The arguments go through C varargs, so
    // strings must be passed as const char*.
    const int length = std::snprintf(nullptr, 0, format, args...);
    std::string text(static_cast<std::size_t>(length > 0 ? length : 0), '\0');
    // The extra byte is for the terminator, which lands on the string's own closing NUL.
    std::snprintf(text.data(), text.size() + 1, format, args...);
    return text;
}

} // namespace

bool StartBanner(TemplateDialog& dialog, CPicStatic& banner, QRect& rcBanner,
                 std::unique_ptr<CToolTipCtrl>& toolTip)
{
    std::filesystem::path testPath = c_SystemInfo().m_programDirectory;
    testPath += kInstallationTestFile;
    if (!FileExists(testPath)) {
        // A named variable keeps the bytes alive while Format reads them through constData().
        const QByteArray shownPath = QStringOfPath(testPath).toUtf8();
        MessageBox(&dialog, Format(kMissingFileMessage, shownPath.constData()), kMissingFileCaption,
                   MB_OK | MB_ICONERROR);
        // On this path toolTip stays null and rcBanner untouched; the dialog's timer and event
        // handlers test the pointer before using it.
        dialog.PostClose();
        return false;
    }

    dialog.CenterWindow();
    banner.resize(kBannerOuterWidth, kBannerOuterHeight);
    // Taken after the resize, since the tool tip, the hand cursor and the click test all rely on
    // this rectangle.
    rcBanner = banner.geometry();
    // Must precede the first rotation step, which draws its entry from this generator.
    SeedBannerRandom();

    std::filesystem::path picturePath = c_SystemInfo().m_programDirectory;
    picturePath += Format(kStartUpPictureFormat, kStartUpPictureNumber);
    banner.LoadPicture(picturePath);

    const QString tipText = QString::fromUtf8(kClientHomePageTip);
    toolTip = std::make_unique<CToolTipCtrl>();
    toolTip->Create();
    toolTip->AddTool(dialog, tipText, rcBanner, kBannerToolId);
    toolTip->SetToolRect(dialog, kBannerToolId, rcBanner);
    toolTip->Activate(true);
    banner.setAccessibleName(tipText);

    // Comes last because it may arm the rotation timer, whose handler needs the tool tip made
    // above.
    LoadBannerList(dialog);
    return true;
}
