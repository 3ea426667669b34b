// Painting the banner: the picture stretched into the client area, or the template's text.
#include "picstatic.h"

#include "bannersize.h"
#include "clientfirm.h"

#include "image/drawdib.h"
#include "image/jpegloader.h"
#include "platform/templatedialog.h"

#include <QPainter>

CPicStatic::CPicStatic()
    : m_strTarget(kClientHomePage)
{}

CPicStatic::~CPicStatic() = default;

bool CPicStatic::SubclassDlgItem(int id, TemplateDialog& dialog)
{
    const auto* label = dialog.DlgItem<QLabel>(id);
    if (!label)
        return false;
    setText(label->text());
    setTextFormat(label->textFormat());
    setAlignment(label->alignment());
    setWordWrap(label->wordWrap());
    setFrameStyle(label->frameStyle());
    setLineWidth(label->lineWidth());
    setAttribute(Qt::WA_TransparentForMouseEvents,
                 label->testAttribute(Qt::WA_TransparentForMouseEvents));
    return dialog.ReplaceDlgItem(id, *this);
}

void CPicStatic::LoadPicture(const std::filesystem::path& path)
{
    m_pPicture.reset();
    if (HGLOBAL block = load_JPEG_DIB(path))
        m_pPicture = std::make_unique<_TDIB>(block);
    update();
}

void CPicStatic::paintEvent(QPaintEvent* event)
{
    if (!m_pPicture) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    // On a screen of higher density the picture fills more device pixels than it has: there it
    // is interpolated, so it shows no blocks of repeated pixels. At scale 1 it is copied as is.
    painter.setRenderHint(QPainter::SmoothPixmapTransform,
                          !qFuzzyCompare(devicePixelRatioF(), 1.0));
    drawFrame(&painter);
    const QRect dest(contentsRect().topLeft(), QSize(kBannerClientWidth, kBannerClientHeight));
    const QRect src(0, 0, m_pPicture->m_width, m_pPicture->m_height);
    DrawDIB(&painter, &dest, &src, m_pPicture.get(), SRCCOPY);
}
