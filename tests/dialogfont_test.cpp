// The dialog font's choice: which faces count as drawable text faces on this system, the order in
// which faces are tried, and a window that grows to hold controls its font makes too big for it;
// and the text renderer the application object is made with.
#include "platform/dialogfont.h"
#include "platform/dialogunits.h"
#include "platform/templatedialog.h"

#include "rowname.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QScreen>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Runs tables of rows and small dialogs against the functions that choose a font face, size a
// dialog and build the toolkit's argument list. The first table asks the fonts really installed,
// the second uses invented names with its own test for drawable, so the order of choice does not
// depend on the machine. The dialog tests share one template and compare the window after Create
// with sizes mapped from dialog units. The last table sets an environment variable before each
// call, because the resulting list depends on it.
struct FaceKind
{
    const char* name;
    const char* family;
    bool installed;
    bool drawable;
};
PRINT_ROW_AS_NAME(FaceKind)

class DrawableFace : public testing::TestWithParam<FaceKind>
{};

// The faces the project's packages install on every machine (fonts-dejavu-core and -extra).
TEST_P(DrawableFace, OnlyProportionalTextFacesThatTheSystemHas)
{
    const FaceKind& row = GetParam();
    // Checks the machine before the function: if a family is missing or unexpectedly present, the
    // row stops here and the font choice is not blamed.
    ASSERT_EQ(QFontDatabase::hasFamily(QString::fromUtf8(row.family)), row.installed) << row.family;
    EXPECT_EQ(IsDrawableTextFace(QString::fromUtf8(row.family)), row.drawable);
}

INSTANTIATE_TEST_SUITE_P(Faces, DrawableFace,
                         testing::Values(FaceKind{"Sans", "DejaVu Sans", true, true},
                                         FaceKind{"Serif", "DejaVu Serif", true, true},
                                         FaceKind{"Mathematics", "DejaVu Math TeX Gyre", true,
                                                  false},
                                         FaceKind{"FixedPitch", "DejaVu Sans Mono", true, false},
                                         FaceKind{"Missing", "Keine Solche Schrift", false, false}),
                         RowName());

struct Choice
{
    const char* name;
    QStringList candidates;
    QStringList families;
    QString expected;
};
PRINT_ROW_AS_NAME(Choice)

class FaceChoice : public testing::TestWithParam<Choice>
{};

// Drawable here: the faces whose name does not start with '-'.
TEST_P(FaceChoice, TakesTheFirstDrawableCandidateThenTheFirstDrawableFamily)
{
    // Stands in for the real font check, so a row decides by its spelling alone which faces are
    // refused.
    const auto drawable = [](const QString& face) { return !face.startsWith(QLatin1Char('-')); };
    const auto families = [] { return GetParam().families; };
    EXPECT_EQ(FirstDrawableFace(GetParam().candidates, families, drawable), GetParam().expected);
}

// The list order is the preference. In AnyFamilyLast both candidates start with '-', then "-Math"
// is refused as well and "Text" wins before "Other" is reached. With nothing drawable the result
// is an empty string.
INSTANTIATE_TEST_SUITE_P(
    Orders, FaceChoice,
    testing::Values(
        Choice{"AskedFaceDrawable", {"Asked", "Substitute"}, {"Any"}, "Asked"},
        Choice{"SubstituteNext", {"-Asked", "Substitute", "Usual"}, {"Any"}, "Substitute"},
        Choice{"UsualAfterBoth", {"-Asked", "-Substitute", "Usual"}, {"Any"}, "Usual"},
        Choice{"AnyFamilyLast", {"-Asked", "-Usual"}, {"-Math", "Text", "Other"}, "Text"},
        Choice{"NoneAtAll", {"-Asked"}, {"-Math"}, ""}),
    RowName());

// An OnInitDialog that sizes a control in pixels, as the banner start-up does.
class PixelSizedControl : public TemplateDialog
{
public:
    using TemplateDialog::TemplateDialog;
    // Has to be set before Create, because OnInitDialog reads it.
    bool centre = false;

protected:
    bool OnInitDialog() override
    {
        // Centres while the window still has its template size, so the later growth has to keep
        // the centre by itself.
        if (centre)
            CenterWindow();
        // Needs a control 10 in the template. The 400 pixels do not scale with the font, unlike
        // the template's own measures.
        GetDlgItem(10)->resize(40, 400);
        return TemplateDialog::OnInitDialog();
    }
};

// The second control lacks kVisible and reaches down to unit 600, far below the 80 units of the
// dialog, so counting it would show clearly in the height.
const ControlTemplate kTallControl[] = {
    {10, ControlKind::StaticText, "Bild", {7, 20, 20, 40}, kVisible, 0},
    {20, ControlKind::StaticText, "versteckt", {7, 200, 20, 400}, 0, 0},
};
const DialogTemplate kSmallDialog = {"Probe",      8, "DejaVu Sans", {0, 0, 100, 80}, 0,
                                     kTallControl, 2, nullptr};

TEST(DialogSize, GrowsToHoldAControlSizedInPixelsWithTheEdgeMargin)
{
    PixelSizedControl dialog(kSmallDialog);
    const QSize templateSize = MapDialogRect(kSmallDialog.rect, dialog.BaseUnits()).size();
    // With base units 6 x 13 the 80 units give 130 pixels. A font with a base height of 40 or more
    // would make room for the control and the test would show no growth.
    ASSERT_LT(templateSize.height(), 400) << "the control must not fit the template's size";
    dialog.Create();
    const QRect control = dialog.GetDlgItem(10)->geometry();
    const int margin = MapDialogRect({0, 0, 7, 7}, dialog.BaseUnits()).height();
    // QRect::bottom() is the last row inside the rectangle, hence the + 1. With base units 6 x 13
    // the control starts at 33, ends after 433 and gets a margin of 11, which makes 444.
    EXPECT_EQ(dialog.height(), control.bottom() + 1 + margin) << "the hidden control counts not";
    EXPECT_EQ(dialog.width(), templateSize.width()) << "the control fits across";
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize()) << "the size stays fixed";
}

TEST(DialogSize, ACentredWindowStaysCentredWhenItGrows)
{
    PixelSizedControl dialog(kSmallDialog);
    dialog.centre = true;
    dialog.Create();
    // Without growth the check of the centre below would prove nothing.
    ASSERT_GT(dialog.height(), MapDialogRect(kSmallDialog.rect, dialog.BaseUnits()).height());
    const QRect available = dialog.screen()->availableGeometry();
    // Centres are whole pixels, so an odd and an even height can differ by one.
    EXPECT_LE(std::abs(dialog.frameGeometry().center().y() - available.center().y()), 1);
}

// Uses the plain dialog, so control 10 keeps its template height and ends at unit 60, leaving more
// than the 7 units of margin within 80.
TEST(DialogSize, ATemplateThatHoldsItsControlsKeepsItsSize)
{
    TemplateDialog dialog(kSmallDialog);
    dialog.Create();
    EXPECT_EQ(dialog.size(), MapDialogRect(kSmallDialog.rect, dialog.BaseUnits()).size());
}

struct CommandLine
{
    const char* name;
    std::vector<std::string> arguments;
    const char* platformVariable; // nullptr: not set
    // Compared only in a Windows build; elsewhere the expected list is arguments itself.
    std::vector<std::string> onWindows;
};
PRINT_ROW_AS_NAME(CommandLine)

class ToolkitCommandLine : public testing::TestWithParam<CommandLine>
{};

// On Windows the toolkit draws text through GDI unless the user names a platform; elsewhere the
// command line stays as it is.
TEST_P(ToolkitCommandLine, NamesGdiUnlessAPlatformIsNamed)
{
    const CommandLine& row = GetParam();
    const QByteArray savedVariable = qgetenv("QT_QPA_PLATFORM");
    if (row.platformVariable != nullptr)
        qputenv("QT_QPA_PLATFORM", row.platformVariable);
    else
        qunsetenv("QT_QPA_PLATFORM");
    // A copy, because argv needs writable characters. It is complete before the pointers are
    // taken, since a growing vector could move the strings and leave them dangling.
    std::vector<std::string> texts = row.arguments;
    std::vector<char*> argv;
    for (std::string& text : texts)
        argv.push_back(text.data());
    // argv carries no closing null pointer here, so the count alone tells where it ends.
    const std::vector<char*> arguments =
        ToolkitArguments(static_cast<int>(argv.size()), argv.data());
    // Stands before the assertions, because a failing ASSERT_FALSE leaves the test body at once.
    qputenv("QT_QPA_PLATFORM", savedVariable);

    ASSERT_FALSE(arguments.empty());
    EXPECT_EQ(arguments.back(), nullptr) << "the list ends in a null pointer";
    // Leaves out the closing null pointer, from which no std::string may be built.
    const std::vector<std::string> given(arguments.begin(), arguments.end() - 1);
#ifdef _WIN32
    EXPECT_EQ(given, row.onWindows);
#else
    EXPECT_EQ(given, row.arguments);
#endif
}

// The added pair goes directly behind the program name, ahead of the user's own arguments. A
// variable that is set but empty counts as naming no platform, and both spellings of the option
// count as naming one.
INSTANTIATE_TEST_SUITE_P(
    Platforms, ToolkitCommandLine,
    testing::Values(
        CommandLine{"NoneNamed",
                    {"dornavel"},
                    nullptr,
                    {"dornavel", "-platform", "windows:fontengine=gdi"}},
        CommandLine{"OtherArgumentsFollow",
                    {"dornavel", "-style", "fusion"},
                    nullptr,
                    {"dornavel", "-platform", "windows:fontengine=gdi", "-style", "fusion"}},
        CommandLine{"EmptyVariableNamesNone",
                    {"dornavel"},
                    "",
                    {"dornavel", "-platform", "windows:fontengine=gdi"}},
        CommandLine{"NamedOnTheCommandLine",
                    {"dornavel", "-platform", "windows:darkmode=1"},
                    nullptr,
                    {"dornavel", "-platform", "windows:darkmode=1"}},
        CommandLine{"NamedWithTwoDashes",
                    {"dornavel", "--platform", "windows"},
                    nullptr,
                    {"dornavel", "--platform", "windows"}},
        CommandLine{"NamedInTheEnvironment", {"dornavel"}, "windows:darkmode=2", {"dornavel"}}),
    RowName());

} // namespace
