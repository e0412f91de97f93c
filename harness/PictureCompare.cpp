/*
 * Walks two pictures pixel by pixel and reports those that differ beyond a tolerance.
 * comparePictures and savePictures share that walk, the second with a callback that paints each
 * counted pixel red, so the saved map agrees with the count. The walk gives no verdict itself: it
 * copies the stray allowance into the result, where matches() applies it.
 */
#include "harness/PictureCompare.h"

#include <QDir>
#include <algorithm>
#include <cstdlib>

namespace harness {

namespace {

int channelDistance(QRgb a, QRgb b)
{
    // The largest channel difference, not the sum: (10, 20, 30) against (12, 20, 25) gives 5.
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

// Some pixel of `other` within `shift` of (x, y) lies within `levels` of `c`.
bool nearbyMatch(const QImage& other, int x, int y, QRgb c, const Tolerance& t)
{
    // Searches a square of 2 * shift + 1 pixels a side, cut off at the picture's edges: with a
    // shift of 1, nine places inside and four in a corner.
    for (int dy = -t.shift; dy <= t.shift; ++dy) {
        const int yy = y + dy;
        if (yy < 0 || yy >= other.height()) continue;
        const auto* row = reinterpret_cast<const QRgb*>(other.constScanLine(yy));
        for (int dx = -t.shift; dx <= t.shift; ++dx) {
            const int xx = x + dx;
            if (xx >= 0 && xx < other.width() && channelDistance(row[xx], c) <= t.shiftLevels) return true;
        }
    }
    return false;
}

bool isIgnored(const std::vector<QRect>& ignored, int x, int y)
{
    return std::any_of(ignored.begin(), ignored.end(), [&](const QRect& r) { return r.contains(x, y); });
}

template <class OnDiffer>
PictureDifference walk(const QImage& gotIn, const QImage& wantIn, const Tolerance& t, const std::vector<QRect>& ignored,
                       OnDiffer onDiffer)
{
    PictureDifference d;
    d.strayAllowed = t.strayPixels;
    d.strayLevels = t.strayLevels;
    // Returns before any pixel is read, with `differing` still 0, so a reader must look at
    // sizesDiffer first.
    if (gotIn.size() != wantIn.size()) {
        d.sizesDiffer = true;
        return d;
    }
    // One 32-bit format for both, as the rows here and in nearbyMatch are read as QRgb.
    const QImage got = gotIn.convertToFormat(QImage::Format_RGB32);
    const QImage want = wantIn.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < got.height(); ++y) {
        const auto* g = reinterpret_cast<const QRgb*>(got.constScanLine(y));
        const auto* w = reinterpret_cast<const QRgb*>(want.constScanLine(y));
        for (int x = 0; x < got.width(); ++x) {
            const int dist = channelDistance(g[x], w[x]);
            if (dist <= t.levels) continue;
            // Both directions are needed. When a dot is missing from `got`, its background there
            // is easily found in `want`, but the dot's colour is not found in `got`; the first
            // test alone would let it pass.
            if (t.shift > 0 && nearbyMatch(want, x, y, g[x], t) && nearbyMatch(got, x, y, w[x], t)) continue;
            // Tested last, so the list of areas is searched only for pixels that have already
            // failed.
            if (isIgnored(ignored, x, y)) continue;
            ++d.differing;
            d.worst = std::max(d.worst, dist);
            d.where = d.where.united(QRect(x, y, 1, 1));
            onDiffer(x, y);
        }
    }
    return d;
}

}  // namespace

QString PictureDifference::describe() const
{
    if (sizesDiffer) return QStringLiteral("the pictures differ in size");
    if (differing == 0) return QStringLiteral("the pictures match");
    return QStringLiteral("%1 pixels differ (by up to %2 levels) within %3,%4 %5 x %6")
        .arg(differing)
        .arg(worst)
        .arg(where.x())
        .arg(where.y())
        .arg(where.width())
        .arg(where.height());
}

PictureDifference comparePictures(const QImage& got, const QImage& want, const Tolerance& tolerance,
                                  const std::vector<QRect>& ignored)
{
    return walk(got, want, tolerance, ignored, [](int, int) {});
}

QString savePictures(const QString& folder, const QString& name, const QImage& got, const QImage& want,
                     const Tolerance& tolerance, const std::vector<QRect>& ignored)
{
    QDir().mkpath(folder);
    got.save(QDir(folder).filePath(name + QStringLiteral("-got.png")));
    want.save(QDir(folder).filePath(name + QStringLiteral("-want.png")));
    // The map needs equal sizes; otherwise only the two pictures are written.
    if (got.size() == want.size()) {
        QImage map = want.convertToFormat(QImage::Format_RGB32);
        // The picture it should be, faded, with the differing pixels in red.
        for (int y = 0; y < map.height(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(map.scanLine(y));
            for (int x = 0; x < map.width(); ++x) {
                const QRgb c = row[x];
                // Squeezes each channel into 191 to 254 (0 gives 191, 255 gives 191 + 63), so full
                // red stands out.
                row[x] = qRgb(191 + qRed(c) / 4, 191 + qGreen(c) / 4, 191 + qBlue(c) / 4);
            }
        }
        walk(got, want, tolerance, ignored, [&](int x, int y) { map.setPixel(x, y, qRgb(255, 0, 0)); });
        map.save(QDir(folder).filePath(name + QStringLiteral("-diff.png")));
    }
    return folder;
}

}  // namespace harness
