// What a screen reader reads from the main dialog and the About box, through the toolkit's
// accessibility interfaces on the offscreen platform: the names of the controls, the banner's
// name following its rotation, and the order in which the tab key visits the controls.
#include "app/aboutdlg.h"
#include "app/briskodlg.h"
#include "banner/bannertimer.h"
#include "platform/groupbox.h"
#include "resources/resource.h"
#include "tests/fixtures/jpegwriter.h"
#include "tests/fixtures/maindialogtest.h"

#include "rowname.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

QString AccessibleName(QObject* object)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
    return accessible ? accessible->text(QAccessible::Name) : QStringLiteral("<none>");
}

// The names of the shown children of a window, in the order a screen reader walks them.
std::vector<QString> ShownChildNames(QWidget& window)
{
    std::vector<QString> names;
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&window);
    for (int i = 0; i < accessible->childCount(); ++i) {
        QAccessibleInterface* child = accessible->child(i);
        // A child of a window not yet shown counts as invisible too, so the caller must show the
        // window first or the list comes back empty.
        if (!child->state().invisible)
            names.push_back(child->text(QAccessible::Name));
    }
    return names;
}

// What a screen reader on Linux says first for a control: the text labelling it (a list is
// named by its selected entry and labelled by the text that has it as buddy), or else its name.
QString SpokenLabel(QWidget* control)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
    // Each relation pairs an interface with the kind of relation, so first().first is the
    // labelling text itself. For the amount field that yields "Eingabewährung:".
    const auto labels = accessible->relations(QAccessible::Label);
    return labels.isEmpty() ? accessible->text(QAccessible::Name)
                            : labels.first().first->text(QAccessible::Name);
}

// The control the focus is in: the field of an editable list counts as the list.
QWidget* FocusedControl()
{
    // Some widget must have the focus, since its parent is read without a null check; the tab test
    // waits for an active window before calling this.
    QWidget* focus = QApplication::focusWidget();
    if (auto* list = qobject_cast<QComboBox*>(focus->parentWidget()))
        return list;
    return focus;
}

class Accessibility : public MainDialogTest
{
protected:
    void WritePicture(const std::string& name)
    {
        // A 4 by 4 grey picture needs 16 samples of one byte. The parentheses matter: braces would
        // make a vector of the two values 16 and 128.
        WriteFile(m_dir / name,
                  EncodeJpeg(JpegColor::Grey, 4, 4, std::vector<std::uint8_t>(16, 128)));
    }
};

struct NamedControl
{
    const char* name;
    int id;
    const char* accessibleName;
};
PRINT_ROW_AS_NAME(NamedControl)

class ControlNames : public Accessibility, public testing::WithParamInterface<NamedControl>
{};

TEST_P(ControlNames, ReadAsTheirLabelOrText)
{
    CBriskoDlg dlg;
    dlg.Create();
    EXPECT_EQ(SpokenLabel(dlg.GetDlgItem(GetParam().id)).toStdString(), GetParam().accessibleName);
}

// The amount and the input list expect the same text because the template has one label for the
// whole row; the result and the output list share theirs likewise. The banner is read before any
// timer tick, so it still has its starting name.
INSTANTIATE_TEST_SUITE_P(
    MainDialog, ControlNames,
    testing::Values(NamedControl{"Amount", IDC_AMOUNT, "Eingabewährung:"},
                    NamedControl{"InputList", IDC_CURRENCY_IN, "Eingabewährung:"},
                    NamedControl{"Result", IDC_RESULT, "Ausgabewährung:"},
                    NamedControl{"OutputList", IDC_CURRENCY_OUT, "Ausgabewährung:"},
                    NamedControl{"CheckBox", IDC_THOUSANDS, "Tausenderpunkte unterstützen"},
                    NamedControl{"HomeLink", IDC_LINK_HOME, "http://www.halvering.example/"},
                    NamedControl{"MakerLink", IDC_LINK_MAKER, "www.lumtrax.example"},
                    NamedControl{"CloseButton", IDCANCEL, "Beenden"},
                    NamedControl{"Banner", IDC_BANNER, "Halvering's Homepage"}),
    RowName());

TEST_F(Accessibility, LinksAreAnnouncedAsLinks)
{
    CBriskoDlg dlg;
    dlg.Create();
    // IDC_LINK_PARTNER starts hidden, but its role can be checked all the same, as the interface
    // is asked for by widget and not found among shown children.
    for (const int id : {IDC_LINK_HOME, IDC_LINK_PARTNER, IDC_LINK_MAKER})
        EXPECT_EQ(QAccessible::queryAccessibleInterface(dlg.GetDlgItem(id))->role(),
                  QAccessible::Link)
            << "link " << id;
}

TEST_F(Accessibility, EveryShownControlHasAName)
{
    CBriskoDlg dlg;
    dlg.Create();
    dlg.show();
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&dlg);
    int shown = 0;
    for (int i = 0; i < accessible->childCount(); ++i) {
        QAccessibleInterface* child = accessible->child(i);
        // Icons and frames without a caption only decorate.
        const auto* frame = dynamic_cast<const GroupBox*>(child->object());
        if (child->state().invisible || child->role() == QAccessible::Graphic ||
            (frame && frame->Caption().isEmpty()))
            continue;
        ++shown;
        EXPECT_FALSE(child->text(QAccessible::Name).isEmpty())
            << "control " << i << " of role " << child->role() << " has no name";
    }
    // Keeps the test from passing because the loop skipped nearly everything. By the template's
    // flags, 20 rows less three hidden ones, the icon and the frame without a caption leave 15.
    EXPECT_GE(shown, 13) << "links, labels, input controls, banner and button";
}

TEST_F(Accessibility, BannerNameFollowsTheRotation)
{
    WritePicture("a.jpg");
    WritePicture("b.jpg");
    // The sixth field of a line, here Anton or Berta, is the name expected after a tick. Pictures
    // and list are written before the dialog exists, so they are in place whenever it reads them.
    WriteFile(m_dir / "banner1.txt", "Firma;a.jpg;http://a.example/;4000;x;Anton;y\n"
                                     "Firma;b.jpg;http://b.example/;5000;x;Berta;y\n");
    CBriskoDlg dlg;
    dlg.Create();
    QWidget* banner = dlg.GetDlgItem(IDC_BANNER);
    ASSERT_EQ(AccessibleName(banner), "Halvering's Homepage");

    std::vector<QString> names;
    // The ticks are sent directly, so no real time has to pass. The order is left open: each tick
    // must show one of the two names, and both must turn up within twelve ticks.
    for (int step = 0; step < 12; ++step) {
        dlg.SendTimer(kBannerTimerId);
        const QString name = AccessibleName(banner);
        ASSERT_TRUE(name == "Anton" || name == "Berta") << name.toStdString();
        names.push_back(name);
    }
    EXPECT_NE(std::count(names.begin(), names.end(), "Anton"), 0);
    EXPECT_NE(std::count(names.begin(), names.end(), "Berta"), 0);
}

TEST_F(Accessibility, MissingPictureKeepsTheBannerName)
{
    // No picture is written for this line, so after the tick the banner must still have its
    // starting name and not Anton.
    WriteFile(m_dir / "banner1.txt", "Firma;fehlt.jpg;http://a.example/;4000;x;Anton;y\n");
    CBriskoDlg dlg;
    dlg.Create();
    dlg.SendTimer(kBannerTimerId);
    EXPECT_EQ(AccessibleName(dlg.GetDlgItem(IDC_BANNER)), "Halvering's Homepage");
}

TEST_F(Accessibility, TabVisitsTheControlsRowByRow)
{
    CBriskoDlg dlg;
    dlg.Create();
    dlg.show();
    // Until the window is active the application has no focus widget, and the first reading below
    // needs one.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    std::vector<std::string> read = {SpokenLabel(FocusedControl()).toStdString()};
    // Six shown controls take the tab key, so six presses give seven readings, and the last must
    // equal the first: the focus has come round to the amount field.
    for (int key = 0; key < 6; ++key) {
        // The focus widget is asked for anew each time, because the previous press moved it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        read.push_back(SpokenLabel(FocusedControl()).toStdString());
    }
    const std::vector<std::string> expected = {"Eingabewährung:",
                                               "Eingabewährung:",
                                               "Ausgabewährung:",
                                               "Ausgabewährung:",
                                               "Tausenderpunkte unterstützen",
                                               "Beenden",
                                               "Eingabewährung:"};
    EXPECT_EQ(read, expected);
}

TEST_F(Accessibility, AboutBoxReadsItsTexts)
{
    CBriskoDlg dlg;
    // Declared after dlg, which it is given as parent, and therefore destroyed before it.
    CAboutDlg about(&dlg);
    about.Create();
    about.show();
    EXPECT_EQ(AccessibleName(&about), "Info über Dornavel");
    const std::vector<QString> names = ShownChildNames(about);
    // Only the presence of each text is checked, so the order of the children and further ones do
    // not matter.
    for (const char* text : {"Dornavel Version 1.0", "Copyright (C) 2002 Lumtrax Gmbh",
                             "Programm: Lumtrax Gmbh, www.lumtrax.example", "OK"})
        EXPECT_NE(std::count(names.begin(), names.end(), QString::fromUtf8(text)), 0) << text;
}

} // namespace
