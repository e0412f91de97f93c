#include "tools/help_pictures/PageShot.h"

#include "views/help/HelpPages.h"

namespace helppictures {

QRectF PageShot::standardShot()
{
    // Under the title banner (which ends at 150), above the footer's reach,
    // with room for the device's frame round it.
    const double top = 176, bottom = views::help::kPageHeight - views::help::kFooterReach - 26;
    const double h = bottom - top;
    const double w = h * 768 / 1024;
    return QRectF((views::help::kPageWidth - w) / 2, top, w, h);
}

double PageShot::pageUnitsPerScreenUnit() const
{
    return screenUnits.width() > 0 ? shot.width() / screenUnits.width() : 1.0;
}

QPointF PageShot::toPage(QPointF screenPoint) const { return shot.topLeft() + screenPoint * pageUnitsPerScreenUnit(); }

}  // namespace helppictures
