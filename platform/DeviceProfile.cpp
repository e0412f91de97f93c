/*
 * Builds the device profile and keeps the one copy the whole process shares. The computer's own
 * values come first and recognised options then replace single fields, so a missing or malformed
 * option leaves its default. The numeric options go through two parsers, which give nothing rather
 * than a partial result.
 */
#include "platform/DeviceProfile.h"

#include <QLocale>
#include <QSysInfo>

namespace platform {
namespace {
// Created from the computer's values on first use. current() returns a reference to this same
// object, so setCurrent() changes what earlier callers see through theirs.
DeviceProfile& currentProfile()
{
    static DeviceProfile p = DeviceProfile::computerDefault();
    return p;
}

QString option(const QStringList& args, const QString& name)
{
    QString value;
    for (int i = 0; i < args.size(); ++i) {
        if (args[i].startsWith(name + QLatin1Char('='))) value = args[i].mid(name.size() + 1);
        // The value is stepped over so that it is not read as an option itself; a name at the very
        // end has no value and is ignored.
        if (args[i] == name && i + 1 < args.size()) value = args[++i];
    }
    return value;
}
}  // namespace

DeviceProfile DeviceProfile::computerDefault()
{
    DeviceProfile p;
    const QString kernel = QSysInfo::kernelType();  // "linux", "winnt", "darwin"
    if (kernel == QLatin1String("winnt")) p.osName = QStringLiteral("Windows ") + QSysInfo::productVersion();
    else if (kernel == QLatin1String("darwin")) p.osName = QStringLiteral("Mac OS ") + QSysInfo::productVersion();
    else p.osName = QStringLiteral("Linux ") + QSysInfo::kernelVersion();
    p.manufacturer = p.osName.section(QLatin1Char(' '), 0, 0);
    p.language = QLocale::system().name().section(QLatin1Char('_'), 0, 0);
    return p;
}

DeviceProfile DeviceProfile::fromArguments(const QStringList& args)
{
    DeviceProfile p = computerDefault();
    // The manufacturer is not derived again from a given --os; it stays the computer's unless
    // --manufacturer is given too.
    if (QString v = option(args, QStringLiteral("--os")); !v.isEmpty()) p.osName = v;
    if (QString v = option(args, QStringLiteral("--manufacturer")); !v.isEmpty()) p.manufacturer = v;
    if (QString v = option(args, QStringLiteral("--lang")); !v.isEmpty()) p.language = v;
    if (QString v = option(args, QStringLiteral("--density")); !v.isEmpty())
        if (const auto d = parseDensity(v)) p.densityClass = *d;
    if (QString v = option(args, QStringLiteral("--screen")); !v.isEmpty())
        if (const auto size = parseScreen(v)) p.screenPixels = *size;
    return p;
}

std::optional<QSize> DeviceProfile::parseScreen(const QString& text)
{
    // "768x1024" gives two parts; "768x" does too, but its empty second part fails toInt.
    const QStringList wh = text.split(QLatin1Char('x'));
    if (wh.size() != 2) return std::nullopt;
    bool okW = false, okH = false;
    const int w = wh[0].toInt(&okW), h = wh[1].toInt(&okH);
    if (!okW || !okH || w <= 0 || h <= 0) return std::nullopt;
    return QSize(w, h);
}

std::optional<int> DeviceProfile::parseDensity(const QString& text)
{
    bool ok = false;
    const int d = text.toInt(&ok);
    if (!ok || d <= 0) return std::nullopt;
    return d;
}

const DeviceProfile& DeviceProfile::current() { return currentProfile(); }
void DeviceProfile::setCurrent(const DeviceProfile& profile) { currentProfile() = profile; }

}  // namespace platform
