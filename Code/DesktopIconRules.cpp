/*
 * Derives the icon's folder, format, file name and size from the source's path and dimensions,
 * without opening a file. The names use the last path component alone, whereas kindFor looks at
 * the whole path.
 */
#include "Code/DesktopIconRules.h"

#include <QFileInfo>
#include <algorithm>
#include <cmath>

namespace Code::DesktopIconRules {

Kind kindFor(const QString& file)
{
    if (file.contains(QLatin1String("background/"))) return {QStringLiteral("_background"), true, 160};
    return {QStringLiteral("_objects"), false, 120};
}

QString baseName(const QString& file)
{
    const QString name = QFileInfo(file).fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    QString base = dot < 0 ? name : name.left(dot);
    // The order matters, and each prefix goes once: "o_p_cat.png" becomes "cat", but "p_o_cat.png"
    // becomes "o_cat".
    if (base.startsWith(QLatin1String("o_"))) base.remove(0, 2);
    if (base.startsWith(QLatin1String("p_"))) base.remove(0, 2);
    return base;
}

QString extension(const QString& file)
{
    const QString name = QFileInfo(file).fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot);
}

QString iconFileName(const QString& base, const Kind& kind)
{
    return base + (kind.jpeg ? QStringLiteral("_icon.jpg") : QStringLiteral("_icon.png"));
}

double scale(double width, double height, int size) { return std::min({size / width, size / height, 1.0}); }

QSize iconSize(double width, double height, int size)
{
    // Written as negated comparisons so that NaN is refused along with zero and negative sides.
    if (!(width > 0) || !(height > 0)) return {};
    const double s = scale(width, height, size);
    // The side that limits the scale comes out at exactly `size`; the small
    // allowance keeps a product like 700 * (120 / 700) from dropping a pixel.
    const auto side = [s](double v) { return static_cast<int>(std::floor(v * s + 1e-9)); };
    // For 700 x 350 and size 120 this gives 120 x 60. A 1000 x 5 strip gives 120 x 0, which the
    // caller takes as no icon.
    return {side(width), side(height)};
}

}  // namespace Code::DesktopIconRules
