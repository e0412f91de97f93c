#include "Code/ScreenHost.h"

namespace Code {

QSize ScreenHost::sizeForAspectRatio(QSize current, AspectRatio ratio)
{
    const bool landscape = current.width() > current.height();
    const bool wantLandscape = ratio == AspectRatio::Landscape;
    // A square stays as it is either way.
    return landscape == wantLandscape ? current : current.transposed();
}

}  // namespace Code
