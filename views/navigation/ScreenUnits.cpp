#include "views/navigation/ScreenUnits.h"

#include "Code/Core.h"
#include "platform/DeviceProfile.h"

namespace views {

double unitsPerPixel()
{
    const double f = Code::Core::curScaleFactor();
    if (f > 0) return f;
    const int density = platform::DeviceProfile::current().densityClass;
    return density > 0 ? 240.0 / density : 1.0;
}

}  // namespace views
