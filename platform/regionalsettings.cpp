// Regional decimal separator from the system locale.
#include "regionalsettings.h"

#include <QLocale>
#include <QString>

std::string LocaleDecimalSeparator()
{
    const QLocale locale = QLocale::system();
    const QString separator = locale.decimalPoint();
    if (locale.language() == QLocale::C || separator.isEmpty())
        return ",";
    // One character only, which may take two UTF-16 units.
    const qsizetype length = separator.at(0).isHighSurrogate() && separator.size() > 1 ? 2 : 1;
    return separator.left(length).toStdString();
}
