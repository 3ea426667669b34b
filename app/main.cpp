// Program entry: the toolkit's application object, then the converter.
#include "briskoapp.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    CBriskoApp theApp;
    theApp.InitInstance();
    return 0;
}
