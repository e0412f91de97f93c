#pragma once
// The start-up hooks of the real app: the message catalogue, the default
// tween ease, and (as they exist) the resource library and the scene.
#include "Code/CoreStartupHooks.h"

namespace Code {

StartupHooks appStartupHooks();

}  // namespace Code
