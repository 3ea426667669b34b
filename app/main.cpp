// Program entry: the toolkit's application object, then the converter.
#include "briskoapp.h"
#include "toolkittexts.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    InstallGermanToolkitTexts(application);
    CBriskoApp theApp;
    theApp.InitInstance();
    return 0;
}
