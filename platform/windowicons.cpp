// The window's icons: the small drawings at once, the whole icon after the first paint.
#include "windowicons.h"

#include <QEvent>
#include <QIcon>
#include <QPixmap>
#include <QWidget>

namespace {

// Splits an icon by size so that a window starts with the small drawings only. If that leaves any
// out, a helper object filters the window's events until the first paint, queues the switch to the
// whole icon and then deletes itself.
constexpr int kLargestFirstDrawing = 64;

QIcon FirstDrawings(const QIcon& icon)
{
    QIcon first;
    for (const QSize& size : icon.availableSizes()) {
        if (size.width() <= kLargestFirstDrawing && size.height() <= kLargestFirstDrawing)
            first.addPixmap(icon.pixmap(size, 1.0));
    }
    return first;
}

// Gives the window its whole icon once the window's first paint has been handled.
class WholeIconAfterFirstPaint : public QObject
{
public:
    WholeIconAfterFirstPaint(QWidget& window, const QIcon& icon)
        : QObject(&window)
        , m_window(window)
        , m_icon(icon)
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &m_window && event->type() == QEvent::Paint) {
            m_window.removeEventFilter(this);
            // The filter sees the paint before the window does; queuing puts the icon change after
            // the paint has been handled.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    m_window.setWindowIcon(m_icon);
                    deleteLater();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    QWidget& m_window;
    QIcon m_icon;
};

} // namespace

void SetWindowIcons(QWidget& window, const QIcon& icon)
{
    const QIcon first = FirstDrawings(icon);
    // Equal counts mean that no drawing was too large, or that the icon lists no sizes, so one
    // step is enough.
    if (first.availableSizes().size() == icon.availableSizes().size()) {
        window.setWindowIcon(icon);
        return;
    }
    window.setWindowIcon(first);
    new WholeIconAfterFirstPaint(window, icon);
}
