/*
 * Picks one of two build-time address strings by platform and checks it, so a caller gets either a
 * valid https URL with a host or nullopt.
 */
#include "views/StorePages.h"

#include "Code/Core.h"
#include "QN/Util/QNLog.h"

#ifndef VORLANI_STORE_PAGE_IOS
#error "VORLANI_STORE_PAGE_IOS is set by the build (CMakeLists.txt)"
#endif
#ifndef VORLANI_STORE_PAGE_ANDROID
#error "VORLANI_STORE_PAGE_ANDROID is set by the build (CMakeLists.txt)"
#endif

namespace views::StorePages {

QString iosPage() { return QStringLiteral(VORLANI_STORE_PAGE_IOS); }
QString androidPage() { return QStringLiteral(VORLANI_STORE_PAGE_ANDROID); }

std::optional<QUrl> forThisDevice()
{
    QString page;
    if (Code::Core::IsIOS()) page = iosPage();
    else if (Code::Core::IsAndroid()) page = androidPage();
    // Empty on a system that is neither iOS nor Android, or when the setting itself is blank;
    // neither case is logged.
    if (page.isEmpty()) return std::nullopt;
    const QUrl url(page, QUrl::StrictMode);
    // A text such as "store/app" parses as a relative path without a scheme, so it is refused
    // here.
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty()) {
        QN::QNLog::Log(QStringLiteral("The store page setting \"%1\" is no https address").arg(page), QN::QNLog::ERRORE,
                       QStringLiteral("StorePages"));
        return std::nullopt;
    }
    return url;
}

}  // namespace views::StorePages
