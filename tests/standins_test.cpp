// The window-system stand-ins the dialogs, the link control and the banner build on: rectangle
// tool tips, pointer tracking with its hover rectangle, drag and drop through the runner,
// synchronous notifications, the focus frame, the group-box look, and putting a control in a
// template control's place.
#include "platform/groupbox.h"
#include "platform/templatedialog.h"
#include "platform/tooltipctrl.h"
#include "platform/windragdrop.h"
#include "platform/wintrackmouse.h"
#include "platform/winuserservices.h"

#include "rowname.h"
#include "tooltipprobe.h"

#include <QApplication>
#include <QDrag>
#include <QFont>
#include <QHelpEvent>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

#include <vector>

namespace {

// The tip shown for a request at point of window, or an empty text when the control shows none.
QString TipAt(CToolTipCtrl& tips, QWidget& window, QPoint point)
{
    QHelpEvent request(QEvent::ToolTip, point, window.mapToGlobal(point));
    // A null QString compares equal to "", so the tests can check for "no tip" and for a tip's
    // text in the same way.
    return tips.RelayEvent(window, request) ? ShownTipText() : QString();
}

TEST(ToolTipCtrl, ShowsTheToolUnderTheRequest)
{
    QWidget window;
    window.resize(300, 100);
    QWidget other;
    CToolTipCtrl tips;
    EXPECT_FALSE(tips.AddTool(window, "zu früh", QRect(0, 0, 10, 10), 1)) << "not created yet";
    ASSERT_TRUE(tips.Create());
    ASSERT_TRUE(tips.AddTool(window, "links", QRect(0, 0, 100, 100), 1));
    ASSERT_TRUE(tips.AddTool(window, "rechts", QRect(100, 0, 100, 100), 2));
    // Id 2 is already taken in this window, so the second tool is refused; the check for "rechts"
    // below shows that the first one stays in force.
    EXPECT_FALSE(tips.AddTool(window, "doppelt", QRect(0, 0, 1, 1), 2));
    EXPECT_EQ(TipAt(tips, window, QPoint(50, 50)), "") << "not active yet";

    tips.Activate(true);
    EXPECT_EQ(TipAt(tips, window, QPoint(50, 50)), "links");
    EXPECT_EQ(TipAt(tips, window, QPoint(150, 50)), "rechts");
    EXPECT_EQ(TipAt(tips, window, QPoint(250, 50)), "") << "outside every tool";
    EXPECT_EQ(TipAt(tips, other, QPoint(50, 50)), "") << "another window";

    tips.UpdateTipText("neu", window, 2);
    // Tool 2 now covers x 200 to 299, so the point at 250 that was outside every tool hits it, and
    // 150 no longer does.
    tips.SetToolRect(window, 2, QRect(200, 0, 100, 100));
    EXPECT_EQ(TipAt(tips, window, QPoint(250, 50)), "neu");
    EXPECT_EQ(TipAt(tips, window, QPoint(150, 50)), "");

    // Qt renders a tip that looks like markup as rich text, so this text would lose its tags if it
    // were handed over as it is.
    tips.UpdateTipText("<b>fett</b> & mehr", window, 1);
    EXPECT_EQ(TipAt(tips, window, QPoint(50, 50)), "<b>fett</b> & mehr") << "shown as written";

    tips.UpdateTipText("", window, 1);
    EXPECT_EQ(TipAt(tips, window, QPoint(50, 50)), "") << "an empty text shows no tip";
    tips.Activate(false);
    // Tool 2 still covers this point with the text "neu", so only the deactivation can explain the
    // missing tip.
    EXPECT_EQ(TipAt(tips, window, QPoint(250, 50)), "");

    QMouseEvent move(QEvent::MouseMove, QPointF(250, 50), QPointF(250, 50), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    // Active again and over tool 2, so the refusal below can come only from the type of the event.
    tips.Activate(true);
    EXPECT_FALSE(tips.RelayEvent(window, move)) << "only tool-tip requests are answered";
    // The tip belongs to the whole application; hiding it keeps it out of the tests that follow.
    QToolTip::hideText();
}

// Gives each test a shown window and a tracker on it that counts its leave and hover reports. The
// tests play the pointer by sending events to the window, so the real pointer need not move.
class PointerTracking : public testing::Test
{
protected:
    void SetUp() override
    {
        m_window.resize(200, 100);
        m_window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_window));
    }

    void Leave()
    {
        // sendEvent delivers before it returns, so a test can check the leave count right after
        // this call.
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&m_window, &leave);
    }

    void MoveTo(QPoint at)
    {
        QMouseEvent move(QEvent::MouseMove, at, m_window.mapToGlobal(at), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&m_window, &move);
    }

    QWidget m_window;
    int m_leaves = 0;
    int m_hovers = 0;
    // Declared last, so it is built after the window and counters it refers to and destroyed
    // before them.
    win::MouseTracker m_tracker{m_window, [this] { ++m_leaves; }, [this] { ++m_hovers; }};
};

TEST_F(PointerTracking, ReportsHoverOncePerRequestAndLeaveOnce)
{
    m_tracker.Track(win::TME_LEAVE | win::TME_HOVER, 50);
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_hovers == 1; }, 2000));
    // Three times the hover time of 50 ms: a tracker that repeated its hover report would have
    // raised the count by now.
    QTest::qWait(150);
    EXPECT_EQ(m_hovers, 1);
    Leave();
    Leave();
    EXPECT_EQ(m_leaves, 1) << "leaving ends the request";
}

TEST_F(PointerTracking, LeavingOrCancellingStopsTheHover)
{
    m_tracker.Track(win::TME_LEAVE | win::TME_HOVER, 50);
    Leave();
    // The leave above used up the first request, so cancelling needs a new one to act on.
    m_tracker.Track(win::TME_LEAVE | win::TME_HOVER, 50);
    m_tracker.Cancel(win::TME_LEAVE | win::TME_HOVER);
    Leave();
    QTest::qWait(150);
    EXPECT_EQ(m_hovers, 0);
    // Only the first Leave() counts: the second comes after the cancel, when no request is left to
    // report it.
    EXPECT_EQ(m_leaves, 1);
}

struct PointerPath
{
    const char* name;
    // Offset from the starting point after each step; the pointer moves every 75 ms.
    std::vector<QPoint> steps;
    // Whether the hover is reported before the path ends; once the pointer rests it is expected
    // for every path.
    bool hoversWhileMoving;
};
// GoogleTest finds PrintTo by argument-dependent lookup, so the macro has to stand in the same
// namespace as the row type.
PRINT_ROW_AS_NAME(PointerPath)

class HoverRectangle : public PointerTracking, public testing::WithParamInterface<PointerPath>
{};

TEST_P(HoverRectangle, OnlyLeavingItRestartsTheHoverTime)
{
    const QPoint start(50, 50);
    MoveTo(start);
    m_tracker.Track(win::TME_HOVER, 400);
    for (const QPoint step : GetParam().steps) {
        QTest::qWait(75);
        // Steps are offsets from start, not from the step before. With start at x 50 the first
        // rectangle spans x 48 to 51, so a drift of one pixel a step is still inside at 51 and
        // leaves it with the second step, at 52.
        MoveTo(start + step);
    }
    // Comparing with exactly one hover also fails a still path on which the hover is reported
    // twice.
    EXPECT_EQ(m_hovers == 1, GetParam().hoversWhileMoving);
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_hovers == 1; }, 2000)) << "once the pointer rests";
}

// Eight steps of 75 ms outlast the hover time of 400 ms. The rectangle is 4 x 4 pixels around
// the start: two pixels to the left and up, one to the right and down.
INSTANTIATE_TEST_SUITE_P(
    Paths, HoverRectangle,
    testing::Values(
        PointerPath{"OnePixelJitter",
                    {{1, 0}, {0, 0}, {1, 1}, {0, 0}, {1, 0}, {0, 1}, {1, 0}, {0, 0}},
                    true},
        PointerPath{"CornersOfTheRectangle",
                    {{-2, -2}, {1, 1}, {-2, 1}, {1, -2}, {-2, -2}, {1, 1}, {-2, 1}, {1, -2}},
                    true},
        PointerPath{"DriftingOnePixelAStep",
                    {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}, {8, 0}},
                    false},
        PointerPath{"TwoPixelsRightEachTime",
                    {{2, 0}, {4, 0}, {6, 0}, {8, 0}, {10, 0}, {12, 0}, {14, 0}, {16, 0}},
                    false},
        PointerPath{"ThreePixelsUpEachTime",
                    {{0, -3}, {0, -6}, {0, -9}, {0, -12}, {0, -15}, {0, -18}, {0, -21}, {0, -24}},
                    false}),
    RowName());

struct DropCase
{
    const char* name;
    unsigned allowedEffects;
    // The Qt actions the runner must be offered for allowedEffects, while taken is what it answers
    // and effect is what the caller must get back for that answer.
    Qt::DropActions allowedActions;
    Qt::DropAction taken;
    unsigned effect;
};
PRINT_ROW_AS_NAME(DropCase)

class DragAndDrop : public testing::TestWithParam<DropCase>
{};

TEST_P(DragAndDrop, MapsEffectsAndActions)
{
    QObject source;
    Qt::DropActions seenActions;
    QStringList seenFormats;
    const win::DragRunner previous =
        win::ReplaceDragRunner([&](QDrag& drag, Qt::DropActions allowed) {
            seenActions = allowed;
            seenFormats = drag.mimeData()->formats();
            return GetParam().taken;
        });
    auto data = std::make_unique<QMimeData>();
    data->setData("application/x-probe", "1");
    const unsigned effect = win::DoDragDrop(source, std::move(data), GetParam().allowedEffects);
    win::ReplaceDragRunner(previous);

    EXPECT_EQ(effect, GetParam().effect);
    EXPECT_EQ(seenActions, GetParam().allowedActions);
    EXPECT_EQ(seenFormats, QStringList{"application/x-probe"});
}

// The rows cover the uneven spots of the mapping: the scroll flag has no Qt action and drops out,
// IgnoreAction becomes DROPEFFECT_NONE, and TargetMoveAction counts as a plain move.
INSTANTIATE_TEST_SUITE_P(
    Effects, DragAndDrop,
    testing::Values(DropCase{"LinkOnly", win::DROPEFFECT_LINK | win::DROPEFFECT_SCROLL,
                             Qt::LinkAction, Qt::LinkAction, win::DROPEFFECT_LINK},
                    DropCase{"Cancelled", win::DROPEFFECT_LINK, Qt::LinkAction, Qt::IgnoreAction,
                             win::DROPEFFECT_NONE},
                    DropCase{"Copied",
                             win::DROPEFFECT_COPY | win::DROPEFFECT_MOVE | win::DROPEFFECT_LINK,
                             Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, Qt::CopyAction,
                             win::DROPEFFECT_COPY},
                    DropCase{"MovedByTheTarget", win::DROPEFFECT_MOVE, Qt::MoveAction,
                             Qt::TargetMoveAction, win::DROPEFFECT_MOVE}),
    RowName());

class AnsweringParent : public QWidget
{
protected:
    bool event(QEvent* event) override
    {
        if (event->type() != win::NotifyEvent::EventType())
            return QWidget::event(event);
        // Record() is bound by reference, so negating the code changes the record the sender reads
        // afterwards, not a copy.
        win::NMHDR& record = static_cast<win::NotifyEvent*>(event)->Record();
        record.code = -record.code;
        return true;
    }
};

TEST(Notifications, ReachTheParentBeforeTheSendReturns)
{
    AnsweringParent parent;
    win::NMHDR record{&parent, 7, win::NM_SETFOCUS};
    win::SendNotify(parent, record);
    // No event loop runs between the send and this check, so a notification that was merely queued
    // would still show the old code.
    EXPECT_EQ(record.code, -win::NM_SETFOCUS) << "the parent's change is visible to the sender";
}

TEST(FocusRect, DrawnTwiceLeavesNoTrace)
{
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(QColor(10, 200, 30));
    const QImage original = image;
    {
        // The inner scope ends the painter before the image is read and before a second painter
        // opens on it.
        QPainter painter(&image);
        win::DrawFocusRect(painter, QRect(3, 2, 30, 12));
    }
    // Inversion takes each channel from 255: 10, 200, 30 become 245, 55, 225. Doing so again
    // restores them, which is why the second drawing must give back the original image.
    EXPECT_EQ(image.pixel(3, 3), qRgb(245, 55, 225)) << "a dot on the left side, inverted";
    EXPECT_EQ(image.pixel(4, 3), original.pixel(4, 3)) << "inside the frame";
    EXPECT_EQ(image.pixel(3, 2), original.pixel(3, 2)) << "between two dots";
    {
        QPainter painter(&image);
        win::DrawFocusRect(painter, QRect(3, 2, 30, 12));
    }
    EXPECT_EQ(image, original);
}

struct GroupBoxCase
{
    const char* name;
    const char* caption;
};
PRINT_ROW_AS_NAME(GroupBoxCase)

class GroupBoxLook : public testing::TestWithParam<GroupBoxCase>
{};

TEST_P(GroupBoxLook, EtchedFrameCaptionOnTheTopLineNothingInside)
{
    QWidget dialog;
    GroupBox box(QString::fromUtf8(GetParam().caption), &dialog);
    box.setGeometry(10, 10, 200, 80);
    // Painted over a marker colour without any background of its own: what stays marker shows
    // what the box leaves transparent.
    const QColor marker(10, 200, 30);
    QImage image(box.size(), QImage::Format_RGB32);
    image.fill(marker);
    // The default render flags include DrawWindowBackground, which would paint over the marker, so
    // an empty set is passed.
    box.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());

    const QRgb shadow = box.palette().color(QPalette::Dark).rgb();
    const QRgb light = box.palette().color(QPalette::Light).rgb();
    const int w = image.width();
    const int h = image.height();
    // The top line runs at half the font height, rounded down: a height of 15 would put it at row
    // 7 and leave 73 of the 80 rows to the frame.
    const int line = box.fontMetrics().height() / 2;
    EXPECT_EQ(box.FrameRect(), QRect(0, line, w, h - line));
    const QRect caption = box.CaptionRect();
    const auto at = [&](int x, int y) { return image.pixel(x, y); };

    // Shadow outside, light one pixel in and down, on every side.
    EXPECT_EQ(at(w - 20, line), shadow);
    EXPECT_EQ(at(w - 20, line + 1), light);
    EXPECT_EQ(at(w - 20, h - 2), shadow);
    EXPECT_EQ(at(w - 20, h - 1), light);
    EXPECT_EQ(at(0, h / 2), shadow);
    EXPECT_EQ(at(1, h / 2), light);
    EXPECT_EQ(at(w - 2, h / 2), shadow);
    EXPECT_EQ(at(w - 1, h / 2), light);
    EXPECT_EQ(at(w - 20, line - 1), marker.rgb()) << "nothing above the frame beside the caption";
    // The two-pixel frame takes rows line and line + 1, the last two rows, and two columns at each
    // side; the loops cover what lies between. ASSERT stops at the first wrong pixel instead of
    // reporting thousands.
    for (int y = line + 2; y < h - 2; ++y) {
        for (int x = 2; x < w - 2; ++x) {
            if (!caption.contains(x, y)) {
                ASSERT_EQ(at(x, y), marker.rgb()) << "transparent inside, at " << x << "," << y;
            }
        }
    }

    if (caption.isEmpty()) {
        // The last column is left out because the light line of the right side runs there, up to
        // the corner.
        for (int x = 0; x < w - 1; ++x)
            ASSERT_EQ(at(x, line), shadow) << "an unbroken top line without caption, at " << x;
        return;
    }
    EXPECT_EQ(caption.top(), 0);
    EXPECT_TRUE(caption.contains(caption.center().x(), line)) << "the caption is on the line";
    // The text again without antialiasing: every pixel of a glyph is in the text's colour,
    // whatever the font engine.
    QFont font = box.font();
    font.setStyleStrategy(QFont::NoAntialias);
    box.setFont(font);
    // The first picture must be wiped, or its antialiased glyphs would remain under the new ones.
    image.fill(marker);
    box.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    int text = 0;
    for (int x = caption.left(); x <= caption.right(); ++x) {
        // Glyph pixels and bare marker both pass here; only the frame's shadow colour is ruled
        // out. QRect's right() and bottom() are inclusive, hence the <= in both loops.
        EXPECT_NE(at(x, line), shadow) << "the line stops at the caption, at " << x;
        for (int y = caption.top(); y <= caption.bottom(); ++y)
            text += at(x, y) == box.palette().color(QPalette::WindowText).rgb() ? 1 : 0;
    }
    EXPECT_GT(text, 10);
}

INSTANTIATE_TEST_SUITE_P(Captions, GroupBoxLook,
                         testing::Values(GroupBoxCase{"WithCaption", "Berechnung:"},
                                         GroupBoxCase{"WithoutCaption", ""}),
                         RowName());

// The order of the entries sets the focus order checked below, 10, 20, 30. Control 40 lacks
// kVisible, so it serves as the hidden one to replace.
const ControlTemplate kControls[] = {
    {10, ControlKind::Edit, "", {5, 5, 40, 12}, kVisible | kTabStop, 0},
    {20, ControlKind::PushButton, "Knopf", {50, 5, 40, 12}, kVisible | kTabStop, 0},
    {30, ControlKind::Edit, "", {95, 5, 40, 12}, kVisible | kTabStop, 0},
    {40, ControlKind::PushButton, "versteckt", {5, 30, 40, 12}, kTabStop, 0},
};
// The 4 after kControls matches its number of entries and has to change with it.
const DialogTemplate kDialog = {"Probe", 8, "Sans", {0, 0, 150, 60}, 0, kControls, 4, nullptr};

TEST(TemplateDialogReplacement, TakesTheControlsPlace)
{
    TemplateDialog dialog(kDialog);
    // Taken before the replacement, since afterwards id 20 leads to the new widget.
    const QRect geometry = dialog.GetDlgItem(20)->geometry();
    // Declared after the dialog and so destroyed first: it leaves its parent before the dialog
    // deletes its children, which must not happen to an object on the stack.
    QLabel replacement;
    ASSERT_TRUE(dialog.ReplaceDlgItem(20, replacement));
    EXPECT_EQ(dialog.GetDlgItem(20), &replacement);
    EXPECT_EQ(replacement.parentWidget(), &dialog);
    EXPECT_EQ(replacement.geometry(), geometry);
    // A QLabel takes no focus by default, so this policy has to come from the replacement.
    EXPECT_EQ(replacement.focusPolicy(), Qt::StrongFocus);
    EXPECT_EQ(dialog.GetDlgItem(10)->nextInFocusChain(), &replacement);
    EXPECT_EQ(replacement.nextInFocusChain(), dialog.GetDlgItem(30));

    QLabel hidden;
    ASSERT_TRUE(dialog.ReplaceDlgItem(40, hidden));
    // Showing a parent also shows its children, except those hidden explicitly, so the replacement
    // for 40 must have taken over the hidden state.
    dialog.show();
    EXPECT_TRUE(replacement.isVisible());
    EXPECT_FALSE(hidden.isVisible());

    QLabel stray;
    // No control has id 99: the call fails and must leave the widget without a parent.
    EXPECT_FALSE(dialog.ReplaceDlgItem(99, stray));
    EXPECT_EQ(stray.parentWidget(), nullptr);
}

} // namespace
