// The rectangle tool tips: a tip shown only for a request inside one of the owner's tool
// rectangles, while active, with its text as written.
#include "platform/tooltipctrl.h"

#include "tooltipprobe.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QToolTip>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// The tip shown for a request at point of window, or an empty text when the control shows none.
QString TipAt(CToolTipCtrl& tips, QWidget& window, QPoint point)
{
    QHelpEvent request(QEvent::ToolTip, point, window.mapToGlobal(point));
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
    EXPECT_FALSE(tips.AddTool(window, "doppelt", QRect(0, 0, 1, 1), 2));
    EXPECT_EQ(TipAt(tips, window, QPoint(50, 50)), "") << "not active yet";

    tips.Activate(true);
    EXPECT_EQ(TipAt(tips, window, QPoint(50, 50)), "links");
    EXPECT_EQ(TipAt(tips, window, QPoint(150, 50)), "rechts");
    EXPECT_EQ(TipAt(tips, window, QPoint(250, 50)), "") << "outside every tool";
    EXPECT_EQ(TipAt(tips, other, QPoint(50, 50)), "") << "another window";

    tips.UpdateTipText("neu", window, 2);
    tips.SetToolRect(window, 2, QRect(200, 0, 100, 100));
    EXPECT_EQ(TipAt(tips, window, QPoint(250, 50)), "neu");
    EXPECT_EQ(TipAt(tips, window, QPoint(150, 50)), "");

    tips.UpdateTipText("<b>fett</b> & mehr", window, 1);
    EXPECT_EQ(TipAt(tips, window, QPoint(50, 50)), "<b>fett</b> & mehr") << "shown as written";

    tips.UpdateTipText("", window, 1);
    EXPECT_EQ(TipAt(tips, window, QPoint(50, 50)), "") << "an empty text shows no tip";
    tips.Activate(false);
    EXPECT_EQ(TipAt(tips, window, QPoint(250, 50)), "");

    QMouseEvent move(QEvent::MouseMove, QPointF(250, 50), QPointF(250, 50), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    tips.Activate(true);
    EXPECT_FALSE(tips.RelayEvent(window, move)) << "only tool-tip requests are answered";
    QToolTip::hideText();
}

} // namespace
