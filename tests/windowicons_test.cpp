// The window's icons: the drawings up to 64 pixels reach the window at once, the larger ones only
// after the window's first paint.
#include "platform/windowicons.h"

#include <QIcon>
#include <QPixmap>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// A drawing of each size, each filled with a colour of its own.
QIcon IconOfSizes(std::initializer_list<int> sizes)
{
    QIcon icon;
    for (const int size : sizes) {
        QPixmap drawing(size, size);
        drawing.fill(QColor::fromRgb(size / 2, 255 - size / 2, 0));
        icon.addPixmap(drawing);
    }
    return icon;
}

std::vector<int> SizesOf(const QIcon& icon)
{
    std::vector<int> sizes;
    for (const QSize& size : icon.availableSizes())
        sizes.push_back(size.width());
    std::sort(sizes.begin(), sizes.end());
    return sizes;
}

// Each drawing of shown is the drawing of that size in original, not a scaled one.
void ExpectDrawingsOf(const QIcon& shown, const QIcon& original)
{
    for (const QSize& size : shown.availableSizes()) {
        SCOPED_TRACE(size.width());
        EXPECT_EQ(shown.pixmap(size, 1.0).toImage(), original.pixmap(size, 1.0).toImage());
    }
}

TEST(WindowIcons, SmallDrawingsFirstTheWholeIconAfterTheFirstPaint)
{
    const QIcon icon = IconOfSizes({16, 32, 48, 64, 128, 256});
    QWidget window;
    SetWindowIcons(window, icon);
    window.winId();
    const std::vector<int> small{16, 32, 48, 64};
    EXPECT_EQ(SizesOf(window.windowHandle()->icon()), small);
    ExpectDrawingsOf(window.windowHandle()->icon(), icon);

    QCoreApplication::processEvents();
    EXPECT_EQ(SizesOf(window.windowHandle()->icon()), small) << "nothing painted yet";

    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const std::vector<int> whole{16, 32, 48, 64, 128, 256};
    EXPECT_TRUE(QTest::qWaitFor([&] { return SizesOf(window.windowHandle()->icon()) == whole; }));
    ExpectDrawingsOf(window.windowHandle()->icon(), icon);
    EXPECT_EQ(SizesOf(window.windowIcon()), whole);
}

TEST(WindowIcons, IconOfSmallDrawingsOnlyIsWholeAtOnce)
{
    const QIcon icon = IconOfSizes({16, 32});
    QWidget window;
    SetWindowIcons(window, icon);
    window.winId();
    EXPECT_EQ(SizesOf(window.windowHandle()->icon()), (std::vector<int>{16, 32}));
    ExpectDrawingsOf(window.windowHandle()->icon(), icon);
}

} // namespace
