#pragma once
// Makes display nodes from a parsed clip template.
#include "platform/clips/Clip.h"

namespace platform {

// Symbols are made through the library; `depth` guards a clip that uses itself.
DisplayObjectPtr buildClipNode(const ClipTemplate& t, int depth = 0);
// A clip whose children (or frames) come from the template group `t`.
void fillClip(Clip& clip, const ClipTemplate& t, int depth = 0);

}  // namespace platform
