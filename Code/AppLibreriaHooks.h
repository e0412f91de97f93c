#pragma once
// The catalogue's hooks of the real app: the sample-scene installer and,
// asked only on desktop runs, the desktop icon generator.
#include "Code/Libreria.h"

namespace Code {

LibreriaHooks appLibreriaHooks();

}  // namespace Code
