// Program entry: the command line's own requests, the display check, the toolkit's application
// object, then the converter.
#include "briskoapp.h"
#include "commandline.h"
#include "desktopidentity.h"
#include "displaycheck.h"
#include "toolkittexts.h"

#include "platform/dialogfont.h"
#include "platform/itemviewtheme.h"

#include <QApplication>

#include <cstdio>
#include <vector>

int main(int argc, char* argv[])
{
    if (const auto answer = CommandLineAnswer(argc, argv)) {
        std::fputs(answer->c_str(), stdout);
        return 0;
    }
    // Without a display the toolkit would abort with advice that does not fit.
    if (DisplayServerMissing(argc, argv)) {
        std::fputs(kNoDesktopMessage, stderr);
        return 1;
    }
    std::vector<char*> arguments = ToolkitArguments(argc, argv);
    int argumentCount = static_cast<int>(arguments.size()) - 1;
    QApplication application(argumentCount, arguments.data());
    SetDesktopIdentity();
    MakeApplicationFontDrawable();
    PrepareItemViewTheme();
    InstallGermanToolkitTexts(application);
    CBriskoApp theApp;
    theApp.InitInstance();
    return 0;
}
