// Pointer tracking: a leave report once per request, a hover report after the hover time, and
// the hover rectangle that only a pointer leaving it restarts.
#include "platform/wintrackmouse.h"

#include "rowname.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

namespace {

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
    win::MouseTracker m_tracker{m_window, [this] { ++m_leaves; }, [this] { ++m_hovers; }};
};

TEST_F(PointerTracking, ReportsHoverOncePerRequestAndLeaveOnce)
{
    m_tracker.Track(win::TME_LEAVE | win::TME_HOVER, 50);
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_hovers == 1; }, 2000));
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
    m_tracker.Track(win::TME_LEAVE | win::TME_HOVER, 50);
    m_tracker.Cancel(win::TME_LEAVE | win::TME_HOVER);
    Leave();
    QTest::qWait(150);
    EXPECT_EQ(m_hovers, 0);
    EXPECT_EQ(m_leaves, 1);
}

struct PointerPath
{
    const char* name;
    // Offset from the starting point after each step; the pointer moves every 75 ms.
    std::vector<QPoint> steps;
    bool hoversWhileMoving;
};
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
        MoveTo(start + step);
    }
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

} // namespace
