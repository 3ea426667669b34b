// Icon resources live in the program's Qt resources as ":/icons/<id>.ico", with larger drawings
// of the same icon, if any, as ":/icons/<id>/<size>.png".
#include "resourceicon.h"

#include <QDirIterator>
#include <QString>

QIcon LoadIconResource(int id)
{
    QIcon icon(QStringLiteral(":/icons/%1.ico").arg(id));
    // Screens of higher density pick these instead of scaling up the small images.
    QDirIterator larger(QStringLiteral(":/icons/%1").arg(id), {QStringLiteral("*.png")});
    while (larger.hasNext())
        icon.addFile(larger.next());
    return icon;
}
