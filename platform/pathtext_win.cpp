// Where paths are wide (Windows), the system's encoding is the toolkit's local 8-bit encoding,
// the ANSI code page.
#include "pathtext.h"

std::filesystem::path PathFromSystemText(std::string_view text)
{
    return QString::fromLocal8Bit(text.data(), static_cast<qsizetype>(text.size())).toStdWString();
}

std::string SystemTextOfPath(const std::filesystem::path& path)
{
    return QStringOfPath(path).toLocal8Bit().toStdString();
}

QString QStringOfPath(const std::filesystem::path& path)
{
    return QString::fromStdWString(path.native());
}

std::filesystem::path PathOfQString(const QString& text)
{
    return text.toStdWString();
}
