// Prints the name of the widget style the toolkit chooses for the system it runs on, as the
// program's own start-up would take it: started from a package's folder, from that folder's
// libraries and plugins.
#include <QApplication>
#include <QStyle>

#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    std::printf("%s\n", qPrintable(application.style()->name()));
    return 0;
}
