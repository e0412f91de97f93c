#pragma once
// What the running editor must satisfy after any step, each check against a
// truth made independently of the app's caches:
// - the frame the window presents equals the stage drawn from scratch
//   (support/ReferenceRender.h), within the tolerance of its look;
// - a press aimed at the middle of each visible item reaches that item, and
//   one aimed at each visible handle (a selected balloon's tail tip, a posed
//   puppet's limb ends) reaches that handle: which item shows where is read
//   from the items' own shapes drawn from scratch, not from the app's pick;
// - a saved thumbnail equals the reference thumbnail, once both went
//   through the same JPEG encoder.
#include "harness/PictureCompare.h"

#include <QImage>
#include <QString>

namespace Code {
class Scena;
}

namespace harness {

class LiveEditor;

struct CheckResult {
    bool ok = true;
    QString what;
    static CheckResult failed(QString why) { return {false, std::move(why)}; }
};

// Tolerances, per look (see EditorChecks.cpp for why each is what it is).
Tolerance frameTolerance(const Code::Scena& scena);
Tolerance thumbnailTolerance();
Tolerance reloadTolerance();

// `pictures`: where the pictures of a failure go (empty: nowhere).
CheckResult checkPresentedFrame(LiveEditor& app, const QString& pictures, const QString& name);
CheckResult checkPresses(LiveEditor& app);
CheckResult checkThumbnailFile(const QString& file, const QImage& reference, const QString& pictures,
                               const QString& name);
// Two pictures of a scene (before saving, after loading) show the same.
CheckResult checkSameScene(const QImage& loaded, const QImage& saved, const QString& pictures, const QString& name);

}  // namespace harness
