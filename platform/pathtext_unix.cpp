// Paths are bytes: they pass through untouched, even those that are no text.
#include "pathtext.h"

#include <QByteArray>
#include <QFile>

std::filesystem::path PathFromSystemText(std::string_view text)
{
    return std::string(text);
}

std::string SystemTextOfPath(const std::filesystem::path& path)
{
    return path.native();
}

QString QStringOfPath(const std::filesystem::path& path)
{
    return QFile::decodeName(QByteArray::fromStdString(path.native()));
}

std::filesystem::path PathOfQString(const QString& text)
{
    return QFile::encodeName(text).toStdString();
}
