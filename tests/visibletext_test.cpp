// What the real window shows on the screen, read back from a screenshot of the display (not from
// the widgets, which would paint afresh): every text drawn where its control is, the whole banner
// picture inside the window, and a font the toolkit can draw. Runs on a real display: Linux under
// Xvfb, Windows under Wine on Xvfb.
#include "app/aboutdlg.h"
#include "app/briskodlg.h"
#include "banner/bannersize.h"
#include "banner/picstatic.h"
#include "platform/dialogfont.h"
#include "platform/dialogunits.h"
#include "resources/dialogtemplates.h"
#include "resources/resource.h"
#include "tests/e2e/probes/ink.h"
#include "tests/fixtures/jpegwriter.h"
#include "tests/fixtures/maindialogtest.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdint>
#include <iostream>
#include <vector>

namespace {

// The start-up picture fills the banner's client area; it is painted in bands this high.
constexpr int kPictureWidth = kBannerClientWidth;
constexpr int kPictureHeight = kBannerClientHeight;
constexpr int kBandHeight = 50;
// A glyph of an 8-point face covers a dozen pixels or more; a text drawn at all gives this many
// ink pixels for each of its characters at the least.
constexpr int kInkPerCharacter = 5;

// Eleven bands of clearly different colours, top to bottom: the lowest bands show only where
// the window holds the whole banner.
std::string BandedPicture()
{
    std::vector<std::uint8_t> samples;
    samples.reserve(kPictureWidth * kPictureHeight * 3);
    for (int y = 0; y < kPictureHeight; ++y) {
        const int band = y / kBandHeight;
        for (int x = 0; x < kPictureWidth; ++x) {
            samples.push_back(static_cast<std::uint8_t>((band * 97) % 256));
            samples.push_back(static_cast<std::uint8_t>((band * 53 + 40) % 256));
            samples.push_back(static_cast<std::uint8_t>(255 - band * 23));
        }
    }
    return EncodeJpeg(JpegColor::Rgb, kPictureWidth, kPictureHeight, samples, {95});
}

// The screen as it is now, after the window system has had time to show what was painted.
QImage Screenshot(const QWidget& window)
{
    QTest::qWait(400);
    return window.screen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
}

// A widget's area in screen coordinates, less the given inset on each side.
QRect OnScreen(const QWidget& widget, const QRect& area, int inset = 0)
{
    return QRect(widget.mapToGlobal(area.topLeft()), area.size())
        .adjusted(inset, inset, -inset, -inset)
        .intersected(widget.screen()->geometry());
}

int Characters(const QString& text)
{
    return static_cast<int>(text.simplified().remove(QLatin1Char(' ')).size());
}

void ExpectTextDrawn(const QImage& screen, const QRect& area, const QString& text, const char* what)
{
    const int ink = InkPixels(screen, area);
    std::cout << what << ": \"" << text.toStdString() << "\", " << ink << " ink pixels in "
              << area.width() << "x" << area.height() << "\n";
    EXPECT_GE(ink, kInkPerCharacter * Characters(text))
        << what << " shows no text where it should show \"" << text.toStdString() << '"';
}

// The edit part of a drop-down list, inside its frame.
QRect ListField(const QComboBox& list)
{
    return OnScreen(*list.lineEdit(), list.lineEdit()->rect(), 1);
}

class VisibleText : public MainDialogTest
{
protected:
    void SetUp() override
    {
        WriteFile(m_dir / "berechnung13.dat", BandedPicture());
        MakeApplicationFontDrawable();
        m_dlg.Create();
        m_dlg.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_dlg));
        m_dlg.activateWindow();
    }
    QLineEdit& Field(int id) { return *m_dlg.DlgItem<QLineEdit>(id); }
    QComboBox& List(int id) { return *m_dlg.DlgItem<QComboBox>(id); }

    CBriskoDlg m_dlg;
};

// The run says whether the mathematics face is to be installed or hidden.
TEST_F(VisibleText, TheFontsAreAsTheRunSays)
{
    const QByteArray mathFace = qgetenv("DORNAVEL_MATH_FACE");
    if (mathFace.isEmpty())
        GTEST_SKIP() << "the run says nothing of the mathematics face";
    // The face that draws a text asked for in that family, not whether the font database lists it:
    // a database may still list a face whose file the font configuration hides.
    const QString family = QStringLiteral("DejaVu Math TeX Gyre");
    const QString drawnWith = QFontInfo(QFont(family)).family();
    EXPECT_EQ(drawnWith == family, mathFace == "present") << drawnWith.toStdString();
}

TEST_F(VisibleText, TheFontIsADrawableTextFace)
{
    const QFontInfo face(m_dlg.font());
    const QFontInfo applicationFace(QApplication::font());
    std::cout << "dialog face \"" << face.family().toStdString() << "\", " << face.pixelSize()
              << " px (line height " << QFontMetrics(m_dlg.font()).height()
              << "), application face \"" << applicationFace.family().toStdString() << "\", "
              << applicationFace.pixelSize() << " px\n";
    EXPECT_TRUE(IsDrawableTextFace(face.family())) << face.family().toStdString();
    EXPECT_TRUE(IsDrawableTextFace(applicationFace.family()))
        << applicationFace.family().toStdString();
    // 8 points at the display's resolution, rounded to whole pixels.
    const double pixels = 8.0 * m_dlg.logicalDpiY() / 72.0;
    EXPECT_NEAR(face.pixelSize(), pixels, 1.0);
}

TEST_F(VisibleText, TheWindowHoldsTheWholeBanner)
{
    const QWidget& banner = *m_dlg.GetDlgItem(IDC_BANNER);
    const QSize templateSize = MapDialogRect(MainDialogTemplate().rect, m_dlg.BaseUnits()).size();
    std::cout << "window " << m_dlg.width() << "x" << m_dlg.height() << ", template "
              << templateSize.width() << "x" << templateSize.height() << ", banner at "
              << banner.y() << ", " << banner.width() << "x" << banner.height() << "\n";
    EXPECT_EQ(banner.height(), 554);
    EXPECT_TRUE(m_dlg.rect().contains(banner.geometry()));
    EXPECT_EQ(m_dlg.width(), templateSize.width());
    EXPECT_GE(m_dlg.height(), templateSize.height());

    // Each band of the picture, the lowest too, is seen in its place on the screen.
    const QImage screen = Screenshot(m_dlg);
    const QRect picture = OnScreen(banner, banner.rect(), 2);
    for (int band = 0; band * kBandHeight < kPictureHeight; ++band) {
        const int middle = picture.top() + (band * kBandHeight + kBandHeight / 2) *
                                               picture.height() / kPictureHeight;
        const QRgb expected = qRgb((band * 97) % 256, (band * 53 + 40) % 256, 255 - band * 23);
        const QRgb seen = screen.pixel(picture.center().x(), middle);
        EXPECT_LT(ColourDifference(seen, expected), 40)
            << "band " << band << " at y " << middle << " shows " << std::hex << seen
            << " instead of " << expected;
    }
}

TEST_F(VisibleText, TypedDigitsAndTheirResultAreDrawn)
{
    Field(IDC_AMOUNT).setFocus();
    Field(IDC_AMOUNT).selectAll();
    QTest::keyClicks(&Field(IDC_AMOUNT), QStringLiteral("1234,56"));
    ASSERT_EQ(Field(IDC_RESULT).text(), QStringLiteral("631,22"));
    const QImage screen = Screenshot(m_dlg);
    ExpectTextDrawn(screen, OnScreen(Field(IDC_AMOUNT), Field(IDC_AMOUNT).rect(), 2),
                    Field(IDC_AMOUNT).text(), "amount field");
    ExpectTextDrawn(screen, OnScreen(Field(IDC_RESULT), Field(IDC_RESULT).rect(), 2),
                    Field(IDC_RESULT).text(), "result field");
    ExpectTextDrawn(screen, ListField(List(IDC_CURRENCY_IN)), List(IDC_CURRENCY_IN).currentText(),
                    "input list");
    ExpectTextDrawn(screen, ListField(List(IDC_CURRENCY_OUT)), List(IDC_CURRENCY_OUT).currentText(),
                    "output list");
}

TEST_F(VisibleText, AnotherCurrencyChangesWhatItsListShows)
{
    QComboBox& output = List(IDC_CURRENCY_OUT);
    const QImage before = Screenshot(m_dlg);
    output.setFocus();
    QTest::keyClick(&output, Qt::Key_Down);
    ASSERT_EQ(output.currentIndex(), 5);
    const QImage after = Screenshot(m_dlg);
    const QRect field = ListField(output);
    int changed = 0;
    for (int y = field.top(); y <= field.bottom(); ++y) {
        for (int x = field.left(); x <= field.right(); ++x)
            changed += ColourDifference(before.pixel(x, y), after.pixel(x, y)) > 96 ? 1 : 0;
    }
    EXPECT_GE(changed, kInkPerCharacter * 3) << "the list looks the same after the change";
    ExpectTextDrawn(after, field, output.currentText(), "output list");
}

TEST_F(VisibleText, CheckBoxCaptionAndLinksAreDrawn)
{
    const QImage screen = Screenshot(m_dlg);
    const QCheckBox& box = *m_dlg.DlgItem<QCheckBox>(IDC_THOUSANDS);
    QStyleOptionButton option;
    option.initFrom(&box);
    const QRect caption = box.style()->subElementRect(QStyle::SE_CheckBoxContents, &option, &box);
    ExpectTextDrawn(screen, OnScreen(box, caption), box.text(), "check box caption");
    for (const int id : {IDC_LINK_HOME, IDC_LINK_MAKER}) {
        const QWidget& link = *m_dlg.GetDlgItem(id);
        ExpectTextDrawn(screen, OnScreen(link, link.rect()), link.accessibleName(), "link");
    }
}

TEST_F(VisibleText, AboutBoxTextsAreDrawn)
{
    CAboutDlg about(&m_dlg);
    about.Create();
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    const QImage screen = Screenshot(about);
    int texts = 0;
    for (const QLabel* label : about.findChildren<QLabel*>()) {
        if (label->isHidden() || label->text().isEmpty())
            continue;
        ++texts;
        ExpectTextDrawn(screen, OnScreen(*label, label->contentsRect()), label->text(),
                        "About box");
    }
    EXPECT_GE(texts, 2);
}

} // namespace
