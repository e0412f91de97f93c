/*
 * Both scales come from Core when its value is positive, and from a local rule otherwise.
 */
#include "views/navigation/ScreenUnits.h"

#include "Code/Core.h"
#include "platform/DeviceProfile.h"

namespace views {

double unitsPerPixel()
{
    const double f = Code::Core::curScaleFactor();
    if (f > 0) return f;
    const int density = platform::DeviceProfile::current().densityClass;
    // A density class of 480 gives 0.5 units per pixel.
    return density > 0 ? 240.0 / density : 1.0;
}

double iconScale(const QSizeF& units)
{
    const double s = Code::Core::ScalaIcone();
    if (s > 0) return s;
    const double mean = (units.width() + units.height()) / 2;
    return mean > 0 ? mean / 680 : 1.0;
}

}  // namespace views
