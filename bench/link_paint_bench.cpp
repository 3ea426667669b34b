// One paint of a link, as every pointer movement over it causes: the synchronous repaint of a
// shown link in its window, beside drawing the same text with a painter on an image.
#include "comparison.h"

#include "controls/vemolinkctrl.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <QWindow>

namespace {

constexpr char kText[] = "www.lumtrax.example";
const QRect kGeometry(10, 10, 160, 20);

// Counts its paints, so the figure is known to include one paint per repaint.
class CountedLink : public CVemoLinkCtrl
{
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        ++paints;
        CVemoLinkCtrl::paintEvent(event);
    }
};

// Shows window and waits until it can be painted on.
bool ShowExposed(QWidget& window)
{
    window.show();
    QElapsedTimer timer;
    timer.start();
    while (!window.windowHandle()->isExposed() && timer.elapsed() < 5000)
        QCoreApplication::processEvents();
    return window.windowHandle()->isExposed();
}

void LinkRepaint(benchmark::State& state)
{
    QWidget window;
    window.resize(200, 50);
    CountedLink link;
    link.Create(nullptr, win::WS_VISIBLE, kGeometry, &window, 2001);
    link.SetLinkText(kText);
    link.SetLinkURL("http://www.lumtrax.example/");
    if (!ShowExposed(window)) {
        state.SkipWithError("the window was never exposed");
        return;
    }
    const int paintsBefore = link.paints;
    for (auto _ : state)
        link.repaint();
    state.counters["paints per repaint"] =
        static_cast<double>(link.paints - paintsBefore) / static_cast<double>(state.iterations());
}

void PainterDrawText(benchmark::State& state)
{
    QWidget window;
    QImage image(kGeometry.size(), QImage::Format_ARGB32_Premultiplied);
    QFont font = window.font();
    font.setUnderline(true);
    const QString text = QString::fromUtf8(kText);
    for (auto _ : state) {
        QPainter painter(&image);
        painter.setFont(font);
        painter.drawText(QPoint(2, 14), text);
    }
}

[[maybe_unused]] const bool kRegistered = [] {
    RegisterComparison("link repaint", LinkRepaint, "QPainter::drawText of its text on an image",
                       PainterDrawText);
    return true;
}();

} // namespace
