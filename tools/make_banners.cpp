// Writes the sample banner files into a directory: the banner list banner1.txt, one vertical
// 79 x 550 banner picture per fictional firm (a colour gradient, a logo shape, the firm's name in
// large type and a short German slogan), and the two pictures the program looks for at start-up,
// berechnung1.dat and berechnung13.dat (the client firm's banner).
// Usage: make_banners DIRECTORY
#include "tests/fixtures/jpegwriter.h"

#include "banner/bannersize.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QString>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int kLogoTop = 16;
constexpr int kLogoSize = 54;
constexpr int kNameTop = 92;
constexpr int kNameBottom = 388;
constexpr int kSloganTop = 398;
constexpr int kButtonTop = 500;
constexpr int kQuality = 92;

enum class Logo
{
    Shield,
    Drop,
    Sun,
    Wheel,
};

// kFirms fills these fields by position, so their order must match its rows. The strings are
// UTF-8; those that ListLine writes must not contain a semicolon, because nothing escapes the
// separator.
struct Firm
{
    const char* name;
    const char* picture;
    const char* address;
    int periodMs;
    const char* note;
    const char* toolTip;
    // Appears only in the picture; ListLine leaves it out.
    const char* slogan;
    // The gradient's start colour, used again for the button's label.
    QColor top;
    QColor bottom;
    // Colours the logo and fills the button.
    QColor accent;
    Logo logo;
};

// The client firm comes first: its picture is also the start-up banner.
const Firm kFirms[] = {
    {"Halvering", "banner_halvering.jpg", "http://www.halvering.example/", 6000,
     "Versicherungsvergleich", "Halvering – einfach weniger zahlen", "Einfach weniger zahlen.",
     QColor(18, 40, 92), QColor(22, 132, 150), QColor(255, 204, 64), Logo::Shield},
    {"Bergquell", "banner_bergquell.jpg", "http://www.bergquell.example/", 5000, "Mineralwasser",
     "Bergquell – Mineralwasser aus den Alpen", "Frisch aus der Quelle.", QColor(10, 70, 160),
     QColor(120, 205, 240), QColor(255, 255, 255), Logo::Drop},
    {"Morgenrot", "banner_morgenrot.jpg", "http://www.morgenrot.example/", 7000, "Kaffeerösterei",
     "Kaffeerösterei Morgenrot – frisch geröstet", "Der Tag beginnt mit uns.", QColor(70, 36, 20),
     QColor(226, 120, 44), QColor(255, 220, 150), Logo::Sun},
    {"Speiche", "banner_speiche.jpg", "http://www.speiche.example/", 4000, "Fahrradhaus",
     "Fahrradhaus Speiche – Räder und Service", "Mit Rückenwind durch die Stadt.",
     QColor(20, 90, 50), QColor(140, 200, 70), QColor(255, 255, 255), Logo::Wheel},
};

const char kListHeading[] = "Werbebanner der Euro-Umrechnung\n"
                            "Eine Zeile je Banner mit sieben Feldern, durch Semikolon getrennt:\n"
                            "Kunde, Bilddatei, Zieladresse, Anzeigedauer in Millisekunden, Notiz, "
                            "Tooltip, Notiz\n\n";

// Builds the outline from fractions of r, half the box width, so a logo scales with its box. For
// the 54-pixel box r is 27, which puts the shield's shoulders 27 × 0.35 = 9.45 pixels below its
// tip. The path carries no colour: DrawLogo decides whether it is filled or only stroked.
QPainterPath LogoPath(Logo logo, const QRectF& box)
{
    QPainterPath path;
    const QPointF centre = box.center();
    const double r = box.width() / 2;
    switch (logo) {
    case Logo::Shield:
        path.moveTo(centre.x(), box.top());
        path.lineTo(box.right(), box.top() + r * 0.35);
        path.cubicTo(box.right(), box.bottom() - r * 0.5, centre.x() + r * 0.3, box.bottom(),
                     centre.x(), box.bottom());
        path.cubicTo(centre.x() - r * 0.3, box.bottom(), box.left(), box.bottom() - r * 0.5,
                     box.left(), box.top() + r * 0.35);
        path.closeSubpath();
        break;
    case Logo::Drop:
        path.moveTo(centre.x(), box.top());
        path.cubicTo(centre.x() + r * 0.2, box.top() + r * 0.6, box.right(), centre.y(),
                     box.right() - r * 0.1, centre.y() + r * 0.35);
        // Qt counts angles counter-clockwise, so a sweep of -180 from the right-hand side runs
        // through the bottom to the left and rounds off the drop.
        path.arcTo(QRectF(box.left() + r * 0.1, centre.y() - r * 0.45, r * 1.8, r * 1.4), 0, -180);
        path.cubicTo(box.left(), centre.y(), centre.x() - r * 0.2, box.top() + r * 0.6, centre.x(),
                     box.top());
        break;
    case Logo::Sun:
        path.addEllipse(centre, r * 0.5, r * 0.5);
        // Twelve rays stand 30 degrees apart. Each is a thin triangle with its base at 0.62 r,
        // clear of the disc that ends at 0.5 r, and its tip at r.
        for (int ray = 0; ray < 12; ++ray) {
            const double angle = ray * M_PI / 6;
            const QPointF direction(std::cos(angle), std::sin(angle));
            // The direction turned by a right angle, which gives half the width of the ray's base.
            const QPointF side(-direction.y() * r * 0.07, direction.x() * r * 0.07);
            const QPointF inner = centre + direction * (r * 0.62);
            path.moveTo(inner + side);
            path.lineTo(centre + direction * r);
            path.lineTo(inner - side);
            path.closeSubpath();
        }
        break;
    case Logo::Wheel:
        path.addEllipse(centre, r, r);
        path.addEllipse(centre, r * 0.82, r * 0.82);
        path.addEllipse(centre, r * 0.14, r * 0.14);
        for (int spoke = 0; spoke < 8; ++spoke) {
            const double angle = spoke * M_PI / 8;
            const QPointF direction(std::cos(angle) * r * 0.82, std::sin(angle) * r * 0.82);
            path.moveTo(centre + direction);
            path.lineTo(centre - direction);
        }
        break;
    }
    return path;
}

void DrawLogo(QPainter& painter, const Firm& firm)
{
    const QRectF box((kBannerClientWidth - kLogoSize) / 2.0, kLogoTop, kLogoSize, kLogoSize);
    const QPainterPath path = LogoPath(firm.logo, box);
    painter.setPen(QPen(firm.accent, firm.logo == Logo::Wheel ? 3 : 1.5));
    painter.setBrush(firm.logo == Logo::Wheel ? Qt::NoBrush : QBrush(firm.accent));
    painter.drawPath(path);
}

// The name runs from bottom to top, as large as the column between logo and slogan allows.
void DrawName(QPainter& painter, const Firm& firm)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    const QString name = QString::fromUtf8(firm.name);
    int size = 48;
    for (; size > 10; --size) {
        font.setPixelSize(size);
        if (QFontMetrics(font).horizontalAdvance(name) <= kNameBottom - kNameTop)
            break;
    }
    painter.save();
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.translate(kBannerClientWidth / 2.0, (kNameTop + kNameBottom) / 2.0);
    painter.rotate(-90);
    const QRectF line(-(kNameBottom - kNameTop) / 2.0, -kBannerClientWidth / 2.0,
                      kNameBottom - kNameTop, kBannerClientWidth);
    painter.drawText(line, Qt::AlignCenter, name);
    painter.restore();
}

// The slogan wraps between words, in the largest type in which its longest word fits a line.
void DrawSlogan(QPainter& painter, const Firm& firm)
{
    const QString slogan = QString::fromUtf8(firm.slogan);
    const QRectF area(4, kSloganTop, kBannerClientWidth - 8, kButtonTop - kSloganTop - 6);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    for (int size = 13; size > 6; --size) {
        font.setPixelSize(size);
        const QFontMetrics metrics(font);
        bool fits = true;
        for (const QString& word : slogan.split(QLatin1Char(' ')))
            fits = fits && metrics.horizontalAdvance(word) <= area.width();
        if (fits)
            break;
    }
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(area, Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextWordWrap, slogan);
}

void DrawButton(QPainter& painter, const Firm& firm)
{
    const QRectF button(7, kButtonTop, kBannerClientWidth - 14, 26);
    painter.setPen(Qt::NoPen);
    painter.setBrush(firm.accent);
    painter.drawRoundedRect(button, 6, 6);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(firm.top);
    painter.drawText(button, Qt::AlignCenter, QStringLiteral("Mehr »"));
}

QImage Banner(const Firm& firm)
{
    QImage image(kBannerClientWidth, kBannerClientHeight, QImage::Format_RGB888);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QLinearGradient gradient(0, 0, 0, kBannerClientHeight);
    gradient.setColorAt(0, firm.top);
    gradient.setColorAt(1, firm.bottom);
    painter.fillRect(image.rect(), gradient);
    DrawLogo(painter, firm);
    DrawName(painter, firm);
    DrawSlogan(painter, firm);
    DrawButton(painter, firm);
    return image;
}

std::string EncodeBanner(const QImage& image)
{
    std::vector<std::uint8_t> samples;
    samples.reserve(static_cast<std::size_t>(kBannerClientWidth) * kBannerClientHeight * 3);
    for (int y = 0; y < kBannerClientHeight; ++y) {
        const uchar* row = image.constScanLine(y);
        samples.insert(samples.end(), row, row + kBannerClientWidth * 3);
    }
    JpegEncoding encoding;
    encoding.quality = kQuality;
    return EncodeJpeg(JpegColor::Rgb, kBannerClientWidth, kBannerClientHeight, samples, encoding);
}

bool Write(const std::string& path, const std::string& bytes)
{
    std::ofstream file(path, std::ios::binary);
    file << bytes;
    // Closing flushes what is still buffered, so a failure to open, write or flush shows up in the
    // test below.
    file.close();
    if (!file) {
        std::fprintf(stderr, "make_banners: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

// Joins the seven fields that the list's heading announces; the last one is always a dash.
std::string ListLine(const Firm& firm)
{
    return std::string(firm.name) + ';' + firm.picture + ';' + firm.address + ';' +
           std::to_string(firm.periodMs) + ';' + firm.note + ';' + firm.toolTip + ";-\n";
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_banners DIRECTORY\n");
        return 2;
    }
    // Has to be set before the application object exists, as that is when Qt picks its platform
    // plugin. It lets the tool run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Fonts need a living application object, so it stays in scope for all the drawing, though its
    // event loop is never started.
    QGuiApplication application(argc, argv);
    const std::string directory = std::string(argv[1]) + '/';

    std::string list = kListHeading;
    bool written = true;
    for (const Firm& firm : kFirms) {
        const std::string picture = EncodeBanner(Banner(firm));
        // Write stands before && so that a failure does not keep the remaining files from being
        // written; the flag just remembers it for the exit code.
        written = Write(directory + firm.picture, picture) && written;
        // Comparing addresses works because the loop variable is a reference into kFirms. The
        // start-up files get the very bytes of the first firm's picture.
        if (&firm == &kFirms[0]) {
            written = Write(directory + "berechnung1.dat", picture) && written;
            written = Write(directory + "berechnung13.dat", picture) && written;
        }
        list += ListLine(firm);
    }
    written = Write(directory + "banner1.txt", list) && written;
    return written ? 0 : 1;
}
