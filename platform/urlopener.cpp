// The default opener hands the address to the desktop services of the toolkit.
#include "urlopener.h"

#include <QDesktopServices>
#include <QString>

#include <utility>

namespace {

bool OpenWithDesktop(const std::string& target)
{
    return QDesktopServices::openUrl(TargetUrl(target));
}

UrlOpener& CurrentOpener()
{
    static UrlOpener opener = OpenWithDesktop;
    return opener;
}

} // namespace

QUrl TargetUrl(std::string_view target)
{
    return QUrl::fromUserInput(
        QString::fromLocal8Bit(target.data(), static_cast<qsizetype>(target.size())));
}

bool OpenUrl(const std::string& target)
{
    return CurrentOpener()(target);
}

UrlOpener ReplaceUrlOpener(UrlOpener opener)
{
    UrlOpener previous = std::move(CurrentOpener());
    CurrentOpener() = opener ? std::move(opener) : OpenWithDesktop;
    return previous;
}
