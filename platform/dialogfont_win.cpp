// On Windows the toolkit draws only the faces the system lists, and resolves a face it lacks to
// the first family it knows, whatever that is; so the face is chosen here.
#include "dialogfont.h"

#include <QApplication>
#include <QFontDatabase>

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

// The TrueType faces Windows puts in place of the classic dialog faces.
constexpr std::pair<const char*, const char*> kSystemSubstitutes[] = {
    {"MS Sans Serif", "Microsoft Sans Serif"},
    {"MS Shell Dlg", "Microsoft Sans Serif"},
    {"MS Shell Dlg 2", "Tahoma"},
};

// The usual dialog faces, then sans-serif text faces found where Windows' own are missing.
constexpr const char* kDialogFaces[] = {
    "Microsoft Sans Serif", "Tahoma",          "Segoe UI",  "Arial",    "Verdana",
    "DejaVu Sans",          "Liberation Sans", "Noto Sans", "FreeSans",
};

QString DrawableFace(const QString& face)
{
    QStringList candidates{face};
    for (const auto& [classic, substitute] : kSystemSubstitutes) {
        if (face.compare(QLatin1String(classic), Qt::CaseInsensitive) == 0)
            candidates.append(QLatin1String(substitute));
    }
    for (const char* usual : kDialogFaces)
        candidates.append(QLatin1String(usual));
    const QString chosen = FirstDrawableFace(
        candidates, [] { return QFontDatabase::families(QFontDatabase::Latin); },
        IsDrawableTextFace);
    return chosen.isEmpty() ? face : chosen;
}

char kPlatformOption[] = "-platform";
char kGdiTextPlatform[] = "windows:fontengine=gdi";

} // namespace

std::vector<char*> ToolkitArguments(int argc, char* argv[])
{
    std::vector<char*> arguments(argv, argv + argc);
    const bool platformNamed =
        !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
        std::any_of(arguments.begin(), arguments.end(), [](const char* argument) {
            return std::strcmp(argument, "-platform") == 0 ||
                   std::strcmp(argument, "--platform") == 0;
        });
    if (!platformNamed)
        arguments.insert(arguments.begin() + (argc > 0 ? 1 : 0),
                         {kPlatformOption, kGdiTextPlatform});
    arguments.push_back(nullptr);
    return arguments;
}

QFont DialogFont(const QString& face, int pointSize)
{
    QFont font(DrawableFace(face));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(pointSize);
    return font;
}

void MakeApplicationFontDrawable()
{
    QFont font = QApplication::font();
    const QString face = DrawableFace(font.family());
    if (face == font.family())
        return;
    font.setFamily(face);
    QApplication::setFont(font);
}
