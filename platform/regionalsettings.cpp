// Regional separators from the system locale.
#include "regionalsettings.h"

#include <QLocale>
#include <QString>

namespace {

// The first character of text, which may take two UTF-16 units; fallback for none, or for the
// C/POSIX locale.
std::string FirstCharacter(const QLocale& locale, const QString& text, const char* fallback)
{
    if (locale.language() == QLocale::C || text.isEmpty())
        return fallback;
    const qsizetype length = text.at(0).isHighSurrogate() && text.size() > 1 ? 2 : 1;
    return text.left(length).toStdString();
}

// The first character of a date or time format that is no field letter, quote, space or
// invisible direction mark: the separator between its fields.
QString FormatSeparator(const QString& format)
{
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        if (!c.isLetter() && c != QLatin1Char('\'') && !c.isSpace() &&
            c.category() != QChar::Other_Format)
            return format.mid(i);
    }
    return {};
}

} // namespace

std::string LocaleDecimalSeparator()
{
    const QLocale locale = QLocale::system();
    return FirstCharacter(locale, locale.decimalPoint(), ",");
}

std::string LocaleDateSeparator()
{
    const QLocale locale = QLocale::system();
    return FirstCharacter(locale, FormatSeparator(locale.dateFormat(QLocale::ShortFormat)), ".");
}

std::string LocaleTimeSeparator()
{
    const QLocale locale = QLocale::system();
    return FirstCharacter(locale, FormatSeparator(locale.timeFormat(QLocale::ShortFormat)), ",");
}
