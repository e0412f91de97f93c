#pragma once
// Compares a picture the app made with the one it should have made, within
// a stated tolerance, and tells where they differ.
//
// A pixel matches when each of its colour channels lies within `levels` of
// the other picture's at the same place (rounding of premultiplied
// composites). Otherwise it still matches when, in both directions, a pixel
// of the other picture at most `shift` pixels away lies within
// `shiftLevels`: an anti-aliased edge drawn up to half a pixel from where the
// other picture draws it. Beyond that, at most `strayPixels` pixels may
// differ by at most `strayLevels` (single edge pixels whose rounding went
// further). Anything larger than an edge (a stale or missing item, a wrong
// look) fails.
#include <QImage>
#include <QRect>
#include <QString>
#include <vector>

namespace harness {

struct Tolerance {
    int levels = 0;
    int shift = 0;
    int shiftLevels = 0;
    int strayPixels = 0;
    int strayLevels = 0;
    static Tolerance exact() { return {}; }
};

struct PictureDifference {
    bool sizesDiffer = false;
    int differing = 0;                      // pixels that do not match
    int worst = 0;                          // the largest channel difference among them
    QRect where;                            // their bounding box
    int strayAllowed = 0, strayLevels = 0;  // from the tolerance
    bool matches() const
    {
        return !sizesDiffer && (differing == 0 || (differing <= strayAllowed && worst <= strayLevels));
    }
    QString describe() const;
};

// Opaque pictures (alpha is not compared); `ignored` areas are left out.
PictureDifference comparePictures(const QImage& got, const QImage& want, const Tolerance& tolerance,
                                  const std::vector<QRect>& ignored = {});

// Writes got, want and a map of the pixels that differ (red) into `folder`
// as `name`-got.png, -want.png, -diff.png; returns the folder's path.
QString savePictures(const QString& folder, const QString& name, const QImage& got, const QImage& want,
                     const Tolerance& tolerance, const std::vector<QRect>& ignored = {});

}  // namespace harness
