// A window that accepts one drop and prints what it received, one line per format offered:
// FORMAT=DATA, with every byte outside printable ASCII written as \xHH. Used by the end-to-end
// test that drags a link out of the converter into another program. On the error stream it reports
// "drag entered" when a drag enters and, on Wayland, "drag accepted" once the compositor has the
// window's acceptance of it: a release before that ends the drag without a drop.
// Usage: dropwindow X Y WIDTH HEIGHT
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <string>

namespace {

std::string Escaped(const QByteArray& bytes)
{
    std::string text;
    for (const char byte : bytes) {
        const auto value = static_cast<unsigned char>(byte);
        if (value >= 0x20 && value < 0x7F && value != '\\') {
            text += byte;
        } else {
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\x%02X", value);
            text += escape;
        }
    }
    return text;
}

class DropWindow : public QWidget
{
public:
    DropWindow() { setAcceptDrops(true); }

protected:
    void dragEnterEvent(QDragEnterEvent* event) override
    {
        std::fprintf(stderr, "drag entered\n");
        event->acceptProposedAction();
        // The toolkit sends the acceptance only once this returns. Data asked for afterwards
        // comes from the source through the compositor, which takes one client's requests in
        // order: when it arrives, the acceptance has arrived before it. (On X11 the toolkit's
        // source hands out no data before the drop.)
        if (QGuiApplication::platformName() != QLatin1String("wayland"))
            return;
        QPointer<const QMimeData> offered = event->mimeData();
        QTimer::singleShot(0, this, [offered] {
            if (offered && !offered->formats().isEmpty() &&
                !offered->data(offered->formats().first()).isEmpty())
                std::fprintf(stderr, "drag accepted\n");
        });
    }
    void dragMoveEvent(QDragMoveEvent* event) override { event->acceptProposedAction(); }
    void dropEvent(QDropEvent* event) override
    {
        const QMimeData* dropped = event->mimeData();
        for (const QString& format : dropped->formats())
            std::printf("%s=%s\n", qPrintable(format), Escaped(dropped->data(format)).c_str());
        std::fflush(stdout);
        event->acceptProposedAction();
        QTimer::singleShot(0, qApp, &QApplication::quit);
    }
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    if (argc != 5) {
        std::fprintf(stderr, "usage: dropwindow X Y WIDTH HEIGHT\n");
        return 2;
    }
    DropWindow window;
    window.setWindowTitle("Ablage");
    window.setGeometry(
        QString::fromLocal8Bit(argv[1]).toInt(), QString::fromLocal8Bit(argv[2]).toInt(),
        QString::fromLocal8Bit(argv[3]).toInt(), QString::fromLocal8Bit(argv[4]).toInt());
    window.show();
    return application.exec();
}
