/*
 * Finds a node's item interface with a run-time cast, so a null node also gives null.
 */
#include "Code/IOggettoScena.h"

#include "platform/display/DisplayObject.h"

namespace Code {

IOggettoScena* asOggettoScena(platform::DisplayObject* node) { return dynamic_cast<IOggettoScena*>(node); }

const IOggettoScena* asOggettoScena(const platform::DisplayObject* node)
{
    return dynamic_cast<const IOggettoScena*>(node);
}

}  // namespace Code
