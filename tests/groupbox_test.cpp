// The group box's look: an etched frame whose top line carries the caption, transparent inside.
#include "platform/groupbox.h"

#include "rowname.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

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
    box.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());

    const QRgb shadow = box.palette().color(QPalette::Dark).rgb();
    const QRgb light = box.palette().color(QPalette::Light).rgb();
    const int w = image.width();
    const int h = image.height();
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
    for (int y = line + 2; y < h - 2; ++y) {
        for (int x = 2; x < w - 2; ++x) {
            if (!caption.contains(x, y)) {
                ASSERT_EQ(at(x, y), marker.rgb()) << "transparent inside, at " << x << "," << y;
            }
        }
    }

    if (caption.isEmpty()) {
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
    image.fill(marker);
    box.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    // A style may give the text a colour that is partly transparent (Windows 11's): a glyph's
    // pixel is that colour laid over the caption's background.
    QImage glyphPixel(1, 1, QImage::Format_RGB32);
    glyphPixel.fill(box.palette().color(QPalette::Window));
    QPainter(&glyphPixel).fillRect(0, 0, 1, 1, box.palette().color(QPalette::WindowText));
    int text = 0;
    for (int x = caption.left(); x <= caption.right(); ++x) {
        EXPECT_NE(at(x, line), shadow) << "the line stops at the caption, at " << x;
        for (int y = caption.top(); y <= caption.bottom(); ++y)
            text += at(x, y) == glyphPixel.pixel(0, 0) ? 1 : 0;
    }
    EXPECT_GT(text, 10);
}

INSTANTIATE_TEST_SUITE_P(Captions, GroupBoxLook,
                         testing::Values(GroupBoxCase{"WithCaption", "Berechnung:"},
                                         GroupBoxCase{"WithoutCaption", ""}),
                         RowName());

} // namespace
