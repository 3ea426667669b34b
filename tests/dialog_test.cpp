// The main dialog on the offscreen platform: first run, recalculation on every input, the
// remembered settings through the profile file, the three links, the ways out, the system menu
// and the About box, and hostile input in the amount field and in the profile file.
#include "linktestparent.h"
#include "profilecases.h"
#include "timing.h"
#include "tooltipprobe.h"

#include "app/briskodlg.h"
#include "app/toolkittexts.h"
#include "platform/dialogunits.h"
#include "platform/systemmenu.h"
#include "resources/resource.h"
#include "resources/resourceicon.h"
#include "tests/fixtures/maindialogtest.h"
#include "tests/fixtures/tempdir.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QResource>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>

#include "rowname.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

namespace {

// Drives CBriskoDlg with simulated keys, clicks, wheel turns and pastes, then reads the outcome
// back from its controls and from the profile file. Most tests call Create, which loads the
// settings and computes a first result, and show the window only where focus, visibility or menus
// matter; the modal tests go through RunModal instead. Settings are written when the dialog ends,
// so the round-trip tests end one dialog before they create the next on the same profile. The
// enumerators are positions in the two currency lists.
enum Currency
{
    DEM = 2,
    ESP = 3,
    EUR = 4,
    ITL = 9,
    NLG = 11
};

// The accessors look a control up by its resource ID on each call. Tests that never call Create
// use them only inside the action handed to RunModal, when DoModal has already set the dialog up.
class MainDialog : public MainDialogTest
{
protected:
    static QLineEdit* Amount(const CBriskoDlg& dlg) { return dlg.DlgItem<QLineEdit>(IDC_AMOUNT); }
    static QLineEdit* Result(const CBriskoDlg& dlg) { return dlg.DlgItem<QLineEdit>(IDC_RESULT); }
    static QComboBox* InputList(const CBriskoDlg& dlg)
    {
        return dlg.DlgItem<QComboBox>(IDC_CURRENCY_IN);
    }
    static QComboBox* OutputList(const CBriskoDlg& dlg)
    {
        return dlg.DlgItem<QComboBox>(IDC_CURRENCY_OUT);
    }
    static QCheckBox* Thousands(const CBriskoDlg& dlg)
    {
        return dlg.DlgItem<QCheckBox>(IDC_THOUSANDS);
    }

    // Runs the dialog modally while action drives it; returns the dialog's result.
    static int RunModal(CBriskoDlg& dlg, const std::function<void()>& action)
    {
        // Queued before DoModal because that call blocks until the dialog ends; the timer fires
        // once its event loop runs. The action therefore has to end the dialog, or the test would
        // hang.
        QTimer::singleShot(0, &dlg, action);
        return dlg.DoModal();
    }
};

// The dialog and its icon control share one reading of the icon, which holds every size.
TEST(IconResource, ReadOncePerApplicationWithEverySize)
{
    const QIcon first = LoadIconResource(IDR_MAINFRAME);
    const QIcon second = LoadIconResource(IDR_MAINFRAME);
    // Copies of a QIcon share their cache key, while two icons built separately have different
    // ones, so equal keys show that the second call read nothing anew.
    EXPECT_EQ(first.cacheKey(), second.cacheKey());
    const QList<QSize> sizes = first.availableSizes();
    for (const int size : {16, 32, 48, 64, 128, 256})
        EXPECT_TRUE(sizes.contains(QSize(size, size))) << size;
}

// The larger drawings are those of the desktop's icon theme, shown from the program's own bytes
// without a copy.
TEST(IconResource, LargerDrawingsAreTheThemesShownWhereTheyLie)
{
    const QIcon icon = LoadIconResource(IDR_MAINFRAME);
    for (const int size : {48, 64, 128, 256}) {
        SCOPED_TRACE(size);
        const QImage shown = icon.pixmap(QSize(size, size)).toImage();
        const QImage theme = QImage(QStringLiteral(DORNAVEL_ICON_DIR "/dornavel-%1.png").arg(size))
                                 .convertToFormat(QImage::Format_ARGB32);
        // Both sides are brought to one pixel format first, since the PNG may load in another one
        // than the bitmap and the comparison is meant for pixels only.
        EXPECT_EQ(shown.convertToFormat(QImage::Format_ARGB32), theme);
        const QResource resource(QStringLiteral(":/icons/128/%1.bmp").arg(size));
        // Addresses are compared as integers because ordering pointers into unrelated blocks is
        // unspecified in C++. A copied image would lie outside the resource's range, and so would
        // one unpacked from a compressed resource.
        const auto begin = reinterpret_cast<std::uintptr_t>(resource.data());
        const auto pixels = reinterpret_cast<std::uintptr_t>(shown.constBits());
        EXPECT_TRUE(pixels >= begin &&
                    pixels < begin + static_cast<std::uintptr_t>(resource.size()));
    }
}

TEST_F(MainDialog, FirstRunShowsTheDefaults)
{
    // Create alone fills the lists and computes the result; the window need not be shown. The
    // amount 0 from DEM to EUR gives 0,00.
    CBriskoDlg dlg;
    dlg.Create();
    EXPECT_EQ(InputList(dlg)->count(), 13);
    EXPECT_EQ(OutputList(dlg)->count(), 13);
    EXPECT_EQ(InputList(dlg)->currentText(), "DEM (Deutsche Mark)");
    EXPECT_EQ(OutputList(dlg)->currentText(), "EUR (Euro)");
    EXPECT_EQ(OutputList(dlg)->itemText(0), "ATS (Österreichischer Schilling)");
    EXPECT_EQ(Amount(dlg)->text(), "0");
    EXPECT_FALSE(Thousands(dlg)->isChecked());
    EXPECT_EQ(Result(dlg)->text(), "0,00");
    EXPECT_EQ(dlg.windowTitle(), "Euro-Umrechnung");
    EXPECT_EQ(Thousands(dlg)->text(), "Tausenderpunkte unterstützen");
}

TEST_F(MainDialog, TemplateControlsAndTabOrder)
{
    CBriskoDlg dlg;
    dlg.Create();
    // Children of a hidden window report themselves invisible, so the visibility checks mean
    // something only after this. The focus checks further need the window to be active, as there
    // is no focus widget otherwise.
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    EXPECT_FALSE(dlg.GetDlgItem(IDC_LINK_PARTNER)->isVisible()) << "the partner link stays hidden";
    EXPECT_FALSE(dlg.GetDlgItem(IDOK)->isVisible()) << "the hidden OK button";
    EXPECT_TRUE(dlg.GetDlgItem(IDC_LINK_HOME)->isVisible());
    EXPECT_EQ(dlg.DlgItem<QPushButton>(IDCANCEL)->text(), "Beenden");
    EXPECT_TRUE(dlg.DlgItem<QLabel>(IDC_BANNER)->testAttribute(Qt::WA_TransparentForMouseEvents));

    // The first tab stop has the focus with its text selected, so typing replaces it.
    EXPECT_EQ(QApplication::focusWidget(), Amount(dlg));
    EXPECT_EQ(Amount(dlg)->selectedText(), "0");

    // The order starts behind the amount field and ends on it, so the sixth Tab proves that the
    // chain wraps. The links are missing because the two visible ones take focus by click only and
    // the third is hidden.
    const std::vector<QWidget*> expected = {InputList(dlg),           Result(dlg),
                                            OutputList(dlg),          Thousands(dlg),
                                            dlg.GetDlgItem(IDCANCEL), Amount(dlg)};
    for (QWidget* next : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focus = QApplication::focusWidget();
        // A currency list is editable, so the focus may be reported on the list itself or on the
        // text field inside it.
        EXPECT_TRUE(focus == next || focus->parentWidget() == next)
            << "focus on " << focus->metaObject()->className();
    }
}

// The rectangle is in dialog units, which MapDialogRect turns into pixels with the dialog's own
// base units. Display text, tip and target are separate fields because they can differ: the home
// link shows an address but has a worded tip.
struct LinkSetUp
{
    const char* name;
    int id;
    DialogRect templateRect;
    bool visible;
    Qt::FocusPolicy focus;
    const char* text;
    const char* toolTip;
    const char* target;
};
PRINT_ROW_AS_NAME(LinkSetUp)

class DialogLinks : public MainDialog, public testing::WithParamInterface<LinkSetUp>
{};

TEST_P(DialogLinks, TakeOverTheirTemplateControls)
{
    const LinkSetUp& row = GetParam();
    // Has to exist before the click, since it records the addresses that links open; without it
    // there would be nothing to compare the target with.
    RecordingSeams seams;
    CBriskoDlg dlg;
    dlg.Create();
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    auto* link = dlg.DlgItem<CVemoLinkCtrl>(row.id);
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->geometry(), MapDialogRect(row.templateRect, dlg.BaseUnits()));
    EXPECT_EQ(link->isVisible(), row.visible);
    EXPECT_EQ(link->focusPolicy(), row.focus);
    EXPECT_EQ(link->GetDlgCtrlID(), row.id);
    EXPECT_EQ(TipShownFor(*link, QPoint(3, 3)), row.toolTip);
    QToolTip::hideText();

    // It paints its display text as a fresh link with that text does.
    CVemoLinkCtrl reference;
    // Font and size are copied so that only the text and its drawing can make a difference.
    // Rendering with grab needs no visible widget, so the hidden partner link is compared in the
    // same way.
    reference.setFont(link->font());
    reference.resize(link->size());
    reference.SetLinkText(row.text);
    EXPECT_EQ(link->grab().toImage(), reference.grab().toImage());

    // The dialog answers no notification, so a click opens the target.
    QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(seams.opened, std::vector<std::string>{row.target});
}

INSTANTIATE_TEST_SUITE_P(Links, DialogLinks,
                         testing::Values(LinkSetUp{"Home",
                                                   IDC_LINK_HOME,
                                                   {32, 10, 100, 14},
                                                   true,
                                                   Qt::ClickFocus,
                                                   "http://www.halvering.example/",
                                                   "Halvering's Homepage",
                                                   "http://www.halvering.example/"},
                                         LinkSetUp{"Partner",
                                                   IDC_LINK_PARTNER,
                                                   {238, 33, 60, 9},
                                                   false,
                                                   Qt::StrongFocus,
                                                   "www.vergleichsdach.example",
                                                   "www.vergleichsdach.example",
                                                   "http://www.vergleichsdach.example/"},
                                         LinkSetUp{"Maker",
                                                   IDC_LINK_MAKER,
                                                   {186, 323, 76, 9},
                                                   true,
                                                   Qt::ClickFocus,
                                                   "www.lumtrax.example",
                                                   "Lumtrax Gmbh",
                                                   "http://www.lumtrax.example/"}),
                         RowName());

TEST_F(MainDialog, RightClickOnALinkOpensNoSystemMenu)
{
    CBriskoDlg dlg;
    dlg.Create();
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    QMenu* menu = dlg.GetSystemMenu()->Menu();
    QWidget* link = dlg.GetDlgItem(IDC_LINK_HOME);
    // Sent to the window instead of the widget, so that Qt finds the control under the point and
    // produces the context menu event itself. A click sent straight to a widget delivers mouse
    // events only and would open no menu anywhere.
    QTest::mouseClick(dlg.windowHandle(), Qt::RightButton, {}, link->mapTo(&dlg, QPoint(3, 3)));
    EXPECT_FALSE(menu->isVisible()) << "the click belongs to the link";

    // The counter-check: without it the expectation above would also hold if right clicks never
    // reached the dialog at all.
    QTest::mouseClick(dlg.windowHandle(), Qt::RightButton, {}, QPoint(5, dlg.height() - 5));
    EXPECT_TRUE(menu->isVisible()) << "while the dialog's own surface opens it";
    menu->hide();
}

TEST_F(MainDialog, EnterOnAFocusedLinkGoesToTheDialog)
{
    RecordingSeams seams;
    CBriskoDlg dlg;
    dlg.Create();
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    QWidget* link = dlg.GetDlgItem(IDC_LINK_MAKER);
    link->setFocus();
    // Return and the keypad's Enter are different keys in Qt, so both are tried.
    QTest::keyClick(link, Qt::Key_Return);
    QTest::keyClick(link, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_TRUE(seams.opened.empty()) << "the dialog keeps Enter for itself";
    EXPECT_TRUE(dlg.isVisible()) << "and Enter never closes it";
    QTest::keyClick(link, Qt::Key_Escape);
    EXPECT_FALSE(dlg.isVisible()) << "Esc still reaches the dialog";
}

TEST_F(MainDialog, EveryInputRecalculates)
{
    CBriskoDlg dlg;
    dlg.Create();
    // Typing then replaces the initial 0 instead of adding digits to it.
    Amount(dlg)->selectAll();
    QTest::keyClicks(Amount(dlg), "100");
    EXPECT_EQ(Result(dlg)->text(), "51,13");

    // One step up from EUR at 4 is ESP at 3: 100 / 1.95583 * 166.386 is 8507.18.
    QTest::keyClick(OutputList(dlg), Qt::Key_Up);
    ASSERT_EQ(OutputList(dlg)->currentIndex(), ESP);
    EXPECT_EQ(Result(dlg)->text(), "8507,18");

    QTest::keyClick(Thousands(dlg), Qt::Key_Space);
    EXPECT_EQ(Result(dlg)->text(), "8.507,18");

    // Ticking re-reads the unchanged amount text under the new rule.
    Amount(dlg)->setText("1.5");
    // Back to EUR with thousands points still on: the point in 1.5 is dropped, so 15 DEM give
    // 7,67. Unticking the box below turns the same text into 1.5 DEM, or 0,77.
    QTest::keyClick(OutputList(dlg), Qt::Key_Down);
    EXPECT_EQ(Result(dlg)->text(), "7,67");
    QTest::keyClick(Thousands(dlg), Qt::Key_Space);
    EXPECT_EQ(Result(dlg)->text(), "0,77");

    // Typing into a list's own text field changes nothing: the selection counts.
    QTest::keyClicks(InputList(dlg)->lineEdit(), "xyz");
    EXPECT_EQ(Result(dlg)->text(), "0,77");
    EXPECT_EQ(Amount(dlg)->text(), "1.5") << "the amount is never rewritten";
}

// The leave function receives the widget that has the focus after typing, because that is where a
// real key press would go.
struct TypedText
{
    const char* name;
    int listId;
    const char* typed;
    std::function<void(QWidget& focus)> leave;
};
PRINT_ROW_AS_NAME(TypedText)

class TypingInAList : public MainDialog, public testing::WithParamInterface<TypedText>
{};

TEST_P(TypingInAList, NeverChangesTheSelection)
{
    CBriskoDlg dlg;
    dlg.Create();
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    Amount(dlg)->setText("100");
    ASSERT_EQ(Result(dlg)->text(), "51,13");
    auto* list = dlg.DlgItem<QComboBox>(GetParam().listId);
    const int selected = list->currentIndex();

    // Arriving by Tab selects the whole text, so the typed letters replace the current entry
    // instead of being inserted into it. The exact comparison below depends on that.
    list->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(QApplication::focusWidget(), GetParam().typed);
    EXPECT_EQ(list->currentText(), GetParam().typed) << "nothing is completed";
    GetParam().leave(*QApplication::focusWidget());

    // Checked by index and by result, because the text field may now show a currency that is not
    // the selected one.
    EXPECT_EQ(list->currentIndex(), selected);
    EXPECT_EQ(Result(dlg)->text(), "51,13");
    EXPECT_TRUE(dlg.isVisible());
}

// A plain editable QComboBox completes what is typed and selects a matching entry on Enter. The
// rows cover a first letter, exact entries and an entry in other case, each left in a different
// way, to show that neither happens here.
INSTANTIATE_TEST_SUITE_P(
    Texts, TypingInAList,
    testing::Values(TypedText{"FirstLetterThenShiftTab", IDC_CURRENCY_IN, "I",
                              [](QWidget& focus) {
                                  QTest::keyClick(&focus, Qt::Key_Tab, Qt::ShiftModifier);
                              }},
                    TypedText{"WholeEntryThenTab", IDC_CURRENCY_IN, "IEP (Irisches Pfund)",
                              [](QWidget& focus) { QTest::keyClick(&focus, Qt::Key_Tab); }},
                    TypedText{"WholeEntryThenEnter", IDC_CURRENCY_OUT, "ITL (Italienische Lira)",
                              [](QWidget& focus) { QTest::keyClick(&focus, Qt::Key_Return); }},
                    TypedText{"WholeEntryInLowerCaseThenClickElsewhere", IDC_CURRENCY_OUT,
                              "esp (spanische peseta)",
                              [](QWidget& focus) {
                                  // The function is given only the focused widget, so it reaches
                                  // the dialog through window(). The click goes to the first line
                                  // edit in child order, which ties this row to the order in which
                                  // the controls are created.
                                  QWidget* amount =
                                      focus.window()->findChildren<QLineEdit*>().first();
                                  QTest::mouseClick(amount, Qt::LeftButton);
                              }}),
    RowName());

TEST_F(MainDialog, AnEntryPickedFromTheDroppedListRecalculates)
{
    CBriskoDlg dlg;
    dlg.Create();
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    Amount(dlg)->setText("100");
    QComboBox* list = InputList(dlg);
    list->setFocus(Qt::TabFocusReason);

    // Alt+Down drops the list without moving the selection, so the single Down sent to it later
    // leads from DEM to ESP.
    QTest::keyClick(list, Qt::Key_Down, Qt::AltModifier);
    QWidget* dropped = list->view();
    // The dropped list is a window of its own and has to be on screen before it is sent keys.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dropped->window()));
    EXPECT_EQ(list->view()->model()->rowCount(), 13);
    QTest::keyClick(dropped, Qt::Key_Down);
    QTest::keyClick(dropped, Qt::Key_Return);

    EXPECT_FALSE(dropped->window()->isVisible());
    EXPECT_EQ(list->currentIndex(), DEM + 1);
    // 100 / 166.386 is 0.601, shown as 0,60.
    EXPECT_EQ(Result(dlg)->text(), "0,60") << "100 ESP in euro";
}

TEST_F(MainDialog, WheelTurnsAListOnlyWhileItHasTheFocus)
{
    CBriskoDlg dlg;
    dlg.Create();
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    Amount(dlg)->setText("100");
    // One step down over the list; its text field passes the wheel on to the list.
    const auto wheelOverOutputList = [&] {
        QWidget* list = OutputList(dlg);
        const QPoint centre = list->rect().center();
        // An angle delta of -120 is one notch towards the user, which moves a list one entry down.
        // The event goes straight to the list in both halves of the test, so the focus is the only
        // thing that differs.
        QWheelEvent wheel(centre, list->mapToGlobal(centre), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(list, &wheel);
    };

    // Takes the focus away from both lists, so that the first turn has to be ignored.
    Thousands(dlg)->setFocus();
    wheelOverOutputList();
    EXPECT_EQ(OutputList(dlg)->currentIndex(), EUR);
    EXPECT_EQ(Result(dlg)->text(), "51,13");

    OutputList(dlg)->setFocus();
    wheelOverOutputList();
    EXPECT_EQ(OutputList(dlg)->currentIndex(), EUR + 1);
    // The entry after EUR is FIM: 100 / 1.95583 * 5.94573 is 304.00.
    EXPECT_EQ(Result(dlg)->text(), "304,00") << "a turn of the focused list recalculates";
}

TEST_F(MainDialog, SettingsRoundTripThroughTheProfile)
{
    {
        // The inner scope destroys the first dialog before the second is created, so whatever the
        // second shows can have come only from the file.
        CBriskoDlg dlg;
        dlg.Create();
        InputList(dlg)->setCurrentIndex(ITL);
        OutputList(dlg)->setCurrentIndex(NLG);
        Amount(dlg)->setText("1.234,5");
        QTest::keyClick(Thousands(dlg), Qt::Key_Space);
        // With thousands points on the amount is 1234.5: divided by 1936.27 and multiplied by
        // 2.20371 that is 1.40501, just enough to round up to 1,41.
        EXPECT_EQ(Result(dlg)->text(), "1,41");
        QTest::keyClick(&dlg, Qt::Key_Escape);
    }
    const std::string end = kSystemLineEnd;
    // The whole file is compared, which fixes the order of the keys, the line ends and the raw
    // amount text, stored as typed and not as a number.
    EXPECT_EQ(ReadFile(ProfilePath()), "[MAIN]" + end + "INPUT=1.234,5" + end + "CURRENCY_IN=9" +
                                           end + "CURRENCY_OUT=11" + end + "USE_KP=1" + end);

    CBriskoDlg dlg;
    dlg.Create();
    EXPECT_EQ(InputList(dlg)->currentIndex(), ITL);
    EXPECT_EQ(OutputList(dlg)->currentIndex(), NLG);
    EXPECT_EQ(Amount(dlg)->text(), "1.234,5");
    EXPECT_TRUE(Thousands(dlg)->isChecked());
    EXPECT_EQ(Result(dlg)->text(), "1,41");
}

TEST_F(MainDialog, StoredIndexOutsideTheTableLeavesNoSelection)
{
    // Written before Create, which reads it. The table ends at 12, so 20 is too high and -1 too
    // low; both are to leave the list empty instead of picking some neighbour.
    WriteFile(ProfilePath(), "[MAIN]\nCURRENCY_OUT=20\nCURRENCY_IN=-1\n");
    CBriskoDlg dlg;
    dlg.Create();
    EXPECT_EQ(OutputList(dlg)->currentIndex(), -1);
    EXPECT_EQ(OutputList(dlg)->currentText(), "");
    EXPECT_EQ(Result(dlg)->text(), "") << "no output currency, no result";
    OutputList(dlg)->setFocus();
    // Even the full text of an existing entry, followed by Enter and a change of focus, must not
    // count as a choice.
    QTest::keyClicks(OutputList(dlg)->lineEdit(), "EUR (Euro)");
    QTest::keyClick(OutputList(dlg)->lineEdit(), Qt::Key_Return);
    Amount(dlg)->setFocus();
    EXPECT_EQ(OutputList(dlg)->currentIndex(), -1) << "stays without selection until picked";
    EXPECT_EQ(Result(dlg)->text(), "");
    // The arrow key makes a real selection, so there is an output currency from here on. The input
    // list still has none, hence 0,00 instead of an empty result.
    QTest::keyClick(OutputList(dlg), Qt::Key_Down);
    EXPECT_EQ(Result(dlg)->text(), "0,00") << "no input currency counts 0";
}

TEST_F(MainDialog, EmptiedAmountIsRestoredEmpty)
{
    {
        CBriskoDlg dlg;
        dlg.Create();
        Amount(dlg)->clear();
        dlg.reject();
    }
    // The key must be written with an empty value, not left out: a missing key would bring back
    // the default 0 at the next start. The leading line end makes sure that INPUT starts its line.
    EXPECT_NE(ReadFile(ProfilePath()).find(kSystemLineEnd + std::string("INPUT=") + kSystemLineEnd),
              std::string::npos);
    CBriskoDlg dlg;
    dlg.Create();
    EXPECT_EQ(Amount(dlg)->text(), "");
    EXPECT_EQ(Result(dlg)->text(), "0,00");
}

TEST_F(MainDialog, EnterLeavesTheDialogOpen)
{
    CBriskoDlg dlg;
    bool openAfterEnter = true;
    // The lambda runs inside the modal loop, so what it sees is gathered in a flag and checked
    // after DoModal returns. Once false, the flag stays false for the remaining controls.
    const int result = RunModal(dlg, [&] {
        for (QWidget* target :
             {static_cast<QWidget*>(Amount(dlg)), static_cast<QWidget*>(InputList(dlg)),
              static_cast<QWidget*>(Thousands(dlg))}) {
            target->setFocus();
            QTest::keyClick(target, Qt::Key_Return);
            QTest::keyClick(target, Qt::Key_Enter, Qt::KeypadModifier);
            openAfterEnter = openAfterEnter && dlg.isVisible();
        }
        // Needed to end the modal loop, and at the same time the proof that the dialog still
        // reacts after all the Enter presses.
        QTest::keyClick(&dlg, Qt::Key_Escape);
    });
    EXPECT_TRUE(openAfterEnter);
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_TRUE(std::filesystem::exists(ProfilePath())) << "Esc saves";
}

// The leave function runs inside the modal loop and has to end the dialog, directly or by a queued
// request, for DoModal to return.
struct WayOut
{
    const char* name;
    std::function<void(CBriskoDlg&)> leave;
};
PRINT_ROW_AS_NAME(WayOut)

class WaysOut : public MainDialog, public testing::WithParamInterface<WayOut>
{};

TEST_P(WaysOut, SaveTheSettingsExactlyOnce)
{
    CBriskoDlg dlg;
    const int result = RunModal(dlg, [&] {
        Amount(dlg)->setText("42");
        GetParam().leave(dlg);
    });
    EXPECT_EQ(result, IDCANCEL);
    // The line end is part of the search, so a longer number such as 420 would not match.
    EXPECT_NE(ReadFile(ProfilePath()).find("INPUT=42" + std::string(kSystemLineEnd)),
              std::string::npos);

    // Any later close request finds the dialog ended and saves nothing more.
    std::filesystem::remove(ProfilePath());
    dlg.reject();
    dlg.close();
    EXPECT_FALSE(std::filesystem::exists(ProfilePath()));
}

// The last row takes the system menu's second action by position, which is the close entry as long
// as the menu starts with Minimieren and Schließen.
INSTANTIATE_TEST_SUITE_P(
    Ways, WaysOut,
    testing::Values(
        WayOut{
            "BeendenButton",
            [](CBriskoDlg& dlg) { QTest::mouseClick(dlg.GetDlgItem(IDCANCEL), Qt::LeftButton); }},
        WayOut{"Escape", [](CBriskoDlg& dlg) { QTest::keyClick(&dlg, Qt::Key_Escape); }},
        WayOut{"CloseBox", [](CBriskoDlg& dlg) { dlg.close(); }},
        WayOut{"PostedClose", [](CBriskoDlg& dlg) { dlg.PostClose(); }},
        WayOut{"SystemMenuClose",
               [](CBriskoDlg& dlg) { dlg.GetSystemMenu()->Menu()->actions().at(1)->trigger(); }}),
    RowName());

TEST(ToolkitTexts, AreGerman)
{
    ASSERT_TRUE(InstallGermanToolkitTexts(*QCoreApplication::instance()));
    // The lookup goes through the translators installed on the application, under the class's own
    // context, as it does for the field's context menu.
    EXPECT_EQ(QLineEdit::tr("&Copy"), "&Kopieren");
}

TEST_F(MainDialog, DialogEndedBeforeItsInitialisationSavesNothing)
{
    CBriskoDlg dlg;
    // Nothing has been loaded into the controls at this point, so saving would replace stored
    // settings with values the user never saw.
    dlg.reject();
    EXPECT_FALSE(std::filesystem::exists(ProfilePath()));
}

TEST_F(MainDialog, SystemMenuEndsWithTheAboutEntry)
{
    CBriskoDlg dlg;
    dlg.Create();
    QStringList texts;
    // A separator has no text of its own, so it is given a dash to make its position part of the
    // comparison. The ampersand in the last entry marks O as its access key.
    for (QAction* action : dlg.GetSystemMenu()->Menu()->actions())
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    EXPECT_EQ(texts, QStringList({"Minimieren", "Schließen", "-", "Inf&o über Dornavel..."}));
}

TEST_F(MainDialog, SystemMenuOpensWithAltSpaceAndRightClick)
{
    CBriskoDlg dlg;
    dlg.Create();
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    QMenu* menu = dlg.GetSystemMenu()->Menu();

    // Sent to the amount field, not to the dialog, because the field has the focus in practice and
    // must not swallow the combination.
    QTest::keyClick(Amount(dlg), Qt::Key_Space, Qt::AltModifier);
    EXPECT_TRUE(menu->isVisible());
    menu->hide();

    // The menu was hidden before this, so its being visible afterwards is due to the right click
    // alone. The event carries the same point in the dialog's and in screen coordinates.
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(5, 400),
                                 dlg.mapToGlobal(QPoint(5, 400)));
    QApplication::sendEvent(&dlg, &rightClick);
    EXPECT_TRUE(menu->isVisible());
    menu->hide();
}

// Runs command; returns the title of the modal window it opened (closed at once by close), or
// an empty text when none opened.
QString AboutTitleAfter(const std::function<void()>& command,
                        const std::function<void(QWidget&)>& close)
{
    QString title;
    // Queued before the command because a modal box blocks it; the timer then fires inside the
    // box's own event loop, where the box can be read and closed.
    QTimer::singleShot(0, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            title = modal->windowTitle();
            close(*modal);
        }
    });
    command();
    // When no box opened, the timer is still waiting. It has to run now, while title and close,
    // which it holds by reference, still exist.
    QCoreApplication::processEvents();
    return title;
}

void PressEscape(QWidget& window)
{
    QTest::keyClick(&window, Qt::Key_Escape);
}

struct SysCommandCase
{
    const char* name;
    unsigned command;
    bool opensAbout;
};
PRINT_ROW_AS_NAME(SysCommandCase)

class SystemCommands : public MainDialog, public testing::WithParamInterface<SysCommandCase>
{};

// The rows fit a command compared without its low four bits, as Windows prescribes for system
// commands: 23 and 31 both reduce to 16, while 15 reduces to 0 and 32 stays 32.
TEST_P(SystemCommands, OpenTheAboutBoxForSixteenToThirtyOne)
{
    CBriskoDlg dlg;
    dlg.Create();
    const QString title =
        AboutTitleAfter([&] { dlg.SendSysCommand(GetParam().command); }, PressEscape);
    // Compares two truth values, so one line covers both outcomes: for 15 and 32 the title is
    // empty and must not match.
    EXPECT_EQ(title == "Info über Dornavel", GetParam().opensAbout) << title.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Commands, SystemCommands,
                         testing::Values(SysCommandCase{"Sixteen", 16, true},
                                         SysCommandCase{"ThirtyOne", 31, true},
                                         SysCommandCase{"TwentyThree", 23, true},
                                         SysCommandCase{"Fifteen", 15, false},
                                         SysCommandCase{"ThirtyTwo", 32, false}),
                         RowName());

TEST_F(MainDialog, AccessKeyOOfTheSystemMenuOpensTheAboutBox)
{
    CBriskoDlg dlg;
    dlg.Create();
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    QTest::keyClick(Amount(dlg), Qt::Key_Space, Qt::AltModifier);
    QMenu* menu = dlg.GetSystemMenu()->Menu();
    ASSERT_TRUE(menu->isVisible());
    // The key goes to the open menu, where a single letter triggers the entry whose access key it
    // is.
    const QString title = AboutTitleAfter([&] { QTest::keyClick(menu, Qt::Key_O); }, PressEscape);
    EXPECT_EQ(title, "Info über Dornavel");
}

TEST_F(MainDialog, AboutBoxClosesWithItsCloseBox)
{
    CBriskoDlg dlg;
    dlg.Create();
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    Amount(dlg)->setText("77");
    bool wasTransientForTheDialog = false;
    const QString title =
        AboutTitleAfter([&] { dlg.SendSysCommand(16); },
                        [&](QWidget& about) {
                            // Noted while the box is open, since its window handle may not be used
                            // once the box has closed. A transient window is kept above its parent
                            // by the window system.
                            wasTransientForTheDialog =
                                about.windowHandle()->transientParent() == dlg.windowHandle();
                            about.windowHandle()->close();
                        });
    EXPECT_EQ(title, "Info über Dornavel");
    EXPECT_TRUE(wasTransientForTheDialog);
    EXPECT_TRUE(dlg.isVisible());
    // 77 / 1.95583 is 39.37, so the amount and both selections survived the box.
    EXPECT_EQ(Result(dlg)->text(), "39,37");
    EXPECT_FALSE(std::filesystem::exists(ProfilePath())) << "closing the About box saves nothing";
}

TEST_F(MainDialog, IsAnOrdinaryTopLevelWindow)
{
    CBriskoDlg dlg;
    dlg.Create();
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    EXPECT_EQ(dlg.windowType(), Qt::Window) << "not a dialog a task bar may hide";
    EXPECT_EQ(dlg.windowHandle()->transientParent(), nullptr);
}

TEST_F(MainDialog, AboutBoxFromTheMenuClosesWithOkAndKeepsTheInputs)
{
    CBriskoDlg dlg;
    dlg.Create();
    Amount(dlg)->setText("77");
    QAction* about = dlg.GetSystemMenu()->Menu()->actions().last();
    QStringList labels;
    // The assertions inside leave only this lambda, not the test. The labels are copied out
    // because the box is looked at after it has closed.
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        for (QLabel* label : box->findChildren<QLabel*>())
            labels << label->text();
        QPushButton* ok = box->findChild<QPushButton*>();
        ASSERT_NE(ok, nullptr);
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    // Returns only when the box has been closed, so the labels are complete by the next line.
    about->trigger();
    EXPECT_TRUE(labels.contains("Dornavel Version 1.0"));
    EXPECT_EQ(Amount(dlg)->text(), "77");
    EXPECT_EQ(Result(dlg)->text(), "39,37");
    EXPECT_FALSE(std::filesystem::exists(ProfilePath())) << "closing the About box saves nothing";
}

struct PastedText
{
    const char* name;
    QString text;
    QString result;
};
PRINT_ROW_AS_NAME(PastedText)

class HostileAmount : public MainDialog, public testing::WithParamInterface<PastedText>
{};

QString Repeated(const char* piece, int times)
{
    // Latin-1 maps each byte to one character, so bytes such as 0xff reach the field as they are
    // instead of being replaced as malformed UTF-8.
    return QString::fromLatin1(piece).repeated(times);
}

TEST_P(HostileAmount, GivesADefinedResultAtOnce)
{
    CBriskoDlg dlg;
    dlg.Create();
    // With the same currency on both sides the factors cancel out, and the result shows the amount
    // exactly as it was read.
    OutputList(dlg)->setCurrentIndex(EUR);
    InputList(dlg)->setCurrentIndex(EUR);
    QApplication::clipboard()->setText(GetParam().text);
    Amount(dlg)->selectAll();
    QElapsedTimer timer;
    timer.start();
    // Goes through the clipboard and the paste shortcut as a user would. The result is already
    // there on return, so the measured time covers recalculation as well as insertion.
    QTest::keySequence(Amount(dlg), QKeySequence::Paste);
    EXPECT_LT(timer.elapsed(), kNoVisibleStallMs) << "pasting must not stall the window";
    EXPECT_EQ(Result(dlg)->text(), GetParam().result);
}

// The double nearest to 1e200 lies just below it, so it shows 17 + 183 = 200 digits and not 201.
// An exponent too large for a double counts as 0 on reading, unlike a result that overflows, which
// is shown empty.
INSTANTIATE_TEST_SUITE_P(
    Pastes, HostileAmount,
    testing::Values(
        PastedText{"OneMegabyteOfBinary", Repeated("\x01\x7f\xff\t\xfe", 200000), "0,00"},
        // Only the first 127 digits count; results show 17 significant digits, then zeros.
        PastedText{"TenThousandDigits", Repeated("9", 10000),
                   "99999999999999995" + Repeated("0", 110) + ",00"},
        PastedText{"HugeExponent", "1e99999", "0,00"}, PastedText{"Nan", "nan", "0,00"},
        PastedText{"Infinity", "inf", "0,00"}, PastedText{"Hexadecimal", "0x10", "0,00"},
        PastedText{"LargeButFinite", "1e200", "99999999999999997" + Repeated("0", 183) + ",00"}),
    RowName());

TEST_F(MainDialog, DamagedProfileStartsWithTheRulesAndIsRewritten)
{
    // The length of 12 is given because the text starts with a zero byte, at which a plain C
    // string would end.
    WriteFile(ProfilePath(), std::string("\x00\xff[\x01garbage\n", 12) +
                                 "[MAIN]\nCURRENCY_IN=99999999999\nCURRENCY_OUT=0x4\nUSE_KP=-3\n"
                                 "INPUT=" +
                                 std::string(1 << 20, '5') + "\n");
    {
        CBriskoDlg dlg;
        dlg.Create();
        // The number does not fit into 32 bits and ends as no selection. The others are read
        // leniently: 0x4 as hexadecimal 4, and -3 as ticked because it is not 0.
        EXPECT_EQ(InputList(dlg)->currentIndex(), -1);
        EXPECT_EQ(OutputList(dlg)->currentIndex(), EUR);
        EXPECT_TRUE(Thousands(dlg)->isChecked());
        // The stored amount has 1048576 digits, of which 4095 are taken over.
        EXPECT_EQ(Amount(dlg)->text(), QString(4095, '5'));
        // Due to the missing input currency, not to the long amount.
        EXPECT_EQ(Result(dlg)->text(), "0,00");
        dlg.reject();
    }
    const std::string rewritten = ReadFile(ProfilePath());
    // The keys keep the order they had in the damaged file, with INPUT last, where a newly created
    // file has it first. Values are normalised on saving: 0x4 becomes 4 and -3 becomes 1.
    EXPECT_NE(rewritten.find("\nCURRENCY_IN=-1\nCURRENCY_OUT=4\nUSE_KP=1\nINPUT=" +
                             std::string(4095, '5') + "\n"),
              std::string::npos);
}

} // namespace
