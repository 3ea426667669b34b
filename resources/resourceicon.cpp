// Icon resources live in the program's Qt resources as ":/icons/<id>.ico", with larger drawings
// of the same icon, if any, as ":/icons/<id>/<size>.bmp". Each is read once per application and
// kept as the application object's property: a dialog and its icon control ask for the same
// icon. The icon file is read by the program's own code: the toolkit reads one only through an
// image plugin, a library to load while the window is being built and one that the Windows
// packages do not carry.
#include "resourceicon.h"

#include "image/bitmapview.h"
#include "image/iconimages.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QPixmap>
#include <QResource>
#include <QString>
#include <QVariant>

#include <cstddef>
#include <utility>

namespace {

QIcon DecodeIconResource(int id)
{
    QIcon icon;
    // The resources are read where they lie, and the folder is listed without a name pattern:
    // file objects, unpacking and a pattern's compilation each cost the start a fraction of a
    // millisecond.
    const QResource file(QStringLiteral(":/icons/%1.ico").arg(id));
    for (QImage& image : IconImages(file.uncompressedData()))
        icon.addPixmap(QPixmap::fromImage(std::move(image)));
    // Screens of higher density and the desktop's window lists pick these instead of scaling up
    // the small images. Kept uncompressed as pixels the toolkit shows as they lie, they are
    // neither decoded nor copied: the window's start would otherwise wait for a megabyte of
    // fresh memory.
    QDirIterator larger(QStringLiteral(":/icons/%1").arg(id));
    while (larger.hasNext()) {
        const QString path = larger.next();
        const QResource drawing(path);
        if (!path.endsWith(QLatin1String(".bmp")) ||
            drawing.compressionAlgorithm() != QResource::NoCompression)
            continue;
        const QImage image = BitmapView(drawing.data(), static_cast<std::size_t>(drawing.size()));
        if (!image.isNull())
            icon.addPixmap(QPixmap::fromImage(image, Qt::NoFormatConversion));
    }
    return icon;
}

} // namespace

QIcon LoadIconResource(int id)
{
    QCoreApplication* application = QCoreApplication::instance();
    if (application == nullptr)
        return DecodeIconResource(id);
    const QByteArray name = "dornavel.icon." + QByteArray::number(id);
    const QVariant kept = application->property(name.constData());
    if (kept.isValid())
        return kept.value<QIcon>();
    const QIcon icon = DecodeIconResource(id);
    application->setProperty(name.constData(), QVariant::fromValue(icon));
    return icon;
}
