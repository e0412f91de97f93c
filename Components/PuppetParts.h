#pragma once
// Finds the named parts of a puppet's rig clip among its direct children:
// the head, the bust and the pose handles.
#include "platform/display/DisplayContainer.h"

#include <memory>
#include <vector>

namespace Components {

struct PuppetParts {
    std::shared_ptr<platform::DisplayContainer> testa;  // the head
    platform::DisplayObjectPtr busto;                   // the bust, by name; may be empty
    std::vector<platform::DisplayObjectPtr> handles;    // in child order
};

// Looks at the drawn clips among `rigClip`'s children in child order. A
// child holding "handleRif" is a handle; otherwise a lower-case name with
// "testa" or "head" is the head, one with "bust" the bust; a later child
// replaces an earlier one. The head starts as the child named "testa".
PuppetParts findPuppetParts(const platform::DisplayContainer& rigClip);

}  // namespace Components
