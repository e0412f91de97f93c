/*
 * Checks a URL's scheme and hands an allowed one to the installed opener. open() holds the check
 * and the logging, while each subclass supplies only the handing over in openAllowed().
 * forEnvironment() chooses an opener but does not install it; that is left to the caller.
 */
#include "platform/device/UrlOpener.h"

#include "platform/Diagnostics.h"
#include "platform/device/InstalledService.h"

#include <QDesktopServices>
#include <QFile>

namespace platform::device {
namespace {

// Before start-up installs one (and in tests that install none): nothing
// leaves the process.
class NoUrlOpener : public UrlOpener {
protected:
    bool openAllowed(const QUrl&) override
    {
        // open() adds its own line after this one, because the answer is false.
        reportError(QStringLiteral("No URL opener is installed"));
        return false;
    }
};

}  // namespace

bool UrlOpener::isAllowed(const QUrl& url)
{
    if (!url.isValid()) return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("mailto")) return true;
    // A web address needs a host, so "https:page" is refused; a mail link has none, which is why
    // it is accepted earlier.
    return (scheme == QLatin1String("https") || scheme == QLatin1String("http")) && !url.host().isEmpty();
}

bool UrlOpener::open(const QUrl& url)
{
    if (!isAllowed(url)) {
        reportError(QStringLiteral("Not opened: %1 is not a mail link or a web page").arg(url.toDisplayString()));
        return false;
    }
    if (openAllowed(url)) return true;
    reportError(QStringLiteral("The system did not open %1").arg(url.toDisplayString()));
    return false;
}

UrlOpener& UrlOpener::current() { return InstalledService<UrlOpener>::currentOr<NoUrlOpener>(); }
void UrlOpener::install(std::shared_ptr<UrlOpener> opener) { InstalledService<UrlOpener>::held() = std::move(opener); }
std::shared_ptr<UrlOpener> UrlOpener::installed() { return InstalledService<UrlOpener>::held(); }

std::shared_ptr<UrlOpener> UrlOpener::forEnvironment()
{
    // An unset variable and an empty one count the same: the system's opener is used.
    const QString log = qEnvironmentVariable(kUrlLogEnv);
    if (!log.isEmpty()) return std::make_shared<UrlLogFile>(log);
    return std::make_shared<SystemUrlOpener>();
}

bool SystemUrlOpener::openAllowed(const QUrl& url) { return QDesktopServices::openUrl(url); }

bool UrlLogFile::openAllowed(const QUrl& url)
{
    QFile file(path_);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
        reportError(QStringLiteral("Cannot write the URL log %1: %2").arg(path_, file.errorString()));
        return false;
    }
    // Full encoding turns a line break inside the URL into percent codes, so the one added here is
    // the only one and each URL stays on its line.
    const QByteArray line = url.toEncoded(QUrl::FullyEncoded) + '\n';
    // The explicit flush lets a late write error show in the answer.
    return file.write(line) == line.size() && file.flush();
}

}  // namespace platform::device
