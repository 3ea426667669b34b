// The link control's interaction, driven through its window: opening by click and by key,
// refusals, double-clicks, dragging with its data and threshold, pointer tracking, focus, the
// records its notifications carry, and a disabled or parentless control.
#include "linkharness.h"

#include "realmodifierkeys.h"
#include "rowname.h"
#include "tooltipprobe.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

#include <functional>

namespace {

using Names = std::vector<std::string>;

// Every test gets its own harness, so notifications, recorded openings and recorded drags start
// afresh and no test depends on another.
class LinkControl : public testing::Test
{
protected:
    LinkHarness m_harness;
    // The three references are shortcuts into m_harness and are initialised from it, so they have
    // to stay declared after it.
    CVemoLinkCtrl& m_link = m_harness.Link();
    NotificationRecorder& m_parent = m_harness.Parent();
    RecordingSeams& m_seams = m_harness.Seams();
};

// A sequence of pointer actions and what it must lead to: the notifications other than
// tracking and focus, and how often the target is opened.
struct Sequence
{
    const char* name;
    // Runs against a freshly built harness, with the pointer in the window but off the link. A row
    // therefore has to move onto the link itself before it presses.
    std::function<void(LinkHarness&)> actions;
    Names expected;
    std::size_t openings;
};
PRINT_ROW_AS_NAME(Sequence)

class PointerSequences : public LinkControl, public testing::WithParamInterface<Sequence>
{};

// One body for all rows. No row may start a drag, so sequences that should drag belong in tests of
// their own.
TEST_P(PointerSequences, NotifyAndOpenAsExpected)
{
    GetParam().actions(m_harness);
    EXPECT_EQ(m_parent.ActionNames(), GetParam().expected);
    EXPECT_EQ(m_seams.opened.size(), GetParam().openings);
    EXPECT_TRUE(m_seams.drags.empty());
}

using H = LinkHarness;

INSTANTIATE_TEST_SUITE_P(
    Edges, PointerSequences,
    testing::Values(
        Sequence{
            "ClickOnTheText", [](H& h) { h.Click(Qt::LeftButton, H::OnText()); }, {"LKN_OPEN"}, 1},
        Sequence{"PressBesideTheTextReleaseOnIt",
                 [](H& h) {
                     // The press is in the client area, not on the text, and the release on the
                     // text still opens: the press only has to be on the link.
                     h.MoveTo(H::BesideText());
                     h.Press(Qt::LeftButton, H::BesideText());
                     h.MoveTo(H::OnText());
                     h.Release(Qt::LeftButton, H::OnText());
                 },
                 {"LKN_OPEN"},
                 1},
        Sequence{"PressBesideTheTextNeverDrags",
                 [](H& h) {
                     h.MoveTo(H::BesideText());
                     h.Press(Qt::LeftButton, H::BesideText());
                     h.MoveTo(H::OnText());
                     // Far beyond the drag distance, yet no drag starts because the press was
                     // beside the text. The release off the link then opens nothing either.
                     h.MoveTo(H::OffLink());
                     h.Release(Qt::LeftButton, H::OffLink());
                 },
                 {},
                 0},
        Sequence{"PressOnTheTextReleaseJustOffTheLink",
                 [](H& h) {
                     // The press is on the link at x = 2 and the release 5 pixels to the left, at
                     // x = -3. That is short enough not to count as a drag at Qt's default
                     // distance of 10, so the row shows that a release outside the link cancels
                     // the click.
                     h.MoveTo(QPoint(2, 6));
                     h.Press(Qt::LeftButton, QPoint(2, 6));
                     h.MoveTo(QPoint(-3, 6));
                     h.Release(Qt::LeftButton, QPoint(-3, 6));
                 },
                 {},
                 0},
        Sequence{"ReleaseWithoutPress",
                 [](H& h) {
                     h.MoveTo(H::OnText());
                     // The link sees a left release with no press before it and has to ignore it
                     // instead of taking it for the end of a click.
                     h.ReleaseWithoutPress(H::OnText());
                 },
                 {},
                 0},
        Sequence{"MovingWithoutButtonNeverDrags",
                 [](H& h) {
                     // Each of these moves is longer than the drag distance; without a button down
                     // none of them may start a drag.
                     h.MoveTo(H::OnText());
                     h.MoveTo(H::BesideText());
                     h.MoveTo(H::OffLink());
                 },
                 {},
                 0},
        Sequence{"LeftDoubleClickOpensOnce",
                 [](H& h) { h.DoubleClick(Qt::LeftButton, H::OnText()); },
                 {"LKN_OPEN", "NM_DBLCLK"},
                 1},
        Sequence{
            "RightClick", [](H& h) { h.Click(Qt::RightButton, H::OnText()); }, {"NM_RCLICK"}, 0},
        Sequence{"RightDoubleClickSwallowsTheLastRelease",
                 [](H& h) { h.DoubleClick(Qt::RightButton, H::OnText()); },
                 {"NM_RCLICK", "NM_RDBLCLK"},
                 0},
        Sequence{"RightDoubleClickThenClick",
                 [](H& h) {
                     // The swallowing must apply to one release only: the click after the
                     // double-click has to be reported again.
                     h.DoubleClick(Qt::RightButton, H::OnText());
                     h.Click(Qt::RightButton, H::OnText());
                 },
                 {"NM_RCLICK", "NM_RDBLCLK", "NM_RCLICK"},
                 0},
        Sequence{"MiddleDoubleClickSwallowsTheLastRelease",
                 [](H& h) { h.DoubleClick(Qt::MiddleButton, H::OnText()); },
                 {"LKN_MCLICK", "LKN_MDBLCLK"},
                 0},
        Sequence{"MiddleReleaseOffTheLinkStillClicks",
                 [](H& h) {
                     // Unlike the left button, the middle button does not care where it is
                     // released. The release reaches the link although the pointer is outside,
                     // because the press captured it.
                     h.MoveTo(H::OnText());
                     h.Press(Qt::MiddleButton, H::OnText());
                     h.MoveTo(H::OffLink());
                     h.Release(Qt::MiddleButton, H::OffLink());
                 },
                 {"LKN_MCLICK"},
                 0}),
    RowName());

TEST_F(LinkControl, ClickOpensTheTargetAndSendsFocusAndTracking)
{
    // Entering comes first, then the press takes the focus, and only the release sends LKN_OPEN.
    // The exact list also shows that nothing is sent twice.
    m_harness.Click(Qt::LeftButton, LinkHarness::OnText());
    EXPECT_EQ(m_seams.opened, std::vector<std::string>{LinkHarness::kTarget});
    EXPECT_EQ(m_parent.Names(), (Names{"LKN_MOUSEENTER", "NM_SETFOCUS", "LKN_OPEN"}));
    EXPECT_EQ(m_parent.Received().back().nValue, 1) << "LKN_OPEN proposes 1";

    // The release ends the tracking state, so the next movement is a new entry.
    m_harness.MoveTo(LinkHarness::BesideText());
    EXPECT_EQ(m_parent.Count(LKN_MOUSEENTER), 2);
}

TEST_F(LinkControl, ParentRefusingTheOpeningStopsIt)
{
    // The parent's answer to LKN_OPEN decides: with 0 the notification is still sent, but the
    // target is not opened.
    m_parent.Answer(LKN_OPEN, 0);
    m_harness.Click(Qt::LeftButton, LinkHarness::OnText());
    EXPECT_EQ(m_parent.Count(LKN_OPEN), 1);
    EXPECT_TRUE(m_seams.opened.empty());
    // The link is rendered with the pointer away from it. The harness font is not antialiased, so
    // text painted in this colour would match it exactly and the count would not be 0.
    m_harness.MoveTo(LinkHarness::OffLink());
    EXPECT_EQ(CountPixels(m_harness.Render(), QColor(128, 0, 128)), 0) << "not marked visited";
}

TEST_F(LinkControl, EnterKeyOpensOnlyWhenFocused)
{
    // QTest hands the key straight to the widget, whether it has the focus or not, so it is the
    // control itself that has to turn it down here.
    QTest::keyClick(&m_link, Qt::Key_Return);
    EXPECT_TRUE(m_seams.opened.empty()) << "without the focus";

    m_link.setFocus();
    QTest::keyClick(&m_link, Qt::Key_Return);
    QTest::keyClick(&m_link, Qt::Key_Enter, Qt::KeypadModifier);
    QTest::keyClick(&m_link, Qt::Key_Space);
    // Three keys were sent with the focus, but only Return and the keypad's Enter open; Space does
    // not.
    EXPECT_EQ(m_seams.opened.size(), 2u);
    EXPECT_EQ(m_parent.ActionNames(), (Names{"LKN_OPEN", "LKN_OPEN"}));
}

TEST_F(LinkControl, OtherKeysGoOnToTheParent)
{
    // Watches the parent from outside. Qt offers a key press to the parent widget when the child
    // leaves it unaccepted, so an Escape seen here was let through by the link.
    struct KeyCatcher : QObject
    {
        int escapes = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::KeyPress &&
                static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
                ++escapes;
            // False lets the event go on to the parent as usual; the filter only counts.
            return false;
        }
    } catcher;
    m_parent.installEventFilter(&catcher);
    m_link.setFocus();
    QTest::keyClick(&m_link, Qt::Key_Escape);
    EXPECT_EQ(catcher.escapes, 1);
}

TEST_F(LinkControl, LeftDragCarriesTheAddressAsALinkOnly)
{
    // Sets the action the recorded drag reports as its outcome. The link turns it into the value
    // of the closing notification: 4 for a link, 1 for a copy and 0 for a cancelled drag in this
    // and the next two tests.
    m_seams.DropWith(Qt::LinkAction);
    const int distance = QApplication::startDragDistance();
    m_harness.MoveTo(LinkHarness::OnText());
    m_harness.Press(Qt::LeftButton, LinkHarness::OnText());
    // Exactly the drag distance on one axis, which is the shortest move that starts a drag.
    m_harness.MoveTo(LinkHarness::OnText() + QPoint(distance, 0));
    m_harness.Release(Qt::LeftButton, LinkHarness::OnText() + QPoint(distance, 0));

    ASSERT_EQ(m_seams.drags.size(), 1u);
    const RecordedDrag& drag = m_seams.drags.front();
    EXPECT_EQ(drag.allowed, Qt::DropActions(Qt::LinkAction));
    // Sorted because only the set of formats matters, not the order in which they were added.
    QStringList formats = drag.formats;
    formats.sort();
#ifdef _WIN32
    EXPECT_EQ(formats.join(' ').toStdString(), "UniformResourceLocator text/plain text/uri-list");
#else
    EXPECT_EQ(formats.join(' ').toStdString(), "UniformResourceLocator text/uri-list");
#endif
    // The address has 29 characters; the length 30 takes in the literal's terminating zero, which
    // the format has to carry too.
    EXPECT_EQ(drag.urlFormatBytes, QByteArray("http://www.halvering.example/", 30));
    EXPECT_EQ(drag.urls, QList<QUrl>({QUrl(LinkHarness::kTarget)}));

    EXPECT_EQ(m_parent.ActionNames(), (Names{"LKN_BEGINDRAG", "LKN_ENDDRAG"}));
    // Nothing may be recorded after the drag, so the last record is the LKN_ENDDRAG.
    EXPECT_EQ(m_parent.Received()[m_parent.Received().size() - 1].nValue, 4) << "linked";
    EXPECT_TRUE(m_seams.opened.empty()) << "the drag ended the press";
}

TEST_F(LinkControl, RightDragCarriesTheSameDataWithMoreEffects)
{
    m_seams.DropWith(Qt::CopyAction);
    m_harness.MoveTo(LinkHarness::OnText());
    m_harness.Press(Qt::RightButton, LinkHarness::OnText());
    // The threshold is reached downwards here, where the left drag above reaches it sideways.
    m_harness.MoveTo(LinkHarness::OnText() + QPoint(0, QApplication::startDragDistance()));
    // A real drag ends with the release; the drag gave up the capture, so a release away from
    // the control no longer reaches it.
    m_harness.Release(Qt::RightButton, LinkHarness::OffLink());

    ASSERT_EQ(m_seams.drags.size(), 1u);
    // The right button offers copy, move and link, while the left button offers the link alone.
    EXPECT_EQ(m_seams.drags[0].allowed, Qt::CopyAction | Qt::MoveAction | Qt::LinkAction);
    EXPECT_EQ(m_seams.drags[0].urlFormatBytes, QByteArray("http://www.halvering.example/", 30));
    EXPECT_EQ(m_parent.ActionNames(), (Names{"LKN_BEGINRDRAG", "LKN_ENDRDRAG"}));
    const auto& received = m_parent.Received();
    // Found by its code rather than taken as the last record, since tracking notifications are not
    // in ActionNames() and could follow it.
    const auto end = std::find_if(received.begin(), received.end(),
                                  [](const Notification& n) { return n.code == LKN_ENDRDRAG; });
    EXPECT_EQ(end->nValue, 1) << "copied";
}

TEST_F(LinkControl, CancelledDragEndsWithNoEffect)
{
    m_seams.DropWith(Qt::IgnoreAction);
    m_harness.MoveTo(LinkHarness::OnText());
    m_harness.Press(Qt::LeftButton, LinkHarness::OnText());
    // From (6, 6) to (230, 32) is 224 pixels across, well past the drag distance. The whole drag
    // runs inside this one move, so its end is already recorded without a release.
    m_harness.MoveTo(LinkHarness::BesideText());
    ASSERT_EQ(m_parent.Count(LKN_ENDDRAG), 1);
    EXPECT_EQ(m_parent.Received().back().nValue, 0);
}

TEST_F(LinkControl, RefusedDragLeavesThePressSoTheReleaseOpens)
{
    // With the answer 0 the drag is not carried out, but the press stays alive.
    m_parent.Answer(LKN_BEGINDRAG, 0);
    const int distance = QApplication::startDragDistance();
    m_harness.MoveTo(LinkHarness::OnText());
    m_harness.Press(Qt::LeftButton, LinkHarness::OnText());
    m_harness.MoveTo(LinkHarness::OnText() + QPoint(distance, 0));
    // A second move, even further from the press, must not ask the parent again. The release still
    // lies on the link and so completes an ordinary click.
    m_harness.MoveTo(LinkHarness::OnText() + QPoint(3 * distance, 0));
    m_harness.Release(Qt::LeftButton, LinkHarness::OnText() + QPoint(3 * distance, 0));

    EXPECT_TRUE(m_seams.drags.empty());
    EXPECT_EQ(m_parent.ActionNames(), (Names{"LKN_BEGINDRAG", "LKN_OPEN"}))
        << "asked once; the refusal disarmed the drag";
    EXPECT_EQ(m_seams.opened.size(), 1u);
}

struct DragMove
{
    // Also the row's name in the test output.
    const char* name;
    int dx; // in units of the drag distance, with an offset in pixels
    int dxPixels;
    int dy;
    int dyPixels;
    bool drags;
};
PRINT_ROW_AS_NAME(DragMove)

class DragThreshold : public LinkControl, public testing::WithParamInterface<DragMove>
{};

// Each axis is measured by itself. With a distance of 10, the row JustShortOnBothAxes moves by (9,
// 9): 18 pixels in sum and still no drag, while (10, 0) is enough.
TEST_P(DragThreshold, IsReachedOnEitherAxis)
{
    const int distance = QApplication::startDragDistance();
    // Chosen so that, at the default distance of 10, every row ends inside the link: from (11, 1)
    // for the backward move to (30, 10) and (20, 20).
    const QPoint start(20, 10);
    const QPoint end = start + QPoint(GetParam().dx * distance + GetParam().dxPixels,
                                      GetParam().dy * distance + GetParam().dyPixels);
    m_harness.MoveTo(start);
    m_harness.Press(Qt::LeftButton, start);
    m_harness.MoveTo(end);
    m_harness.Release(Qt::LeftButton, end);
    EXPECT_EQ(m_seams.drags.size(), GetParam().drags ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Moves, DragThreshold,
                         testing::Values(DragMove{"JustShortOnBothAxes", 1, -1, 1, -1, false},
                                         DragMove{"JustShortBackwards", -1, 1, -1, 1, false},
                                         DragMove{"ReachedAcross", 1, 0, 0, 0, true},
                                         DragMove{"ReachedBackwards", -1, 0, 0, 0, true},
                                         DragMove{"ReachedDown", 0, 0, 1, 0, true}),
                         RowName());

TEST_F(LinkControl, LongTargetIsDraggedCutTo4096Bytes)
{
    // 29 characters and 5000 more make 5029 bytes, all ASCII, so the cut falls at exactly 4096
    // bytes without splitting a character.
    const std::string target = "http://www.halvering.example/" + std::string(5000, 'a');
    m_link.SetLinkURL(target.c_str());
    m_harness.MoveTo(LinkHarness::OnText());
    m_harness.Press(Qt::LeftButton, LinkHarness::OnText());
    m_harness.MoveTo(LinkHarness::BesideText());
    ASSERT_EQ(m_seams.drags.size(), 1u);
    const QByteArray& bytes = m_seams.drags[0].urlFormatBytes;
    // The limit counts the address alone; the terminating zero comes on top, which gives 4097.
    ASSERT_EQ(bytes.size(), 4097);
    EXPECT_EQ(bytes.left(4096), QByteArray::fromStdString(target.substr(0, 4096)));
    EXPECT_EQ(bytes[4096], '\0');
}

TEST_F(LinkControl, EmptyTargetDragsAndOpensTheDisplayText)
{
    // Null clears the target the harness has set. Both the drag and the opening then have to fall
    // back on the display text.
    m_link.SetLinkURL(nullptr);
    m_harness.MoveTo(LinkHarness::OnText());
    m_harness.Press(Qt::LeftButton, LinkHarness::OnText());
    m_harness.MoveTo(LinkHarness::BesideText());
    // The drag has already ended the press, so this release opens nothing. The one opening
    // expected below comes from the click after it.
    m_harness.Release(Qt::LeftButton, LinkHarness::BesideText());
    m_harness.Click(Qt::LeftButton, LinkHarness::OnText());

    ASSERT_EQ(m_seams.drags.size(), 1u);
    // The display text has 14 characters, and the fifteenth byte is the terminating zero.
    EXPECT_EQ(m_seams.drags[0].urlFormatBytes, QByteArray("Zur Startseite", 15));
    EXPECT_EQ(m_seams.opened, std::vector<std::string>{LinkHarness::kText});
}

TEST_F(LinkControl, HoverIsReportedOncePerEntry)
{
    // Runs the event loop until the count is reached or three seconds have passed, so a slow
    // machine does not fail the test as a fixed wait might.
    const auto hoverCountReaches = [&](int count) {
        return QTest::qWaitFor([&] { return m_parent.Count(LKN_MOUSEHOVER) >= count; }, 3000);
    };
    m_harness.MoveTo(LinkHarness::OnText());
    ASSERT_TRUE(hoverCountReaches(1));
    // Moves within the link after the hover was reported must not start it again. Only leaving and
    // coming back may, which the second half of the test does.
    m_harness.MoveTo(LinkHarness::BesideText());
    m_harness.MoveTo(LinkHarness::OnText());
    QTest::qWait(700);
    m_harness.MoveTo(LinkHarness::OffLink());
    m_harness.MoveTo(LinkHarness::OnText());
    ASSERT_TRUE(hoverCountReaches(2));
    EXPECT_EQ(m_parent.Names(), (Names{"LKN_MOUSEENTER", "LKN_MOUSEHOVER", "LKN_MOUSELEAVE",
                                       "LKN_MOUSEENTER", "LKN_MOUSEHOVER"}));
}

TEST_F(LinkControl, LeavingBeforeTheHoverTimeReportsNoHover)
{
    m_harness.MoveTo(LinkHarness::OnText());
    m_harness.MoveTo(LinkHarness::OffLink());
    // Gives a hover timer that was not stopped the time to fire. The wait has to stay longer than
    // the control's hover time, or the test could not fail.
    QTest::qWait(700);
    EXPECT_EQ(m_parent.Names(), (Names{"LKN_MOUSEENTER", "LKN_MOUSELEAVE"}));
}

TEST_F(LinkControl, FocusLossEndsAPressAndIsReported)
{
    // A sibling of the link in the same window that can take the focus away from it.
    QLineEdit other(&m_parent);
    other.show();
    m_harness.MoveTo(LinkHarness::OnText());
    m_harness.Press(Qt::LeftButton, LinkHarness::OnText());
    other.setFocus();
    // The release is on the link and would normally open; the focus loss has ended the press
    // before it, so it counts for nothing.
    m_harness.Release(Qt::LeftButton, LinkHarness::OnText());
    EXPECT_EQ(m_parent.Names(), (Names{"LKN_MOUSEENTER", "NM_SETFOCUS", "NM_KILLFOCUS"}));
    EXPECT_TRUE(m_seams.opened.empty());
}

TEST_F(LinkControl, FocusLossDuringAPressEndsTheCaptureAtOnce)
{
    QLineEdit other(&m_parent);
    other.show();
    m_harness.MoveTo(LinkHarness::OnText());
    m_harness.Press(Qt::LeftButton, LinkHarness::OnText());
    other.setFocus();
    // Drops the records up to the focus loss, so that the empty list below speaks only of what
    // comes after it.
    m_parent.Clear();
    // If the link still held the capture, these moves and the release would reach it although they
    // lie outside it, and could produce a leave or a drag.
    m_harness.MoveTo(LinkHarness::OffLink());
    m_harness.MoveTo(LinkHarness::OffLink() + QPoint(5, 5));
    m_harness.Release(Qt::LeftButton, LinkHarness::OffLink());
    EXPECT_EQ(m_parent.Names(), Names{}) << "moves and the release away from the link are not its";
}

TEST_F(LinkControl, FocusLossWhileInsideStopsTheTracking)
{
    QLineEdit other(&m_parent);
    other.show();
    // No button is pressed here: the focus loss alone has to stop the tracking while the pointer
    // stays on the link.
    m_harness.MoveTo(LinkHarness::OnText());
    m_link.setFocus();
    other.setFocus();
    // Long enough for a pending hover to fire, so its absence below means something.
    QTest::qWait(700);
    m_harness.MoveTo(LinkHarness::OffLink());
    EXPECT_EQ(m_parent.Names(), (Names{"LKN_MOUSEENTER", "NM_SETFOCUS", "NM_KILLFOCUS"}))
        << "neither hover nor leave after the focus went";
}

TEST_F(LinkControl, RefusedRightDragLeavesNoRightButtonStateBehind)
{
    // The refusal has to clear the right button's press completely. Otherwise the later left drag
    // could be taken for a right one, or the right release at the end could be reported as a
    // click.
    m_parent.Answer(LKN_BEGINRDRAG, 0);
    const QPoint beyond = LinkHarness::OnText() + QPoint(QApplication::startDragDistance(), 0);
    m_harness.MoveTo(LinkHarness::OnText());
    m_harness.Press(Qt::RightButton, LinkHarness::OnText());
    m_harness.MoveTo(beyond);
    // With the right button still held, a left press on the text and a drag from it.
    m_harness.MoveTo(LinkHarness::OnText());
    m_harness.Press(Qt::LeftButton, LinkHarness::OnText());
    m_harness.MoveTo(beyond);
    m_harness.Release(Qt::LeftButton, LinkHarness::OffLink());
    m_harness.Release(Qt::RightButton, LinkHarness::OffLink());
    EXPECT_EQ(m_parent.ActionNames(), (Names{"LKN_BEGINRDRAG", "LKN_BEGINDRAG", "LKN_ENDDRAG"}));
    ASSERT_EQ(m_seams.drags.size(), 1u);
    EXPECT_EQ(m_seams.drags[0].allowed, Qt::DropActions(Qt::LinkAction)) << "a left drag";
}

TEST_F(LinkControl, APressCapturesThePointerSoADragMayLeaveTheLinkAtOnce)
{
    m_harness.MoveTo(LinkHarness::OnText());
    m_harness.Press(Qt::LeftButton, LinkHarness::OnText());
    // The first move after the press is already outside the link. It can start the drag only
    // because the press made the link receive moves from there too.
    m_harness.MoveTo(LinkHarness::OffLink());
    m_harness.Release(Qt::LeftButton, LinkHarness::OffLink());
    EXPECT_EQ(m_seams.drags.size(), 1u);
}

TEST(LinkCreate, PassesItsArgumentsOnAndReturnsTheResult)
{
    // Declared before the links so that it is destroyed after them. A Qt parent deletes the
    // children it still has, and these live on the stack.
    NotificationRecorder parent;
    CVemoLinkCtrl link;
    ASSERT_TRUE(link.Create("Fenster", win::WS_VISIBLE | win::WS_TABSTOP | win::WS_DISABLED,
                            QRect(5, 6, 70, 20), &parent, 77));
    // A child counts as visible in Qt only when its parent is shown, so this has to come before
    // the check of isVisible().
    parent.show();
    EXPECT_EQ(link.parentWidget(), &parent);
    EXPECT_EQ(link.geometry(), QRect(5, 6, 70, 20));
    EXPECT_EQ(link.windowTitle(), "Fenster");
    EXPECT_TRUE(link.isVisible());
    EXPECT_EQ(link.focusPolicy(), Qt::StrongFocus);
    EXPECT_FALSE(link.isEnabled());
    EXPECT_EQ(link.GetDlgCtrlID(), 77);

    CVemoLinkCtrl hidden;
    // No style bits: not shown although the parent already is, enabled, and reached by a click but
    // not by the Tab key.
    ASSERT_TRUE(hidden.Create(nullptr, 0, QRect(5, 30, 70, 20), &parent, 78));
    EXPECT_FALSE(hidden.isVisible());
    EXPECT_TRUE(hidden.isEnabled());
    EXPECT_EQ(hidden.focusPolicy(), Qt::ClickFocus);

    CVemoLinkCtrl orphan;
    EXPECT_FALSE(orphan.Create("Waise", win::WS_VISIBLE, QRect(0, 0, 70, 20), nullptr, 79))
        << "a child window needs a parent";
    // The failed call must leave the control untouched, with neither the identifier 79 nor the
    // title taken over.
    EXPECT_EQ(orphan.GetDlgCtrlID(), 0);
    EXPECT_EQ(orphan.windowTitle(), "");
}

struct HeldKeys
{
    const char* name;
    Qt::KeyboardModifiers modifiers;
    // The LKK_ flags expected in the notification, combined with a bitwise or when several keys
    // are held.
    unsigned nKeys;
};
PRINT_ROW_AS_NAME(HeldKeys)

class NotificationRecords : public LinkControl, public testing::WithParamInterface<HeldKeys>
{};

TEST_P(NotificationRecords, CarryIdentifierKeysAndPointer)
{
    const QPoint at = LinkHarness::BesideText();
    // A named object, so that it lives until the end of the test and covers the click; a temporary
    // would be gone before it.
    const RealModifierKeys held(GetParam().modifiers);
    m_harness.Click(Qt::LeftButton, at, GetParam().modifiers);
    ASSERT_EQ(m_parent.Received().back().code, LKN_OPEN);
    const Notification& open = m_parent.Received().back();
    EXPECT_EQ(open.id, LinkHarness::kLinkId);
    EXPECT_EQ(open.nKeys, GetParam().nKeys);
    // The record carries the pointer in screen coordinates, not in the link's own.
    EXPECT_EQ(open.ptCursor, m_link.mapToGlobal(at));
}

INSTANTIATE_TEST_SUITE_P(Keys, NotificationRecords,
                         testing::Values(HeldKeys{"None", {}, 0},
                                         HeldKeys{"Ctrl", Qt::ControlModifier, LKK_CONTROL},
                                         HeldKeys{"ShiftAlt", Qt::ShiftModifier | Qt::AltModifier,
                                                  LKK_SHIFT | LKK_MENU}),
                         RowName());

TEST(LinkWithoutParent, NeverOpensNorDrags)
{
    RecordingSeams seams;
    // Without a parent the link is a window of its own, so the events go to its own window handle
    // and the harness cannot be used.
    CVemoLinkCtrl link;
    link.SetLinkText("Ohne Eltern");
    link.resize(200, 30);
    link.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&link));
    QWindow* window = link.windowHandle();
    QTest::mouseMove(window, QPoint(5, 5));
    QTest::mousePress(window, Qt::LeftButton, {}, QPoint(5, 5));
    // 145 pixels with the button down from a point at the start of the text: with a parent this
    // would be a drag. The release and the Return key after it would be the chances to open.
    QTest::mouseMove(window, QPoint(150, 5));
    QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(150, 5));
    link.setFocus();
    QTest::keyClick(&link, Qt::Key_Return);
    EXPECT_TRUE(seams.opened.empty());
    EXPECT_TRUE(seams.drags.empty());
}

// Asks at a point on the text, which is on the control for the sizes used here.
QString TipShownFor(CVemoLinkCtrl& link)
{
    return TipShownFor(link, LinkHarness::OnText());
}

struct TipTexts
{
    const char* name;
    const char* text;
    const char* target;
    const char* toolTip;
    // The tip expected after creation, and again after the texts have been changed.
    const char* shown;
};
PRINT_ROW_AS_NAME(TipTexts)

class ToolTipFallback : public testing::TestWithParam<TipTexts>
{};

// The first text present wins: tool tip, then target, then display text. The choice is made in
// Create, so the three setters have to run before it.
TEST_P(ToolTipFallback, IsChosenWhenTheControlIsMade)
{
    NotificationRecorder parent;
    CVemoLinkCtrl link;
    link.SetLinkText(GetParam().text);
    link.SetLinkURL(GetParam().target);
    link.SetLinkToolTip(GetParam().toolTip);
    link.Create(nullptr, win::WS_VISIBLE, QRect(10, 10, 200, 30), &parent, 1);
    parent.show();
    EXPECT_EQ(TipShownFor(link), GetParam().shown);

    // Later display texts and targets leave the tip alone.
    link.SetLinkText("Neuer Text");
    link.SetLinkURL("http://neu.example/");
    EXPECT_EQ(TipShownFor(link), GetParam().shown);
    // Qt shows one tool tip for the whole application, so a tip left open here could be seen by
    // the next test.
    QToolTip::hideText();
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ToolTipFallback,
    testing::Values(TipTexts{"ToolTipText", "Text", "http://ziel.example/", "Tipp", "Tipp"},
                    TipTexts{"TargetWithoutToolTip", "Text", "http://ziel.example/", "",
                             "http://ziel.example/"},
                    TipTexts{"DisplayTextAlone", "Text", nullptr, nullptr, "Text"},
                    TipTexts{"NothingAtAll", nullptr, nullptr, nullptr, ""}),
    RowName());

TEST_F(LinkControl, ADisabledParentLeavesTheTipShowing)
{
    m_link.SetLinkToolTip("Halvering's Homepage");
    // Qt's isEnabled() is also false for a child whose parent is disabled. The link has to judge
    // by its own setting, or the tip would vanish here.
    m_parent.setEnabled(false);
    EXPECT_EQ(TipShownFor(m_link), "Halvering's Homepage") << "the link's own state decides";
    m_parent.setEnabled(true);
    QToolTip::hideText();
}

TEST_F(LinkControl, ToolTipTextReplacedLaterAndHiddenWhileDisabled)
{
    m_link.SetLinkToolTip("Halvering's Homepage");
    EXPECT_EQ(TipShownFor(m_link), "Halvering's Homepage");
    m_link.setEnabled(false);
    EXPECT_EQ(TipShownFor(m_link), "") << "a disabled control relays nothing";
    m_link.setEnabled(true);
    // The target and the display text are both set at this point, yet neither steps in: the
    // fallback belongs to Create alone.
    m_link.SetLinkToolTip("");
    EXPECT_EQ(TipShownFor(m_link), "") << "no fallback after initialisation";
    QToolTip::hideText();
}

} // namespace
