// The default opener hands the address to the desktop services of the toolkit. Addresses are
// taken as written: the toolkit's own guessing would turn a malformed address into another one.
#include "urlopener.h"

#include <QDesktopServices>
#include <QRegularExpression>
#include <QString>
#include <QStringDecoder>

#include <utility>

namespace {

bool OpenWithDesktop(const std::string& target)
{
    const QUrl url = TargetUrl(target);
    return url.isValid() && QDesktopServices::openUrl(url);
}

UrlOpener& CurrentOpener()
{
    static UrlOpener opener = OpenWithDesktop;
    return opener;
}

bool HasScheme(const QString& address)
{
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*:"));
    return scheme.match(address).hasMatch();
}

} // namespace

QUrl TargetUrl(std::string_view target)
{
    QStringDecoder decoder(QStringDecoder::System, QStringDecoder::Flag::Stateless);
    QString address =
        decoder.decode(QByteArrayView(target.data(), static_cast<qsizetype>(target.size())));
    if (decoder.hasError())
        return {};
    if (!HasScheme(address)) {
        if (!address.startsWith(QLatin1String("www."), Qt::CaseInsensitive))
            return {};
        address.prepend(QLatin1String("http://"));
    }
    QUrl url(address, QUrl::StrictMode);
    return url.isValid() ? url : QUrl();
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
