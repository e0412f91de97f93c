/*
 * Typed readers over the stored values, each falling back to a default when raw finds no key or
 * the cast finds another type.
 */
#include "views/navigation/ScreenData.h"

#include <cstdint>

namespace views {

bool ScreenData::flag(const QString& key) const
{
    const std::any* v = raw(key);
    const bool* b = v ? std::any_cast<bool>(v) : nullptr;
    return b && *b;
}

double ScreenData::number(const QString& key, double fallback) const
{
    const std::any* v = raw(key);
    if (!v) return fallback;
    // any_cast matches the stored type exactly and converts nothing, so each kind is tried in
    // turn. A stored bool or short matches none and gives the fallback.
    if (const auto* d = std::any_cast<double>(v)) return *d;
    if (const auto* f = std::any_cast<float>(v)) return *f;
    if (const auto* i = std::any_cast<int>(v)) return *i;
    if (const auto* l = std::any_cast<long>(v)) return static_cast<double>(*l);
    if (const auto* ll = std::any_cast<long long>(v)) return static_cast<double>(*ll);
    if (const auto* u = std::any_cast<unsigned>(v)) return *u;
    return fallback;
}

QString ScreenData::text(const QString& key) const
{
    const std::any* v = raw(key);
    const QString* s = v ? std::any_cast<QString>(v) : nullptr;
    return s ? *s : QString();
}

}  // namespace views
