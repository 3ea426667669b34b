// The link control's looks on rendered images: the text colour and underline in each state, the
// focus frame around the text box, an empty text, and colours and font kept from construction.
#include "linkharness.h"
#include "paletteinuse.h"

#include "rowname.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPalette>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Reads the application's palette afresh at each call, so a result holds only for the palette in
// force at that moment.
QColor PaletteColour(QPalette::ColorGroup group, QPalette::ColorRole role)
{
    return QGuiApplication::palette().color(group, role);
}

QColor Background()
{
    return PaletteColour(QPalette::Active, QPalette::Window);
}

// Fixed rather than read from the palette, unlike the colours of the other three states.
const QColor kVisited(128, 0, 128);

enum class Expected
{
    Link,
    Visited,
    Hover,
    Disabled
};

// The roles cross over: a link at rest is expected in the palette's Highlight, and the palette's
// Link role is kept for hovering. Disabled takes Text from the Disabled group, not the Active one.
QColor ColourOf(Expected expected)
{
    switch (expected) {
    case Expected::Link:
        return PaletteColour(QPalette::Active, QPalette::Highlight);
    case Expected::Visited:
        return kVisited;
    case Expected::Hover:
        return PaletteColour(QPalette::Active, QPalette::Link);
    case Expected::Disabled:
        return PaletteColour(QPalette::Disabled, QPalette::Text);
    }
    return {};
}

// One row of the table: setUp brings a fresh harness into the state, then the rendered image must
// show colour and, if underlined is set, a line under the text.
struct Look
{
    const char* name;
    std::function<void(LinkHarness&)> setUp;
    Expected colour;
    bool underlined;
};
PRINT_ROW_AS_NAME(Look)

class LinkLooks : public testing::TestWithParam<Look>
{
    // A palette whose classic link colours read on its face, whatever the machine's scheme.
    const PaletteInUse m_palette{LightRoles(), kLightDisabledText};
};

TEST_P(LinkLooks, TextColourAndUnderline)
{
    LinkHarness harness;
    GetParam().setUp(harness);
    const QImage image = harness.Render();
    const QColor expected = ColourOf(GetParam().colour);
    // More than ten pixels are asked for, so that a few stray ones of the right colour do not pass
    // for text.
    EXPECT_GT(CountPixels(image, expected), 10) << "text in " << expected.name().toStdString();
    for (Expected other :
         {Expected::Link, Expected::Visited, Expected::Hover, Expected::Disabled}) {
        // A state whose colour equals the expected one under this palette is skipped, since its
        // pixels are rightly there. Colours are compared, not enumerators, which also skips the
        // expected state itself.
        if (ColourOf(other) != expected) {
            EXPECT_EQ(CountPixels(image, ColourOf(other)), 0)
                << ColourOf(other).name().toStdString();
        }
    }
    // The width is measured in the link's own font, as HasUnderline judges a row by the share of
    // the text's width it covers. The search starts at x = 2.
    const int textWidth = QFontMetrics(harness.Link().font()).horizontalAdvance(LinkHarness::kText);
    EXPECT_EQ(HasUnderline(image, Background(), 2, textWidth), GetParam().underlined);
    // The bottom right corner lies away from the text and must show the plain background in every
    // state.
    EXPECT_EQ(image.pixelColor(image.width() - 1, image.height() - 1), Background());
}

using H = LinkHarness;

INSTANTIATE_TEST_SUITE_P(
    States, LinkLooks,
    testing::Values(
        Look{"AtRest", [](H&) {}, Expected::Link, true},
        Look{"Visited",
             [](H& h) {
                 h.Click(Qt::LeftButton, H::OnText());
                 // Click leaves the pointer on the text, where the hover colour would hide the
                 // visited one.
                 h.MoveTo(H::OffLink());
             },
             Expected::Visited, true},
        Look{"UnderThePointer", [](H& h) { h.MoveTo(H::BesideText()); }, Expected::Hover, true},
        Look{"EnteredWithoutAMove", [](H& h) { h.EnterAt(H::BesideText()); }, Expected::Hover,
             true},
        Look{"VisitedUnderThePointer",
             [](H& h) {
                 h.Click(Qt::LeftButton, H::OnText());
                 // The pointer stays on the link here, which shows that hovering takes precedence
                 // over having been visited.
                 h.MoveTo(H::BesideText());
             },
             Expected::Hover, true},
        Look{"PressedAndHeldOffTheLink",
             [](H& h) {
                 h.MoveTo(H::BesideText());
                 h.Press(Qt::LeftButton, H::BesideText());
                 // No release follows, so the button is still down when the image is taken. The
                 // row expects the resting colour again, but without the underline.
                 h.MoveTo(H::OffLink());
             },
             Expected::Link, false},
        Look{"Disabled", [](H& h) { h.Link().setEnabled(false); }, Expected::Disabled, true},
        Look{"OnlyTheParentDisabled", [](H& h) { h.Parent().setEnabled(false); }, Expected::Link,
             true},
        Look{"DisabledAfterAVisit",
             [](H& h) {
                 // The visit has to come first, because a disabled widget takes no mouse clicks.
                 h.Click(Qt::LeftButton, H::OnText());
                 h.MoveTo(H::OffLink());
                 h.Link().setEnabled(false);
             },
             Expected::Disabled, true}),
    RowName());

// What a user does to a shown link, delivered synchronously, and how many paints the link must
// have received by the time the delivery returns: "at once" means before any queued update.
struct Repaint
{
    const char* name;
    std::function<void(LinkHarness&, QWidget& other)> action;
    // An exact number, so a superfluous paint fails the row just as a missing one does.
    int paints;
};
PRINT_ROW_AS_NAME(Repaint)

class ImmediateRepaint : public testing::TestWithParam<Repaint>
{};

// Sends the event straight to the link, past the window and the event queue, so its handler has
// finished when this returns. The point is in the link's coordinates.
void SendMove(CVemoLinkCtrl& link, QPoint at)
{
    QMouseEvent move(QEvent::MouseMove, at, link.mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&link, &move);
}

TEST_P(ImmediateRepaint, HappensBeforeTheCallReturns)
{
    LinkHarness harness;
    // Declared after the harness and so destroyed before it. In the other order the parent would
    // delete a child that lives on the stack.
    QLineEdit other(&harness.Parent());
    other.show();
    // Works off the paints still pending from showing the window, so that they do not enter the
    // count. No events are processed after the action, which leaves a merely queued update
    // uncounted.
    QCoreApplication::processEvents();
    const int before = harness.Link().Paints();
    GetParam().action(harness, other);
    EXPECT_EQ(harness.Link().Paints() - before, GetParam().paints);
}

INSTANTIATE_TEST_SUITE_P(
    Causes, ImmediateRepaint,
    testing::Values(Repaint{"SetLinkText", [](H& h, QWidget&) { h.Link().SetLinkText("Neu"); }, 1},
                    Repaint{"SetLinkURL",
                            [](H& h, QWidget&) { h.Link().SetLinkURL("http://neu.example/"); }, 1},
                    Repaint{"SetLinkToolTipDoesNot",
                            [](H& h, QWidget&) { h.Link().SetLinkToolTip("Tipp"); }, 0},
                    Repaint{"Disabling", [](H& h, QWidget&) { h.Link().setEnabled(false); }, 1},
                    Repaint{"Enabling",
                            [](H& h, QWidget&) {
                                // One paint is due for each of the two changes, hence 2 in this
                                // row.
                                h.Link().setEnabled(false);
                                h.Link().setEnabled(true);
                            },
                            2},
                    Repaint{"FocusLoss",
                            [](H& h, QWidget& other) {
                                // The link must hold the focus before it can lose it. The single
                                // expected paint covers both calls together.
                                h.Link().setFocus();
                                other.setFocus();
                            },
                            1},
                    Repaint{"EveryMovement",
                            [](H& h, QWidget&) {
                                SendMove(h.Link(), H::OnText());
                                SendMove(h.Link(), H::BesideText());
                                // Back at the first point: three moves must give three paints,
                                // even though all of them stay within the link.
                                SendMove(h.Link(), H::OnText());
                            },
                            3},
                    Repaint{"Leaving",
                            [](H& h, QWidget&) {
                                // This move accounts for one of the two paints, the leave event
                                // for the other.
                                SendMove(h.Link(), H::OnText());
                                QEvent leave(QEvent::Leave);
                                QApplication::sendEvent(&h.Link(), &leave);
                            },
                            2}),
    RowName());

// The text box that the focus frame surrounds: the text with two pixels of edge around it,
// widened by one pixel on every side.
QRect TextBox(const CVemoLinkCtrl& link, const char* text)
{
    const QFontMetrics metrics(link.font());
    // With an advance of 80 and a height of 15 the box is 84 by 19, covering x from 1 to 84 and y
    // from 1 to 19. An empty text still gives a box four pixels wide.
    return QRect(1, 1, metrics.horizontalAdvance(QString::fromUtf8(text)) + 4,
                 metrics.height() + 4);
}

bool OnFrame(const QRect& box, int x, int y)
{
    // QRect's right and bottom are the last pixels inside it, so all four edges belong to the box.
    // Without contains, the edge's whole row or column across the image would match.
    return box.contains(x, y) &&
           (x == box.left() || x == box.right() || y == box.top() || y == box.bottom());
}

QRgb Inverted(QRgb pixel)
{
    // qRgb sets full alpha, as the pixels of the RGB32 images from Render have, so the values
    // compare directly. For example (240, 240, 240) becomes (15, 15, 15).
    return qRgb(255 - qRed(pixel), 255 - qGreen(pixel), 255 - qBlue(pixel));
}

struct FocusCase
{
    const char* name;
    const char* text;
};
PRINT_ROW_AS_NAME(FocusCase)

class FocusFrame : public testing::TestWithParam<FocusCase>
{};

TEST_P(FocusFrame, InvertsEveryOtherPixelAroundTheTextBox)
{
    LinkHarness harness;
    harness.Link().SetLinkText(GetParam().text);
    const QImage unfocused = harness.Render();
    harness.Link().setFocus();
    // Without the focus there is no frame to compare, so the test stops here.
    ASSERT_TRUE(harness.Link().hasFocus());
    const QImage focused = harness.Render();

    const QRect box = TextBox(harness.Link(), GetParam().text);
    int inverted = 0;
    for (int y = 0; y < focused.height(); ++y) {
        for (int x = 0; x < focused.width(); ++x) {
            const QRgb before = unfocused.pixel(x, y);
            const QRgb after = focused.pixel(x, y);
            // The dots sit where x + y is even: the corner (1, 1) is inverted, its neighbour (2,
            // 1) is not.
            if (OnFrame(box, x, y) && (x + y) % 2 == 0) {
                EXPECT_EQ(after, Inverted(before)) << "frame dot at " << x << "," << y;
                ++inverted;
            } else {
                // Stops at the first stray pixel, while a wrong dot is reported and the loop goes
                // on.
                ASSERT_EQ(after, before) << "untouched pixel at " << x << "," << y;
            }
        }
    }
    // Guards against a box with hardly any dots in the image. For an empty text at height 15 the
    // box is 4 by 19, its edge has 42 pixels and 21 of them are dots.
    EXPECT_GT(inverted, 10);

    harness.Parent().setFocus();
    EXPECT_EQ(harness.Render(), unfocused) << "the frame goes with the focus";
}

INSTANTIATE_TEST_SUITE_P(Texts, FocusFrame,
                         testing::Values(FocusCase{"AroundTheText", "Zur Startseite"},
                                         FocusCase{"AroundAnEmptyText", ""}),
                         RowName());

TEST(LinkPaint, EmptyTextPaintsOnlyTheBackground)
{
    LinkHarness harness;
    harness.Link().SetLinkText("");
    const QImage image = harness.Render();
    // Counting the whole image also rules out a leftover underline.
    EXPECT_EQ(CountPixels(image, Background()), image.width() * image.height());
}

TEST(LinkPaint, KeepsTheColoursAndFontItStartedWith)
{
    LinkHarness harness;
    const QImage before = harness.Render();

    const QPalette original = QGuiApplication::palette();
    QPalette changed = original;
    changed.setColor(QPalette::Highlight, Qt::red);
    // Both the text's and the background's source change, so either one being read again would
    // alter the image.
    changed.setColor(QPalette::Window, Qt::yellow);
    QApplication::setPalette(changed);
    QFont larger = harness.Link().font();
    larger.setPointSize(larger.pointSize() * 2);
    harness.Link().setFont(larger);

    const QImage after = harness.Render();
    // Put back before the comparison, because the palette belongs to the application and outlives
    // this test.
    QApplication::setPalette(original);
    EXPECT_EQ(after, before);
}

} // namespace
