/*
 * Builds the notice as a local object, so a listener must not keep a pointer to it.
 */
#include "Code/InfoRisorsa.h"

namespace Code {

void InfoRisorsa::notifyPropertyChange(const QString& property, const QVariant& oldValue, const QVariant& newValue)
{
    if (!hasEventListener(PropertyChangeEvent::PROPERTY_CHANGE)) return;
    PropertyChangeEvent event(property, oldValue, newValue);
    dispatchEvent(event);
}

}  // namespace Code
