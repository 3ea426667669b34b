// Icon resources live in the program's Qt resources as ":/icons/<id>.ico".
#include "resourceicon.h"

#include <QString>

QIcon LoadIconResource(int id)
{
    return QIcon(QStringLiteral(":/icons/%1.ico").arg(id));
}
