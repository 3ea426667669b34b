// Icon resources live in the program's Qt resources as ":/icons/<id>.ico", with larger drawings
// of the same icon, if any, as ":/icons/<id>/<size>.png". Each is decoded once per application
// and kept as the application object's property: a dialog and its icon control ask for the same
// icon, and decoding its drawings costs more than building a control. The icon file is read by
// the program's own code: the toolkit reads one only through an image plugin, a library to load
// while the window is being built and one that the Windows packages do not carry.
#include "resourceicon.h"

#include "iconimages.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QImageReader>
#include <QPixmap>
#include <QString>
#include <QVariant>

#include <utility>

namespace {

QIcon DecodeIconResource(int id)
{
    QIcon icon;
    QFile file(QStringLiteral(":/icons/%1.ico").arg(id));
    if (file.open(QIODevice::ReadOnly)) {
        for (QImage& image : IconImages(file.readAll()))
            icon.addPixmap(QPixmap::fromImage(std::move(image)));
    }
    // Screens of higher density pick these instead of scaling up the small images. Their format
    // is given, so that the toolkit does not load every image plugin to ask which one reads them.
    QDirIterator larger(QStringLiteral(":/icons/%1").arg(id), {QStringLiteral("*.png")});
    while (larger.hasNext()) {
        QImageReader reader(larger.next(), "png");
        reader.setAutoDetectImageFormat(false);
        QImage image = reader.read();
        if (!image.isNull())
            icon.addPixmap(QPixmap::fromImage(std::move(image)));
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
