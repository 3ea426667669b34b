// Test entry point for widget tests: GoogleTest inside a QApplication.
#include "platform/dialogfont.h"
#include "platform/itemviewtheme.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <vector>

int main(int argc, char* argv[])
{
    testing::InitGoogleTest(&argc, argv);
    // Listing the tests (CTest's discovery at build time) needs no display.
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    // The program's own text renderer and style preparation.
    std::vector<char*> arguments = ToolkitArguments(argc, argv);
    int argumentCount = static_cast<int>(arguments.size()) - 1;
    QApplication application(argumentCount, arguments.data());
    PrepareItemViewTheme();
    return RUN_ALL_TESTS();
}
