#pragma once
// The arithmetic of the photo step of the custom-puppet editor, as pure
// functions: where the photo holder starts, how gestures and the nudge box
// move it, and where the face outline is fitted in the working box.
//
// The holder's pose is its position in box units, its rotation in degrees
// (clockwise) and one uniform scale; the photo is drawn centred on the
// holder's origin at its pixel size.
#include <QPointF>
#include <QSizeF>
#include <QString>

namespace platform {
class DisplayObject;
}

namespace Components::PhotoPlacement {

inline constexpr double kMinScale = 0.1;
inline constexpr double kMaxScale = 5;
// One press of the nudge box.
inline constexpr double kScaleStep = 0.01;
inline constexpr double kMoveStep = 2;
inline constexpr double kTurnStep = 2;
// The outline's design rectangle and the share of the box it is fitted to.
inline constexpr double kOutlineDesignWidth = 65;
inline constexpr double kOutlineDesignHeight = 90;
inline constexpr double kOutlineBoxShare = 0.6;

// The nudge box's eight buttons, by instance name.
inline const QString kBtPiu = QStringLiteral("btPiu");
inline const QString kBtMeno = QStringLiteral("btMeno");
inline const QString kBtSx = QStringLiteral("btSx");
inline const QString kBtDx = QStringLiteral("btDx");
inline const QString kBtUp = QStringLiteral("btUp");
inline const QString kBtDn = QStringLiteral("btDn");
inline const QString kBtRotateLeft = QStringLiteral("btRotateLeft");
inline const QString kBtRotateRight = QStringLiteral("btRotateRight");

struct HolderPose {
    double x = 0;
    double y = 0;
    double rotation = 0;
    double scale = 1;
    bool operator==(const HolderPose&) const = default;
};

// A camera photo on iOS arrives a quarter turn off: it is shown turned.
bool needsQuarterTurn(bool isIOS, const QString& tipo);

// The holder at the box centre with the scale that makes the photo cover the
// box: max(boxW / w, boxH / h), or, turned a quarter (rotation 90),
// max(boxW / h, boxH / w). Not clamped: a photo under a fifth of the box
// starts above kMaxScale until the first touch. A photo without a usable
// size keeps scale 1.
HolderPose coverPose(QSizeF box, QSizeF photo, bool quarterTurn);

double clampScale(double scale);

// A move of the step's gesture recogniser: position by the finger's delta,
// rotation by its turn, scale times its zoom, then clamped. Values that are
// not finite change nothing.
HolderPose applyGesture(HolderPose pose, QPointF delta, double deltaRotation, double deltaZoom);

// One press of the nudge box on the child named `button`; a name that is no
// button (a press between the buttons) moves nothing. The scale is clamped
// after every press either way.
HolderPose applyBoxButton(HolderPose pose, const QString& button);

// The name of the box's direct child that holds `pressed` (the press target
// or a node inside it), or an empty text when `pressed` is the box itself or
// lies outside it.
QString pressedBoxChild(const platform::DisplayObject* pressed, const platform::DisplayObject& box);

// The outline fitted to 60 % of the box: scale s = min(0.6 boxW / 65,
// 0.6 boxH / 90) and the offset that centres the scaled design rectangle.
struct OutlineFit {
    double dx = 0;
    double dy = 0;
    double scale = 1;
};
OutlineFit outlineFit(QSizeF box);

}  // namespace Components::PhotoPlacement
