// On Linux the font configuration resolves any family, the classic dialog faces included, to a
// text face of the kind asked for.
#include "dialogfont.h"

std::vector<char*> ToolkitArguments(int argc, char* argv[])
{
    std::vector<char*> arguments(argv, argv + argc);
    arguments.push_back(nullptr);
    return arguments;
}

QFont DialogFont(const QString& face, int pointSize)
{
    QFont font(face);
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(pointSize);
    return font;
}

void MakeApplicationFontDrawable() {}
