#pragma once
// Application units per stage pixel for the screens. Core's factor once
// start-up has measured the screen; before that (the first screen comes up
// before Core has its metrics) the same rule from the device's density
// class, so a screen never changes scale when the metrics arrive.
#include <QSizeF>

namespace views {

double unitsPerPixel();
// The scale of icons, buttons and menus: Core's once it has measured the
// screen, else the same rule from a screen of `units`.
double iconScale(const QSizeF& units);

}  // namespace views
