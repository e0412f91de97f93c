/*
 * Tells device kinds apart by looking for marker words in the profile's system name and
 * manufacturer, keeping no state. The kinds can overlap: one system name may count as both iOS and
 * iPad.
 */
#include "Code/CoreDeviceKind.h"

#include <limits>

namespace Code::DeviceKind {
namespace {

bool has(const QString& text, const char* needle) { return text.contains(QLatin1String(needle), Qt::CaseInsensitive); }

int digitValue(QChar c, int base)
{
    const char16_t u = c.unicode();
    int d = -1;
    if (u >= u'0' && u <= u'9') d = u - u'0';
    else if (u >= u'a' && u <= u'f') d = u - u'a' + 10;
    else if (u >= u'A' && u <= u'F') d = u - u'A' + 10;
    // A digit too large for the base is no digit: "a" is worth 10, so it ends a decimal number but
    // continues a hexadecimal one.
    return d < base ? d : -1;
}

// Leading blanks, optional sign, "0x" for hexadecimal, then digits up to the
// first character that cannot continue the number; 0 when there are none.
int leadingInt(const QString& text)
{
    const QString t = text.trimmed();
    qsizetype i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == u'+' || t[i] == u'-')) negative = t[i++] == u'-';
    int base = 10;
    if (i + 1 < t.size() && t[i] == u'0' && (t[i + 1] == u'x' || t[i + 1] == u'X')) {
        base = 16;
        i += 2;
    }
    long long value = 0;
    for (; i < t.size(); ++i) {
        const int d = digitValue(t[i], base);
        if (d < 0) break;
        value = value * base + d;
        // Tested after each digit, so the wider type cannot overflow however long the text is. Too
        // large a number gives 0 instead of the nearest limit: "3000000000" reads as 0.
        if (value > std::numeric_limits<int>::max()) return 0;
    }
    return static_cast<int>(negative ? -value : value);
}

}  // namespace

bool isDesktopRun(const platform::DeviceProfile& p)
{
    if (has(p.osName, "android") || has(p.manufacturer, "android")) return false;
    return has(p.osName, "mac os") || has(p.osName, "windows") || has(p.osName, "linux");
}

bool isIOS(const platform::DeviceProfile& p) { return has(p.osName, "iphone os"); }
bool isAndroid(const platform::DeviceProfile& p) { return has(p.manufacturer, "android"); }
bool isIpad(const platform::DeviceProfile& p) { return has(p.osName, "ipad"); }

bool isIpad2OrLater(const platform::DeviceProfile& p)
{
    return has(p.osName, "ipad2") || has(p.osName, "ipad3") || has(p.osName, "ipad4") || has(p.osName, "ipad5");
}

int iosMajorVersion(const platform::DeviceProfile& p)
{
    if (!isIOS(p)) return 0;
    const QStringList words = p.osName.split(QLatin1Char(' '));
    // Guards the third word below. Split keeps empty words, so a doubled blank before the number
    // makes that word empty and the result 0.
    if (words.size() < 3) return 0;
    return leadingInt(words[2].section(QLatin1Char('.'), 0, 0));
}

QString chooseLanguage(const QString& deviceLanguage, bool desktopRun)
{
    // The whole code must be exactly "it"; "it_IT" gives "en_uk".
    if (deviceLanguage == QLatin1String("it") && !desktopRun) return QStringLiteral("it");
    return QStringLiteral("en_uk");
}

}  // namespace Code::DeviceKind
