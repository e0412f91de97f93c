#pragma once
// What a frame shows of the next screen while the navigator slides it in:
// the picture the navigator took of it when the transition started, read
// where the screen lies at rest. Tests and benchmarks of a screen's first
// frame compare it with the screen settled.
#include <QImage>

namespace views {
class ViewNavigator;
}

namespace harness {

// The coming screen's picture of a covering slide or a cross-fade (the top
// picture of the navigator's transition layer); null when no transition runs.
const QImage* comingScreenPicture(const views::ViewNavigator& navigator);

}  // namespace harness
