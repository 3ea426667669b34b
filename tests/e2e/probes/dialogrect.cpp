// Prints where controls of the main dialog lie in its window, "X Y WIDTH HEIGHT" in logical
// pixels a line each: the end-to-end scripts find the controls of the real window on the screen
// with it. The program's own dialog is made, in a program directory and with settings of its
// own, with the fonts of this machine, so every position is the one the program's window has. A
// control is named by its id's name in the code (IDC_BANNER, from resources/resource.h; IDCANCEL,
// the dialog manager's), a static text or a group box's caption by its text; "window" names the
// whole window.
// Usage: dialogrect CONTROL...   (QT_QPA_PLATFORM=offscreen: no window is shown)
#include "tests/fixtures/jpegwriter.h"
#include "tests/fixtures/programdir.h"

#include "app/briskodlg.h"
#include "platform/dialogtemplate.h"
#include "platform/groupbox.h"
#include "platform/profilelocation.h"
#include "resources/resource.h"

#include <QApplication>
#include <QLabel>

#include <cstdio>
#include <cstring>

namespace {

// The main dialog's controls by the names the code gives their ids, so that the scripts name
// them as the code does and no id is written down twice.
struct NamedControl
{
    const char* name;
    int id;
};
constexpr NamedControl kControls[] = {
    {"IDC_LINK_HOME", IDC_LINK_HOME},     {"IDC_LINK_PARTNER", IDC_LINK_PARTNER},
    {"IDC_AMOUNT", IDC_AMOUNT},           {"IDC_RESULT", IDC_RESULT},
    {"IDC_CURRENCY_IN", IDC_CURRENCY_IN}, {"IDC_CURRENCY_OUT", IDC_CURRENCY_OUT},
    {"IDC_THOUSANDS", IDC_THOUSANDS},     {"IDC_BANNER", IDC_BANNER},
    {"IDC_LINK_MAKER", IDC_LINK_MAKER},   {"IDCANCEL", IDCANCEL},
};

// The id of the control named \p name, or 0 where no control has that name.
int ControlId(const char* name)
{
    for (const NamedControl& control : kControls) {
        if (std::strcmp(control.name, name) == 0)
            return control.id;
    }
    return 0;
}

// Where a static text, or a group box's caption, shows the text; empty where none does.
QRect TextArea(const QWidget& dialog, const QString& text)
{
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        if (label->text() == text)
            return label->geometry();
    }
    // GroupBox has no meta-object of its own: findChildren<GroupBox*> would answer every widget.
    for (const QWidget* child : dialog.findChildren<QWidget*>()) {
        const auto* box = dynamic_cast<const GroupBox*>(child);
        if (box != nullptr && box->Caption() == text)
            return box->CaptionRect().translated(box->pos());
    }
    return {};
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr,
                     "usage: dialogrect CONTROL...   (an id's name, a static text or 'window')\n");
        return 2;
    }
    const ProgramDir programDir;
    // A start-up picture, so that the dialog starts without a complaint of the picture loader.
    WriteFile(programDir / "berechnung13.dat", EncodeJpeg(JpegColor::Grey, 1, 1, {0}));
    OverrideProfileFilePath(programDir / "dornavel.INI");
    CBriskoDlg dialog;
    dialog.Create();
    for (int i = 1; i < argc; ++i) {
        const QString name = QString::fromLocal8Bit(argv[i]);
        const int id = ControlId(argv[i]);
        QRect area;
        if (name == QLatin1String("window"))
            area = dialog.rect();
        else if (id == 0)
            area = TextArea(dialog, name);
        else if (const QWidget* control = dialog.GetDlgItem(id))
            area = control->geometry();
        if (area.isEmpty()) {
            std::fprintf(stderr, "dialogrect: the dialog has no control '%s'\n", argv[i]);
            return 1;
        }
        std::printf("%d %d %d %d\n", area.x(), area.y(), area.width(), area.height());
    }
    return 0;
}
