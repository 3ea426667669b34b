// Icon resources live in the program's Qt resources as ":/icons/<id>.ico", with larger drawings
// of the same icon, if any, as ":/icons/<id>/<size>.png". Each is decoded once per application
// and kept as the application object's property: a dialog and its icon control ask for the same
// icon, and decoding its drawings costs more than building a control.
#include "resourceicon.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QString>
#include <QVariant>

namespace {

QIcon DecodeIconResource(int id)
{
    QIcon icon(QStringLiteral(":/icons/%1.ico").arg(id));
    // Screens of higher density pick these instead of scaling up the small images.
    QDirIterator larger(QStringLiteral(":/icons/%1").arg(id), {QStringLiteral("*.png")});
    while (larger.hasNext())
        icon.addFile(larger.next());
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
