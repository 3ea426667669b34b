// Driving a link control through its window for the tests.
#include "linkharness.h"

#include <QApplication>
#include <QEnterEvent>
#include <QFont>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

LinkHarness::LinkHarness()
{
    // Text without antialiasing: every pixel of a glyph is in the text's colour, whatever the
    // font engine.
    QFont font = m_parent.font();
    font.setStyleStrategy(QFont::NoAntialias);
    // Set on the parent before the link is created in it, as a font given to the link later does
    // not change how it paints.
    m_parent.setFont(font);
    m_link.Create(nullptr, win::WS_VISIBLE, QRect(20, 20, 240, 40), &m_parent, kLinkId);
    m_link.SetLinkText(kText);
    m_link.SetLinkURL(kTarget);
    m_parent.show();
    // Keyboard focus needs an active window. The failure is added without returning, since a
    // constructor cannot use the ASSERT macros.
    if (!QTest::qWaitForWindowActive(&m_parent))
        ADD_FAILURE() << "the test window did not become active";
    // The pointer starts in the window but away from the link.
    QTest::mouseMove(m_parent.windowHandle(), QPoint(390, 190));
    // Comes last, so that the recorder starts empty for the test's own actions.
    m_parent.Clear();
}

QPoint LinkHarness::InWindow(QPoint at) const
{
    // With the link at (20, 20), OffLink's (-15, 90) becomes (5, 110) in the window.
    return m_link.mapTo(&m_parent, at);
}

void LinkHarness::MoveTo(QPoint at)
{
    QTest::mouseMove(m_parent.windowHandle(), InWindow(at));
}

void LinkHarness::EnterAt(QPoint at)
{
    // Takes the point in link, window and screen coordinates. No move event follows it.
    QEnterEvent enter(at, InWindow(at), m_link.mapToGlobal(at));
    QApplication::sendEvent(&m_link, &enter);
}

void LinkHarness::Press(Qt::MouseButton button, QPoint at, Qt::KeyboardModifiers keys)
{
    QTest::mousePress(m_parent.windowHandle(), button, keys, InWindow(at));
}

void LinkHarness::Release(Qt::MouseButton button, QPoint at, Qt::KeyboardModifiers keys)
{
    QTest::mouseRelease(m_parent.windowHandle(), button, keys, InWindow(at));
}

void LinkHarness::Click(Qt::MouseButton button, QPoint at, Qt::KeyboardModifiers keys)
{
    // The pointer arrives first, so the link sees the move before the press, and it stays there
    // afterwards.
    MoveTo(at);
    Press(button, at, keys);
    Release(button, at, keys);
}

void LinkHarness::DoubleClick(Qt::MouseButton button, QPoint at)
{
    MoveTo(at);
    QTest::mouseDClick(m_parent.windowHandle(), button, {}, InWindow(at));
}

void LinkHarness::ReleaseWithoutPress(QPoint at)
{
    // Goes to the widget, not through the window as Release does.
    QTest::mouseRelease(&m_link, Qt::LeftButton, {}, at);
}

QImage LinkHarness::Render()
{
    // Grabbing runs paintEvent, so each call also raises Paints(). The fixed format lets images be
    // compared pixel by pixel.
    return m_link.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

int CountPixels(const QImage& image, const QColor& colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y).rgb() == colour.rgb() ? 1 : 0;
    }
    return count;
}

bool HasUnderline(const QImage& image, const QColor& background, int left, int textWidth)
{
    const int right = std::min(image.width(), left + textWidth);
    for (int y = 0; y < image.height(); ++y) {
        int covered = 0;
        for (int x = left; x < right; ++x)
            covered += image.pixelColor(x, y).rgb() != background.rgb() ? 1 : 0;
        // Nine tenths of the full text width: for 80 pixels, 72 must be covered. The width is not
        // reduced when the image cuts the text off, and a width of 0 is met by the first row.
        if (covered * 10 >= textWidth * 9)
            return true;
    }
    return false;
}
