// The frame is etched: a shadow line with a light line one pixel inside and below it, on every
// side. The caption sits one average character in from the left edge.
#include "groupbox.h"

#include <QPainter>

namespace {

// Room between the caption and the frame line on either side of it.
constexpr int kCaptionGap = 2;

} // namespace

GroupBox::GroupBox(const QString& caption, QWidget* parent)
    : QWidget(parent)
    , m_caption(caption)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Screen readers read the frame by its caption.
    setAccessibleName(caption);
}

QRect GroupBox::FrameRect() const
{
    return rect().adjusted(0, fontMetrics().height() / 2, 0, 0);
}

QRect GroupBox::CaptionRect() const
{
    if (m_caption.isEmpty())
        return {};
    const QFontMetrics metrics = fontMetrics();
    return QRect(metrics.averageCharWidth(), 0,
                 metrics.horizontalAdvance(m_caption) + 2 * kCaptionGap, metrics.height());
}

void GroupBox::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    // A drawn rectangle covers one pixel more than its size across and down.
    const QRect frame = FrameRect().adjusted(0, 0, -2, -2);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(frame.translated(1, 1));
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(frame);

    const QRect caption = CaptionRect();
    if (caption.isEmpty())
        return;
    painter.fillRect(caption, palette().color(QPalette::Window));
    // Some font engines shade a pixel beyond a glyph's advance: nothing reaches past the caption.
    painter.setClipRect(caption);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(caption, Qt::AlignCenter | Qt::TextSingleLine, m_caption);
}
