// The link's colours under light and dark palettes: in each state the painted text and what lies
// around it, the dialog's face; the classic colours where they read on that face, the palette's
// own link colours where they do not.
#include "linkharness.h"
#include "paletteinuse.h"

#include "controls/linkcolour.h"
#include "platform/contrast.h"

#include <QApplication>
#include <QPalette>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <string>
#include <tuple>

namespace {

enum class State
{
    Normal,
    Hovered,
    Visited,
    Disabled
};

struct StateRow
{
    const char* name;
    State state;
    std::function<void(LinkHarness&)> setUp;
};

const StateRow kStates[] = {
    {"Normal", State::Normal, [](LinkHarness&) {}},
    {"Hovered", State::Hovered, [](LinkHarness& h) { h.MoveTo(LinkHarness::BesideText()); }},
    {"Visited", State::Visited,
     [](LinkHarness& h) {
         h.Click(Qt::LeftButton, LinkHarness::OnText());
         h.MoveTo(LinkHarness::OffLink());
         // The click gave the link the focus: its frame is not what this test looks at.
         h.Parent().setFocus();
     }},
    {"Disabled", State::Disabled, [](LinkHarness& h) { h.Link().setEnabled(false); }},
};

// Where a state's text colour comes from.
enum class Source
{
    Highlight,      // the palette's Highlight, as COLOR_HIGHLIGHT
    Link,           // the palette's Link
    LinkLit,        // the palette's Link, lighter, hue kept
    Purple,         // the classic visited purple
    LinkVisited,    // the palette's LinkVisited as it is
    LinkVisitedLit, // the palette's LinkVisited, lighter, hue kept
    DisabledText    // the palette's disabled Text, as COLOR_GRAYTEXT
};

struct PaletteRow
{
    const char* name;
    PaletteRoles active;
    QColor disabledText;
    // Indexed by State.
    std::array<Source, 4> sources;
};

const PaletteRow kPalettes[] = {
    {"Light",
     LightRoles(),
     kLightDisabledText,
     {Source::Highlight, Source::Link, Source::Purple, Source::DisabledText}},
    // Wine's light scheme, whose highlight reads at under 3:1 on its face.
    {"WineLight",
     {{QPalette::Window, QColor(0xf0, 0xf0, 0xf0)},
      {QPalette::Button, QColor(0xf0, 0xf0, 0xf0)},
      {QPalette::Highlight, QColor(0x30, 0x96, 0xfa)},
      {QPalette::Link, QColor(0, 0x66, 0xcc)},
      {QPalette::LinkVisited, QColor(0x80, 0, 0x80)}},
     QColor(0x6d, 0x6d, 0x6d),
     {Source::Link, Source::Link, Source::Purple, Source::DisabledText}},
    // qt6ct's shipped "darker" scheme.
    {"Darker",
     {{QPalette::Window, QColor(0x22, 0x20, 0x20)},
      {QPalette::Button, QColor(0x42, 0x42, 0x45)},
      {QPalette::Highlight, QColor(0x12, 0x60, 0x8a)},
      {QPalette::Link, QColor(0x09, 0x86, 0xd3)},
      {QPalette::LinkVisited, QColor(0xa7, 0x0b, 0x06)}},
     QColor(0x80, 0x80, 0x80),
     {Source::Link, Source::Link, Source::LinkVisitedLit, Source::DisabledText}},
    // A dark scheme whose highlight reads on its face, as Breeze Dark's.
    {"BreezeDarkLike",
     {{QPalette::Window, QColor(32, 35, 38)},
      {QPalette::Button, QColor(41, 44, 48)},
      {QPalette::Highlight, QColor(61, 174, 233)},
      {QPalette::Link, QColor(29, 153, 243)},
      {QPalette::LinkVisited, QColor(155, 89, 182)}},
     QColor(110, 113, 116),
     {Source::Highlight, Source::Link, Source::LinkVisited, Source::DisabledText}},
    // A dark scheme that keeps the light scheme's pure blue links, which read on it neither.
    {"DarkWithBlueLinks",
     {{QPalette::Window, QColor(0x22, 0x20, 0x20)},
      {QPalette::Highlight, QColor(0x12, 0x60, 0x8a)},
      {QPalette::Link, QColor(0, 0, 0xff)},
      {QPalette::LinkVisited, QColor(0xff, 0, 0xff)}},
     QColor(0x80, 0x80, 0x80),
     {Source::LinkLit, Source::LinkLit, Source::LinkVisited, Source::DisabledText}},
};

QColor Active(QPalette::ColorRole role)
{
    return QGuiApplication::palette().color(QPalette::Active, role);
}

QColor ColourOf(Source source)
{
    switch (source) {
    case Source::Highlight:
        return Active(QPalette::Highlight);
    case Source::Link:
    case Source::LinkLit:
        return Active(QPalette::Link);
    case Source::Purple:
        return QColor(128, 0, 128);
    case Source::LinkVisited:
    case Source::LinkVisitedLit:
        return Active(QPalette::LinkVisited);
    case Source::DisabledText:
        return QGuiApplication::palette().color(QPalette::Disabled, QPalette::Text);
    }
    return {};
}

// The colours of an image and how many pixels show each.
std::map<QRgb, int> Colours(const QImage& image)
{
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    }
    return counts;
}

std::string Name(QRgb colour)
{
    return QColor(colour).name().toStdString();
}

using Case = std::tuple<PaletteRow, StateRow>;

class LinkOnPalette : public testing::TestWithParam<Case>
{};

// The text is drawn without antialiasing (LinkHarness), so the link shows two colours only: its
// text and, all around it, the dialog's face.
TEST_P(LinkOnPalette, PaintsItsTextOnTheDialogFace)
{
    const auto& [paletteRow, stateRow] = GetParam();
    const PaletteInUse palette(paletteRow.active, paletteRow.disabledText);
    LinkHarness harness;
    stateRow.setUp(harness);
    const QImage image = harness.Render();

    const QRgb face = Active(QPalette::Window).rgb();
    std::map<QRgb, int> colours = Colours(image);
    ASSERT_GT(colours[face], image.width() * image.height() / 2) << "no dialog face around";
    colours.erase(face);
    ASSERT_EQ(colours.size(), 1u) << "text and face only; another colour is "
                                  << Name(colours.rbegin()->first);
    const QColor text(colours.begin()->first);
    EXPECT_GT(colours.begin()->second, 10);

    const Source source = paletteRow.sources[static_cast<int>(stateRow.state)];
    const QColor from = ColourOf(source);
    const double ratio = ContrastRatio(text, QColor(face));
    if (source == Source::LinkLit || source == Source::LinkVisitedLit) {
        EXPECT_NE(text.rgb(), from.rgb()) << "the palette's colour reads on the face as it is";
        EXPECT_NEAR(text.hsvHue(), from.hsvHue(), 3) << Name(text.rgb());
        EXPECT_LT(ratio, kReadableLinkContrast + 0.3) << "lighter than it needs";
    } else {
        EXPECT_EQ(Name(text.rgb()), Name(from.rgb()));
    }
    if (stateRow.state != State::Disabled) {
        EXPECT_GE(ratio, kReadableLinkContrast) << Name(text.rgb()) << " on " << Name(face);
    }
    RecordProperty("contrast", std::to_string(ratio));
}

std::string CaseName(const testing::TestParamInfo<Case>& info)
{
    return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(Palettes, LinkOnPalette,
                         testing::Combine(testing::ValuesIn(kPalettes), testing::ValuesIn(kStates)),
                         CaseName);

} // namespace
