// The main dialog at a scale factor of 2, on the offscreen platform: the layout stays in dialog
// units of the font (logical pixels), the banner keeps its logical size and fills its doubled
// device pixels smoothly, and the icon is drawn from its larger image, not scaled up.
#include "app/briskodlg.h"
#include "banner/picstatic.h"
#include "platform/dialogunits.h"
#include "resources/dialogtemplates.h"
#include "resources/resource.h"
#include "tests/fixtures/jpegwriter.h"
#include "tests/fixtures/maindialogtest.h"

#include <QLabel>
#include <QPixmap>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace {

// Before the application object reads it.
const bool kScaled = qputenv("QT_SCALE_FACTOR", "2");

class ScaleTwo : public MainDialogTest
{
protected:
    void SetUp() override { ASSERT_TRUE(kScaled); }
};

TEST_F(ScaleTwo, LayoutStaysInDialogUnitsOfTheFont)
{
    CBriskoDlg dlg;
    dlg.Create();
    dlg.show();
    ASSERT_EQ(dlg.devicePixelRatio(), 2);
    const DialogTemplate& main = MainDialogTemplate();
    EXPECT_EQ(dlg.size(), MapDialogRect(main.rect, BaseUnitsOf(dlg.font())).size());
    for (const int id :
         std::initializer_list<int>{IDC_AMOUNT, IDC_RESULT, IDC_THOUSANDS, IDCANCEL}) {
        const auto* control = std::find_if(main.controls, main.controls + main.controlCount,
                                           [id](const ControlTemplate& c) { return c.id == id; });
        EXPECT_EQ(dlg.GetDlgItem(id)->geometry(), MapDialogRect(control->rect, dlg.BaseUnits()))
            << "control " << id;
    }
    const QWidget& banner = *dlg.GetDlgItem(IDC_BANNER);
    EXPECT_EQ(banner.size(), QSize(83, 554));
    EXPECT_EQ(banner.contentsRect().size(), QSize(79, 550));
}

TEST_F(ScaleTwo, BannerPictureIsStretchedSmoothly)
{
    // Two columns, black and white: stretched without smoothing, every device pixel is one of
    // the two; smoothed, the middle of a row passes through the greys between them.
    JpegEncoding encoding;
    encoding.quality = 100;
    WriteFile(
        m_dir / "berechnung13.dat",
        EncodeJpeg(JpegColor::Grey, 2, 2, std::vector<std::uint8_t>{0, 255, 0, 255}, encoding));
    CBriskoDlg dlg;
    dlg.Create();
    auto& banner = *dlg.DlgItem<CPicStatic>(IDC_BANNER);
    ASSERT_NE(banner.m_pPicture, nullptr);

    QImage painted(banner.size() * 2, QImage::Format_RGB32);
    painted.setDevicePixelRatio(2);
    banner.render(&painted);
    int greys = 0;
    const int row = 2 * 300;
    for (int x = 2 * 2; x < 2 * 81; ++x) {
        const int level = qGray(painted.pixel(x, row));
        greys += level > 40 && level < 215 ? 1 : 0;
    }
    EXPECT_GE(greys, 20) << "grey device pixels between the black and the white half";
    EXPECT_LT(qGray(painted.pixel(2 * 4, row)), 40);
    EXPECT_GT(qGray(painted.pixel(2 * 79, row)), 215);
}

TEST_F(ScaleTwo, IconIsDrawnFromItsLargerImage)
{
    CBriskoDlg dlg;
    dlg.Create();
    dlg.show();
    const QLabel* icon = nullptr;
    for (const QLabel* label : dlg.findChildren<QLabel*>()) {
        if (!label->pixmap().isNull())
            icon = label;
    }
    ASSERT_NE(icon, nullptr);
    const QPixmap shown = icon->pixmap();
    EXPECT_EQ(shown.deviceIndependentSize(), QSizeF(32, 32));
    EXPECT_EQ(shown.size(), QSize(64, 64));
    const QImage drawn = QImage(QStringLiteral(":/icons/128/64.bmp"))
                             .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    ASSERT_FALSE(drawn.isNull());
    // Premultiplied, as the pixmap keeps it: the drawing's pixels unchanged, not scaled.
    const QImage got = shown.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(got, drawn);
}

} // namespace
